#pragma once

#include <QDate>

#include <optional>

class TableauMesures;

// The rows a report covers. By default the window of readings the graphs open
// on (186 rows ending at the current row). Chosen by dates, it runs from the
// first to the last row whose date lies in the range, and leaves out the rows of
// that span dated outside it; rows with an unreadable date inside the span stay
// in, so that a reading typed as "00/00/0000" is counted, not lost.
struct PeriodeRapport {
    int lgDeb = 1;
    int lgFin = 0; // below lgDeb when no row matches
    std::optional<QDate> du;
    std::optional<QDate> au;

    bool estVide() const { return lgFin < lgDeb; }
    // Whether the row `ligne`, whose date cell reads as `date` (nothing when it
    // cannot be read), belongs to the period.
    bool inclut(int ligne, const std::optional<QDate>& date) const;
};

PeriodeRapport PeriodeFenetre(int ligneCourante);
PeriodeRapport PeriodeDates(const TableauMesures& tableau, const QDate& du, const QDate& au);

#pragma once

#include <QDate>
#include <QTime>

#include <optional>

class TableauMesures;

// The rows a report covers. By default the window of readings the graphs open
// on (186 rows ending at the current row). Chosen by dates, it holds the readings
// whose day of measurement lies in the range: a reading before 04:00 closes the
// evening before, so that a period ending on D holds the evening of D up to 03:59
// on D + 1, and one starting on D leaves out the evening of D - 1. It runs from the
// first to the last row of such a reading, and leaves out the rows of that span
// outside the range; rows with an unreadable date inside the span stay in, so that
// a reading typed as "00/00/0000" is counted, not lost.
struct PeriodeRapport {
    int lgDeb = 1;
    int lgFin = 0; // below lgDeb when no row matches
    std::optional<QDate> du;
    std::optional<QDate> au;

    bool estVide() const { return lgFin < lgDeb; }
    // Whether the row `ligne`, whose date and time cells read as `date` and `heure`
    // (nothing when they cannot be read), belongs to the period.
    bool inclut(int ligne, const std::optional<QDate>& date, const std::optional<QTime>& heure = {}) const;
};

PeriodeRapport PeriodeFenetre(int ligneCourante);
PeriodeRapport PeriodeDates(const TableauMesures& tableau, const QDate& du, const QDate& au);

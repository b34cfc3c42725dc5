/*
 * Builds and tests the rows a report covers. PeriodeFenetre copies the row span of the graphs'
 * window and sets no dates. PeriodeDates scans every row of the table for readings whose day of
 * measurement falls in the range, keeping the first and last such rows. inclut then checks each
 * row against both the span and the dates.
 */
#include "report/core/PeriodeRapport.h"

#include "graphs/core/PositionFenetre.h"
#include "journal/core/TableauMesures.h"
#include "report/core/DateHeureMesure.h"

namespace {
bool DansIntervalle(const QDate& date, const QDate& du, const QDate& au) { return date >= du && date <= au; }

// The day of measurement: a reading before 04:00 belongs to the evening before.
QDate JourMesure(const QDate& date, const std::optional<QTime>& heure)
{
    // A reading dated 06/03 at 03:59 counts for 05/03, one at 04:00 for 06/03; with no readable
    // time the date stands as it is.
    return heure && *heure < QTime(4, 0) ? date.addDays(-1) : date;
}
} // namespace

bool PeriodeRapport::inclut(int ligne, const std::optional<QDate>& date, const std::optional<QTime>& heure) const
{
    if (ligne < lgDeb || ligne > lgFin)
        return false;
    // A missing bound or an unreadable date keeps the row, so rows inside the span whose date
    // cannot be read stay counted.
    return !du || !au || !date || DansIntervalle(JourMesure(*date, heure), *du, *au);
}

PeriodeRapport PeriodeFenetre(int ligneCourante)
{
    PositionFenetre position;
    position.ouvrir(ligneCourante);
    PeriodeRapport periode;
    periode.lgDeb = position.LgDeb();
    periode.lgFin = position.LgFin();
    return periode;
}

PeriodeRapport PeriodeDates(const TableauMesures& tableau, const QDate& du, const QDate& au)
{
    PeriodeRapport periode;
    periode.du = du;
    periode.au = au;
    // Starting past the last row with lgFin at 0 leaves the period empty when no row matches; the
    // first match sets lgDeb and each later one moves lgFin.
    periode.lgDeb = TableauMesures::NbLignes + 1;
    periode.lgFin = 0;
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne) {
        const std::optional<QDate> date = LireDateMesure(tableau.cellule(TableauMesures::ColDate, ligne));
        if (date && DansIntervalle(JourMesure(*date, LireHeureMesure(tableau.cellule(TableauMesures::ColHeure, ligne))),
                                   du, au)) {
            periode.lgDeb = std::min(periode.lgDeb, ligne);
            periode.lgFin = ligne;
        }
    }
    return periode;
}

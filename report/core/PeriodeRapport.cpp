#include "report/core/PeriodeRapport.h"

#include "graphs/core/PositionFenetre.h"
#include "journal/core/TableauMesures.h"
#include "report/core/DateHeureMesure.h"

namespace {
bool DansIntervalle(const QDate& date, const QDate& du, const QDate& au) { return date >= du && date <= au; }
} // namespace

bool PeriodeRapport::inclut(int ligne, const std::optional<QDate>& date) const
{
    if (ligne < lgDeb || ligne > lgFin)
        return false;
    return !du || !au || !date || DansIntervalle(*date, *du, *au);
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
    periode.lgDeb = TableauMesures::NbLignes + 1;
    periode.lgFin = 0;
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne) {
        const std::optional<QDate> date = LireDateMesure(tableau.cellule(TableauMesures::ColDate, ligne));
        if (date && DansIntervalle(*date, du, au)) {
            periode.lgDeb = std::min(periode.lgDeb, ligne);
            periode.lgFin = ligne;
        }
    }
    return periode;
}

#include "report/core/MesureRapport.h"

#include "journal/core/TableauMesures.h"
#include "report/core/DateHeureMesure.h"

#include <climits>

namespace {
bool Dans(const std::optional<int>& v, int min, int max) { return !v || (*v >= min && *v <= max); }
} // namespace

bool MesureRapport::plausible() const
{
    if (!Dans(maxima, MaximaPlausibleMin, MaximaPlausibleMax) ||
        !Dans(minima, MinimaPlausibleMin, MinimaPlausibleMax) ||
        !Dans(pulsation, PulsationPlausibleMin, PulsationPlausibleMax))
        return false;
    return !aDeuxPressions() || *maxima > *minima;
}

Moment MesureRapport::moment() const
{
    if (!date || !heure)
        return Moment::NonDatee;
    if (*heure >= QTime(4, 0) && *heure < QTime(12, 0))
        return Moment::Matin;
    if (*heure >= QTime(12, 0) && *heure < QTime(18, 0))
        return Moment::ApresMidi;
    return Moment::Soir;
}

std::optional<QDate> MesureRapport::jourMesure() const
{
    if (!date)
        return std::nullopt;
    return heure && *heure < QTime(4, 0) ? date->addDays(-1) : *date;
}

std::optional<double> MesureRapport::instant() const
{
    if (!date)
        return std::nullopt;
    const QTime h = heure.value_or(QTime(12, 0));
    return static_cast<double>(date->toJulianDay()) + h.msecsSinceStartOfDay() / 86400000.0;
}

std::optional<int> LireValeurCellule(const QString& texte)
{
    if (!EstNombre(texte))
        return std::nullopt;
    bool ok = false;
    const qulonglong v = texte.toULongLong(&ok, 10);
    if (!ok || v > static_cast<qulonglong>(INT_MAX))
        return INT_MAX;
    if (v == 0)
        return std::nullopt;
    return static_cast<int>(v);
}

QStringList EnsembleProduits(QStringList produits)
{
    produits.sort();
    produits.removeDuplicates();
    return produits;
}

MesuresPeriode LireMesures(const TableauMesures& tableau, const PeriodeRapport& periode)
{
    MesuresPeriode lues;
    lues.periode = periode;
    const int fin = std::min(periode.lgFin, int{TableauMesures::NbLignes});
    for (int ligne = std::max(periode.lgDeb, 1); ligne <= fin; ++ligne) {
        // The date is read once: it decides whether the row belongs to the period.
        const QString texteDate = tableau.cellule(TableauMesures::ColDate, ligne).trimmed();
        const std::optional<QDate> date = LireDateMesure(texteDate);
        if (!periode.inclut(ligne, date))
            continue;
        MesureRapport m;
        m.maxima = LireValeurCellule(tableau.cellule(TableauMesures::ColMaxi, ligne));
        m.minima = LireValeurCellule(tableau.cellule(TableauMesures::ColMini, ligne));
        m.pulsation = LireValeurCellule(tableau.cellule(TableauMesures::ColPulse, ligne));
        if (!m.maxima && !m.minima && !m.pulsation) {
            ++lues.nbLignesVides;
            continue;
        }
        m.ligne = ligne;
        m.texteDate = texteDate;
        m.texteHeure = tableau.cellule(TableauMesures::ColHeure, ligne).trimmed();
        m.date = date;
        m.heure = LireHeureMesure(m.texteHeure);
        for (int k = 0; k < TableauMesures::NbProduits; ++k) {
            const QString nom = tableau.cellule(TableauMesures::ColProduit1 + k, ligne).trimmed();
            if (!nom.isEmpty())
                m.produits << nom;
        }
        lues.mesures.push_back(std::move(m));
    }
    return lues;
}

/*
 * Turns the journal's rows into report readings. LireMesures reads the cells of the period's rows,
 * MarquerDatesDouteuses then flags dates that stand apart from the main run of readings, and
 * LireMesures looks for the last measuring day shortly before the period. The other functions give
 * each reading its plausibility, time of day, day of measurement and position in time, and compare
 * product names by a key without case or spaces.
 */
#include "report/core/MesureRapport.h"

#include "journal/core/TableauMesures.h"
#include "report/core/DateHeureMesure.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <set>

namespace {
// An absent value counts as inside its range, so a reading with a pulse alone is judged on its
// pulse.
bool Dans(const std::optional<int>& v, int min, int max) { return !v || (*v >= min && *v <= max); }
} // namespace

// Any present value outside its range fails; with both pressures, the Maxima must be strictly
// above the Minima, so 80/80 is not plausible.
bool MesureRapport::plausible() const
{
    if (!Dans(maxima, MaximaPlausibleMin, MaximaPlausibleMax) ||
        !Dans(minima, MinimaPlausibleMin, MinimaPlausibleMax) ||
        !Dans(pulsation, PulsationPlausibleMin, PulsationPlausibleMax))
        return false;
    return !aDeuxPressions() || *maxima > *minima;
}

// Morning is 04:00 to before 12:00, afternoon 12:00 to before 18:00, evening everything else:
// 02:30 is Soir, matching jourMesure, which puts it on the day before.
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
    // A reading at 03:59 dated day D counts on D − 1; without a time it counts on its date.
    return heure && *heure < QTime(4, 0) ? date->addDays(-1) : *date;
}

std::optional<double> MesureRapport::instant() const
{
    if (!date)
        return std::nullopt;
    // Without a time a reading is placed at noon; 18:00 adds 64 800 000 / 86 400 000 = 0,75 of a
    // day.
    const QTime h = heure.value_or(QTime(12, 0));
    return static_cast<double>(date->toJulianDay()) + h.msecsSinceStartOfDay() / 86400000.0;
}

// A number too large for an int comes back as INT_MAX rather than nothing, so the cell still
// counts as holding a value; 0 counts as an empty cell.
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

// "Produit A" and "produit a" both give the key "produita", so they count as the same product.
QString CleProduit(const QString& nom)
{
    QString simple;
    for (const QChar c : nom.toCaseFolded())
        if (!c.isSpace())
            simple += c;
    return simple;
}

bool ContientProduit(const QStringList& noms, const QString& nom)
{
    const QString cle = CleProduit(nom);
    return std::any_of(noms.begin(), noms.end(), [&](const QString& n) { return CleProduit(n) == cle; });
}

// Returns the keys, not the names, sorted and without duplicates or empty keys, so two lists
// holding the same products give equal results.
QStringList EnsembleProduits(QStringList produits)
{
    QStringList ensemble;
    for (const QString& nom : produits) {
        const QString simple = CleProduit(nom);
        if (!simple.isEmpty())
            ensemble << simple;
    }
    ensemble.sort();
    ensemble.removeDuplicates();
    return ensemble;
}

// Keeps the first spelling met for each key, sorted without regard to case.
QStringList ProduitsDesMesures(const std::vector<MesureRapport>& mesures)
{
    QStringList noms;
    QSet<QString> cles;
    for (const MesureRapport& m : mesures)
        for (const QString& nom : m.produits) {
            const QString cle = CleProduit(nom);
            if (!cle.isEmpty() && !cles.contains(cle)) {
                cles.insert(cle);
                noms << nom;
            }
        }
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return noms;
}

// When more than half of the dated readings are after `aujourdhui`, the computer's clock is taken
// as behind: none of them is flagged and their count is returned; otherwise each one is flagged
// and 0 is returned. The remaining dated readings are then cut into runs at gaps over
// EcartDateDouteuseJours, and every run under a quarter of the largest is flagged, except a last
// run that holds enough readings or days.
int MarquerDatesDouteuses(std::vector<MesureRapport>& mesures, const QDate& aujourdhui)
{
    // Most readings after the report's day: it is the computer's clock that is behind.
    int avecDate = 0;
    int apres = 0;
    for (const MesureRapport& m : mesures) {
        avecDate += m.date ? 1 : 0;
        apres += m.date && aujourdhui.isValid() && *m.date > aujourdhui ? 1 : 0;
    }
    // Three dated readings of which two are after the day give 4 > 3: the clock is behind.
    const bool horlogeEnRetard = apres * 2 > avecDate;
    std::vector<MesureRapport*> datees;
    for (MesureRapport& m : mesures) {
        m.dateDouteuse = !horlogeEnRetard && m.date && aujourdhui.isValid() && *m.date > aujourdhui;
        if (m.date && !m.dateDouteuse)
            datees.push_back(&m);
    }
    const int apresGardees = horlogeEnRetard ? apres : 0;
    if (datees.empty())
        return apresGardees;
    std::stable_sort(datees.begin(), datees.end(),
                     [](const MesureRapport* a, const MesureRapport* b) { return *a->date < *b->date; });
    // Runs of dates: [debut, fin) in `datees`.
    std::vector<std::pair<size_t, size_t>> series;
    size_t debut = 0;
    for (size_t k = 1; k <= datees.size(); ++k)
        if (k == datees.size() || datees[k - 1]->date->daysTo(*datees[k]->date) > EcartDateDouteuseJours) {
            series.emplace_back(debut, k);
            debut = k;
        }
    size_t principale = 0;
    for (size_t k = 1; k < series.size(); ++k)
        if (series[k].second - series[k].first >= series[principale].second - series[principale].first)
            principale = k;
    const size_t taille = series[principale].second - series[principale].first;
    // The most recent run is a patient measuring again after a pause when it holds
    // enough to judge on: never doubtful then.
    const auto reprise = [&](size_t d, size_t f) {
        std::set<qint64> jours;
        for (size_t k = d; k < f; ++k)
            jours.insert(datees[k]->jourMesure()->toJulianDay());
        return f - d >= RepriseMesuresMin || static_cast<int>(jours.size()) >= RepriseJoursMin;
    };
    for (size_t s = 0; s < series.size(); ++s) {
        const auto [d, f] = series[s];
        // With a largest run of 40 readings, a run of 10 is kept (40 >= 40) and a run of 9 is
        // flagged (36 < 40) unless it is the last run and a reprise.
        if ((f - d) * 4 >= taille || (s + 1 == series.size() && reprise(d, f)))
            continue;
        for (size_t k = d; k < f; ++k)
            datees[k]->dateDouteuse = true;
    }
    return apresGardees;
}

std::vector<const MesureRapport*> OrdreChronologique(const std::vector<MesureRapport>& mesures)
{
    std::vector<const MesureRapport*> ordre;
    for (const MesureRapport& m : mesures)
        if (m.datee() && m.plausible())
            ordre.push_back(&m);
    // A stable sort keeps the journal order of readings at the same instant.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const MesureRapport* a, const MesureRapport* b) { return *a->instant() < *b->instant(); });
    return ordre;
}

// Reads rows lgDeb to lgFin, kept within 1 to NbLignes; whether a row belongs is decided by
// periode.inclut from its parsed date and time. Every non-empty product cell goes into `produits`;
// only those whose key is not in `horsTension` also go into `traitements`.
MesuresPeriode LireMesures(const TableauMesures& tableau, const PeriodeRapport& periode, const QDate& aujourdhui,
                           const QStringList& horsTension)
{
    QSet<QString> cachees;
    for (const QString& nom : horsTension)
        cachees.insert(CleProduit(nom));
    MesuresPeriode lues;
    lues.periode = periode;
    const int fin = std::min(periode.lgFin, int{TableauMesures::NbLignes});
    for (int ligne = std::max(periode.lgDeb, 1); ligne <= fin; ++ligne) {
        // The date is read once: it decides whether the row belongs to the period.
        const QString texteDate = tableau.cellule(TableauMesures::ColDate, ligne).trimmed();
        const std::optional<QDate> date = LireDateMesure(texteDate);
        const QString texteHeure = tableau.cellule(TableauMesures::ColHeure, ligne).trimmed();
        const std::optional<QTime> heure = LireHeureMesure(texteHeure);
        // A row outside the period is skipped before its values are read, so it is never counted
        // as empty.
        if (!periode.inclut(ligne, date, heure))
            continue;
        MesureRapport m;
        m.maxima = LireValeurCellule(tableau.cellule(TableauMesures::ColMaxi, ligne));
        m.minima = LireValeurCellule(tableau.cellule(TableauMesures::ColMini, ligne));
        m.pulsation = LireValeurCellule(tableau.cellule(TableauMesures::ColPulse, ligne));
        // A row whose three values are blank, 0 or unreadable is counted in nbLignesVides and not
        // kept.
        if (!m.maxima && !m.minima && !m.pulsation) {
            ++lues.nbLignesVides;
            continue;
        }
        m.ligne = ligne;
        m.texteDate = texteDate;
        m.texteHeure = texteHeure;
        m.date = date;
        m.heure = heure;
        for (int k = 0; k < TableauMesures::NbProduits; ++k) {
            const QString nom = tableau.cellule(TableauMesures::ColProduit1 + k, ligne).trimmed();
            if (nom.isEmpty())
                continue;
            m.produits << nom;
            if (!cachees.contains(CleProduit(nom)))
                m.traitements << nom;
        }
        lues.mesures.push_back(std::move(m));
    }
    // Doubtful dates are marked only once every row of the period has been read, since runs and
    // majorities are judged over all of them.
    lues.nbApresRapport = MarquerDatesDouteuses(lues.mesures, aujourdhui);
    // Readings of the journal outside the period in the days before its first: the
    // period does not begin the patient's measurements when they are close to it. The
    // Date cells are compared as written, the form a date is read in (a reading before
    // 04:00 belongs to the day before: the first day's date is looked for too).
    std::optional<QDate> premier;
    // The earliest day of measurement among the dated readings, which is where the search before
    // the period is anchored.
    for (const MesureRapport& m : lues.mesures)
        if (m.datee() && (!premier || *m.jourMesure() < *premier))
            premier = m.jourMesure();
    if (!premier)
        return lues;
    // The candidate dates run from the first day back JoursAvantPeriode days, as text, so rows are
    // compared before any parsing.
    QStringList dates;
    for (int k = 0; k <= JoursAvantPeriode; ++k)
        dates << premier->addDays(-k).toString(QStringLiteral("dd/MM/yyyy"));
    for (int ligne = 1; ligne <= TableauMesures::NbLignes; ++ligne) {
        const QString texteDate = tableau.cellule(TableauMesures::ColDate, ligne).trimmed();
        if (texteDate.size() != 10 || !dates.contains(texteDate))
            continue;
        const std::optional<QDate> date = LireDateMesure(texteDate);
        const std::optional<QTime> heure = LireHeureMesure(tableau.cellule(TableauMesures::ColHeure, ligne).trimmed());
        // Rows whose date is unreadable, and rows inside the period, are skipped.
        if (!date || periode.inclut(ligne, date, heure))
            continue;
        const QDate jour = heure && *heure < QTime(4, 0) ? date->addDays(-1) : *date;
        // Only days strictly before the first day and within JoursAvantPeriode days count: a row
        // dated on the first day but before 04:00 falls on the day before and qualifies. A day not
        // later than the one already found is skipped, so jourAvant ends as the latest such day.
        if (jour >= *premier || jour < premier->addDays(-JoursAvantPeriode) ||
            (lues.jourAvant && jour <= *lues.jourAvant))
            continue;
        // A row counts only when at least one of its three values is present.
        if (LireValeurCellule(tableau.cellule(TableauMesures::ColMaxi, ligne)) ||
            LireValeurCellule(tableau.cellule(TableauMesures::ColMini, ligne)) ||
            LireValeurCellule(tableau.cellule(TableauMesures::ColPulse, ligne)))
            lues.jourAvant = jour;
    }
    return lues;
}

#include "report/core/StatistiquesRapport.h"

#include "graphs/core/PositionFenetre.h"
#include "journal/core/TableauMesures.h"
#include "report/core/DateHeureMesure.h"

#include <algorithm>

void Resume::ajouter(int valeur)
{
    min = n == 0 ? valeur : std::min(min, valeur);
    max = n == 0 ? valeur : std::max(max, valeur);
    somme += valeur;
    ++n;
}

int Resume::moyenneDixiemes() const
{
    if (n == 0)
        return 0;
    // Integer arithmetic, so that 134.95 is a true half and goes to 1350.
    const long long dix = somme * 10;
    long long q = dix / n;
    const long long r2 = 2 * (dix % n);
    if (r2 > n || (r2 == n && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

QStringList ProduitsLigne(const TableauMesures& tableau, int ligne)
{
    QStringList produits;
    for (int k = 0; k < TableauMesures::NbProduits; ++k) {
        const QString nom = tableau.cellule(TableauMesures::ColProduit1 + k, ligne).trimmed();
        if (!nom.isEmpty())
            produits << nom;
    }
    return produits;
}

namespace {
QStringList EnsembleProduits(QStringList produits)
{
    produits.sort();
    produits.removeDuplicates();
    return produits;
}

void CompterMoment(StatistiquesRapport& s, Moment moment)
{
    switch (moment) {
    case Moment::Matin:
        ++s.nbMatin;
        break;
    case Moment::ApresMidi:
        ++s.nbApresMidi;
        break;
    case Moment::Soir:
        ++s.nbSoir;
        break;
    case Moment::NonDatee:
        ++s.nbNonDatees;
        break;
    }
}

void SuivreProduits(StatistiquesRapport& s, const TableauMesures& tableau, int ligne)
{
    const QStringList produits = ProduitsLigne(tableau, ligne);
    const QString date = tableau.cellule(TableauMesures::ColDate, ligne);
    if (s.lignePremiere == 0) {
        s.lignePremiere = ligne;
        s.datePremiere = date;
        s.produitsPremiere = produits;
    } else if (EnsembleProduits(produits) != EnsembleProduits(s.produitsDerniere)) {
        s.changements.append({ligne, date, produits});
    }
    s.ligneDerniere = ligne;
    s.dateDerniere = date;
    s.produitsDerniere = produits;
}

void SuivreDate(StatistiquesRapport& s, const QString& texte)
{
    const std::optional<QDate> date = LireDateMesure(texte);
    if (!date)
        return;
    if (!s.premiereDate || *date < *s.premiereDate)
        s.premiereDate = date;
    if (!s.derniereDate || *date > *s.derniereDate)
        s.derniereDate = date;
}

VerdictDomicile Juger(const StatistiquesRapport& s)
{
    if (s.nbPressions == 0)
        return VerdictDomicile::Insuffisant;
    const int maxi = s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes();
    const int mini = s.resume(Groupe::Ensemble, SerieMini).moyenneDixiemes();
    return maxi >= SeuilMaximaDomicile * 10 || mini >= SeuilMinimaDomicile * 10 ? VerdictDomicile::AuDessusSeuil
                                                                                : VerdictDomicile::SousSeuil;
}
} // namespace

StatistiquesRapport CalculerStatistiques(const TableauMesures& tableau, const PeriodeRapport& periode)
{
    StatistiquesRapport s;
    s.periode = periode;
    for (int ligne = std::max(periode.lgDeb, 1); ligne <= std::min(periode.lgFin, int{TableauMesures::NbLignes});
         ++ligne) {
        if (!periode.inclut(tableau, ligne))
            continue;
        std::array<int, NbSeries> valeurs{};
        for (int serie = SerieMaxi; serie <= SeriePulse; ++serie)
            valeurs[static_cast<size_t>(serie - 1)] = ValeurSerie(tableau, serie, ligne);
        if (std::none_of(valeurs.begin(), valeurs.end(), [](int v) { return v > 0; })) {
            ++s.nbLignesVides;
            continue;
        }
        ++s.nbMesures;

        const QString date = tableau.cellule(TableauMesures::ColDate, ligne);
        const Moment moment = MomentMesure(date, tableau.cellule(TableauMesures::ColHeure, ligne));
        CompterMoment(s, moment);
        SuivreDate(s, date);
        for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
            const int v = valeurs[static_cast<size_t>(serie - 1)];
            if (v <= 0) {
                ++s.manquantes[static_cast<size_t>(serie - 1)];
                continue;
            }
            s.resumes[static_cast<size_t>(Groupe::Ensemble)][static_cast<size_t>(serie - 1)].ajouter(v);
            if (moment == Moment::Matin)
                s.resumes[static_cast<size_t>(Groupe::Matin)][static_cast<size_t>(serie - 1)].ajouter(v);
            else if (moment == Moment::Soir)
                s.resumes[static_cast<size_t>(Groupe::Soir)][static_cast<size_t>(serie - 1)].ajouter(v);
        }

        const int maxi = valeurs[0];
        const int mini = valeurs[1];
        if (maxi > 0 && mini > 0) {
            ++s.nbPressions;
            if (AuSeuilDomicile(maxi, mini))
                ++s.nbAuSeuil;
            ++s.classes[static_cast<size_t>(ClasserTension(maxi, mini))];
        }
        SuivreProduits(s, tableau, ligne);
    }
    s.verdict = Juger(s);

    s.lgFinGraphe =
        LgFinPour(periode.estVide() ? TailleFenetre : std::min(periode.lgFin, int{TableauMesures::NbLignes}));
    s.lgDebGraphe = LgDebPour(s.lgFinGraphe);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie)
        s.tendances[static_cast<size_t>(serie - 1)] = EvaluerSerie(tableau, serie, s.lgDebGraphe, s.lgFinGraphe);
    return s;
}

#include "report/core/StatistiquesRapport.h"

#include "platform/core/Arrondi.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

void Resume::ajouter(int valeur)
{
    min = n == 0 ? valeur : std::min(min, valeur);
    max = n == 0 ? valeur : std::max(max, valeur);
    somme += valeur;
    sommeCarres += static_cast<long long>(valeur) * valeur;
    ++n;
}

int Resume::moyenneDixiemes() const
{
    if (n == 0)
        return 0;
    // Integer arithmetic, so that 134.95 is a true half and goes to 1350.
    const long long dix = somme * 10;
    long long q = dix / n;
    long long r = dix % n;
    if (r < 0) {
        --q;
        r += n;
    }
    const long long r2 = 2 * r;
    if (r2 > n || (r2 == n && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

std::optional<int> Resume::ecartTypeDixiemes() const
{
    if (n < 2)
        return std::nullopt;
    // n·Σx² − (Σx)², exact in integers, over n(n − 1).
    const long long numerateur = static_cast<long long>(n) * sommeCarres - somme * somme;
    const double variance = static_cast<double>(numerateur) / (static_cast<double>(n) * (n - 1));
    return Arrondir(std::sqrt(std::max(0.0, variance)) * 10.0);
}

void ResumeGroupe::ajouter(const MesureRapport& m, const SeuilsNorme& seuils)
{
    const std::optional<int> valeurs[NbSeries] = {m.maxima, m.minima, m.pulsation};
    for (int k = 0; k < NbSeries; ++k)
        if (valeurs[k])
            series[static_cast<size_t>(k)].ajouter(*valeurs[k]);
    if (m.aDeuxPressions()) {
        maximaPaires.ajouter(*m.maxima);
        minimaPaires.ajouter(*m.minima);
        pressionPulsee.ajouter(*m.maxima - *m.minima);
        if (AuSeuil(seuils, *m.maxima, *m.minima))
            ++nbAuSeuil;
    }
}

Protocole EvaluerProtocole(const std::vector<const MesureRapport*>& mesures)
{
    Protocole p;
    struct Compte {
        int matin = 0;
        int soir = 0;
    };
    QHash<qint64, Compte> jours;
    for (const MesureRapport* m : mesures) {
        const std::optional<QDate> jour = m->jourMesure();
        if (!jour)
            continue;
        Compte& c = jours[jour->toJulianDay()];
        if (m->moment() == Moment::Matin)
            ++c.matin;
        else if (m->moment() == Moment::Soir)
            ++c.soir;
        if (!p.premierJour || *jour < *p.premierJour)
            p.premierJour = jour;
    }
    p.nbJours = static_cast<int>(jours.size());
    for (const Compte& c : jours)
        if (c.matin >= 2 && c.soir >= 2)
            ++p.nbJoursComplets;

    QSet<qint64> retenus;
    for (const MesureRapport* m : mesures) {
        const std::optional<QDate> jour = m->jourMesure();
        if (!jour || *jour == *p.premierJour || !m->aDeuxPressions())
            continue;
        retenus.insert(jour->toJulianDay());
        ++p.mesuresRetenues;
        p.maxima.ajouter(*m->maxima);
        p.minima.ajouter(*m->minima);
    }
    p.joursRetenus = static_cast<int>(retenus.size());
    return p;
}

Jugement Juger(const std::vector<const MesureRapport*>& mesures, const SeuilsNorme& seuils)
{
    Jugement j;
    Resume maxima;
    Resume minima;
    for (const MesureRapport* m : mesures)
        if (m->aDeuxPressions()) {
            maxima.ajouter(*m->maxima);
            minima.ajouter(*m->minima);
        }
    j.nbPaires = maxima.n;
    j.protocole = EvaluerProtocole(mesures);
    j.peuDeMesures = j.nbPaires < ProtocoleMesuresMin;
    j.protocoleNonRespecte = !j.protocole.respecte();
    if (j.nbPaires == 0)
        return j;
    j.surProtocole = j.protocole.respecte();
    j.moyenneMaxima = (j.surProtocole ? j.protocole.maxima : maxima).moyenneDixiemes();
    j.moyenneMinima = (j.surProtocole ? j.protocole.minima : minima).moyenneDixiemes();
    j.verdict = j.moyenneMaxima >= seuils.seuilMaxima() * 10 || j.moyenneMinima >= seuils.seuilMinima() * 10
                    ? VerdictDomicile::AuDessusSeuil
                    : VerdictDomicile::SousSeuil;
    return j;
}

namespace {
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

void SuivreProduits(StatistiquesRapport& s, const MesureRapport& m)
{
    if (!m.produits.isEmpty())
        s.traite = true;
    if (s.lignePremiere == 0) {
        s.lignePremiere = m.ligne;
        s.datePremiere = m.texteDate;
        s.produitsPremiere = m.produits;
    } else if (EnsembleProduits(m.produits) != EnsembleProduits(s.produitsDerniere)) {
        s.changements.append({m.ligne, m.texteDate, m.produits});
    }
    s.ligneDerniere = m.ligne;
    s.dateDerniere = m.texteDate;
    s.produitsDerniere = m.produits;
}

void SuivreDate(StatistiquesRapport& s, const MesureRapport& m)
{
    if (!m.date)
        return;
    if (!s.premiereDate || *m.date < *s.premiereDate)
        s.premiereDate = m.date;
    if (!s.derniereDate || *m.date > *s.derniereDate)
        s.derniereDate = m.date;
}
} // namespace

StatistiquesRapport CalculerStatistiques(const MesuresPeriode& lues, NormeTension norme)
{
    const SeuilsNorme& seuils = Seuils(norme);
    StatistiquesRapport s;
    s.periode = lues.periode;
    s.norme = norme;
    s.nbMesures = static_cast<int>(lues.mesures.size());
    s.nbLignesVides = lues.nbLignesVides;
    s.classes.assign(static_cast<size_t>(seuils.nbClasses()), 0);

    std::vector<const MesureRapport*> retenues;
    for (const MesureRapport& m : lues.mesures) {
        SuivreProduits(s, m);
        if (!m.plausible()) {
            s.implausibles.push_back(m);
            continue;
        }
        retenues.push_back(&m);
        const Moment moment = m.moment();
        CompterMoment(s, moment);
        SuivreDate(s, m);
        s.manquantes[0] += m.maxima ? 0 : 1;
        s.manquantes[1] += m.minima ? 0 : 1;
        s.manquantes[2] += m.pulsation ? 0 : 1;
        s.groupes[static_cast<size_t>(Groupe::Ensemble)].ajouter(m, seuils);
        if (moment == Moment::Matin)
            s.groupes[static_cast<size_t>(Groupe::Matin)].ajouter(m, seuils);
        else if (moment == Moment::Soir)
            s.groupes[static_cast<size_t>(Groupe::Soir)].ajouter(m, seuils);
        if (m.aDeuxPressions()) {
            ++s.classes[static_cast<size_t>(ClasserTension(seuils, *m.maxima, *m.minima))];
            if (HypertensionSystoliqueIsolee(seuils, *m.maxima, *m.minima))
                ++s.nbSystoliqueIsolee;
        }
        if (m.maxima && *m.maxima < MaximaBasse)
            ++s.nbBasse;
        if (m.pulsation && *m.pulsation < PoulsLent)
            ++s.nbPoulsLent;
        if (m.pulsation && *m.pulsation > PoulsRapide)
            ++s.nbPoulsRapide;
    }

    if (s.changements.isEmpty()) {
        s.jugement = Juger(retenues, seuils);
        return s;
    }
    const int ligneChangement = s.changements.back().ligne;
    std::vector<const MesureRapport*> depuis;
    for (const MesureRapport* m : retenues) {
        if (m->ligne < ligneChangement) {
            s.avantChangement.ajouter(*m, seuils);
        } else {
            s.depuisChangement.ajouter(*m, seuils);
            depuis.push_back(m);
        }
    }
    s.jugement = Juger(depuis, seuils);
    return s;
}

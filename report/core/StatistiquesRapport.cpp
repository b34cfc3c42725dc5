#include "report/core/StatistiquesRapport.h"

#include "platform/core/Arrondi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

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
        int matinPaires = 0;
        int soirPaires = 0;
        std::vector<std::pair<int, int>> protocole;      // morning and evening readings holding both pressures
        std::vector<std::pair<int, int>> protocoleMatin; // of those, the morning ones
        bool matinEtSoir() const { return matinPaires > 0 && soirPaires > 0; }
    };
    std::map<qint64, Compte> jours;
    for (const MesureRapport* m : mesures) {
        if (!m->datee())
            continue;
        Compte& c = jours[m->jourMesure()->toJulianDay()];
        const Moment moment = m->moment();
        if (moment != Moment::Matin && moment != Moment::Soir)
            continue;
        (moment == Moment::Matin ? c.matin : c.soir) += 1;
        if (m->aDeuxPressions()) {
            (moment == Moment::Matin ? c.matinPaires : c.soirPaires) += 1;
            c.protocole.emplace_back(*m->maxima, *m->minima);
            if (moment == Moment::Matin)
                c.protocoleMatin.emplace_back(*m->maxima, *m->minima);
        }
    }
    p.nbJours = static_cast<int>(jours.size());
    for (const auto& [jour, c] : jours)
        if (c.matin >= 2 && c.soir >= 2)
            ++p.nbJoursComplets;

    // Series: runs of days holding a morning or an evening reading, at most `ecart` days
    // from one to the next, cut down to run from a day holding both to a day holding both.
    const auto decouper = [&](qint64 ecart) {
        std::vector<std::pair<qint64, qint64>> series; // first and last day
        bool ouverte = false;                          // the run under way holds a day holding both
        qint64 debut = 0;                              // then its first day holding both
        qint64 fin = 0;                                // and its last
        std::optional<qint64> veille;                  // the last day of the run under way
        qint64 premierDuTrain = 0;                     // the first day of the run under way
        const auto clore = [&] {
            if (ouverte)
                series.emplace_back(debut, fin);
            ouverte = false;
        };
        for (const auto& [jour, c] : jours) {
            if (c.protocole.empty())
                continue;
            if (!veille || jour - *veille > ecart) {
                clore();
                premierDuTrain = jour;
            }
            veille = jour;
            if (c.matinEtSoir()) {
                // Two days holding both more than a week apart are never in the same 7 days: a
                // week measured in full, then mornings only, then one evening is two series, or
                // the evening would hide the week.
                if (ouverte && jour - fin > ProtocoleJoursMax) {
                    clore();
                    const auto veilleDuJour = jours.find(jour - 1);
                    premierDuTrain =
                        veilleDuJour != jours.end() && !veilleDuJour->second.protocole.empty() ? jour - 1 : jour;
                }
                // Measurements begun one evening: that evening is the series' first day, the
                // one left out, not the day after it.
                if (!ouverte)
                    debut =
                        premierDuTrain == jour - 1 && jours.at(premierDuTrain).matinPaires == 0 ? premierDuTrain : jour;
                ouverte = true;
                fin = jour;
            }
        }
        clore();
        return series;
    };
    // Two days without readings do not break a series (the days of measurement need not
    // follow each other), but a week measured in full followed by a reading every two or
    // three days is a week of its own: the series are those of either rule, one day missed
    // at most or two.
    std::vector<std::pair<qint64, qint64>> series = decouper(ProtocoleEcartStrictJours);
    const std::vector<std::pair<qint64, qint64>> larges = decouper(ProtocoleEcartMaxJours);
    series.insert(series.end(), larges.begin(), larges.end());
    // In the order they end, and of two ending the same day the wider one last (the
    // search below goes from the last): it holds more days of the same week.
    std::stable_sort(series.begin(), series.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    // The 7 days at most of a series ending on `dernier`, the first left out of the figures.
    const auto evaluer = [&](qint64 premier, qint64 dernier) {
        Protocole serie;
        serie.nbJours = p.nbJours;
        serie.nbJoursComplets = p.nbJoursComplets;
        premier = std::max(premier, dernier - (ProtocoleJoursMax - 1));
        // The first day left out is a day of measurement: a window opening on a day
        // without readings would leave out nothing and keep the day that runs high.
        while (premier < dernier && (jours.find(premier) == jours.end() || jours.at(premier).protocole.empty()))
            ++premier;
        serie.premierJour = QDate::fromJulianDay(premier);
        serie.dernierJour = QDate::fromJulianDay(dernier);
        for (qint64 jour = premier + 1; jour <= dernier; ++jour) {
            const auto it = jours.find(jour);
            if (it == jours.end() || it->second.protocole.empty())
                continue;
            ++serie.joursRetenus;
            serie.joursMatinEtSoirRetenus += it->second.matinEtSoir() ? 1 : 0;
            for (const auto& [maxima, minima] : it->second.protocole) {
                ++serie.mesuresRetenues;
                serie.maxima.ajouter(maxima);
                serie.minima.ajouter(minima);
            }
            for (const auto& [maxima, minima] : it->second.protocoleMatin) {
                serie.maximaMatin.ajouter(maxima);
                serie.minimaMatin.ajouter(minima);
            }
        }
        return serie;
    };
    // The last 7 days of the most recent series that meets the protocol. Not a week
    // picked further back within a series: that would be whichever week happened to
    // miss no reading, not the patient's latest.
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
        const Protocole serie = evaluer(it->first, it->second);
        if (serie.respecte())
            return serie;
    }
    return series.empty() ? p : evaluer(series.back().first, series.back().second);
}

namespace {
int JoursDeMesure(const std::vector<const MesureRapport*>& mesures)
{
    std::set<qint64> jours;
    for (const MesureRapport* m : mesures)
        if (m->datee() && m->aDeuxPressions())
            jours.insert(m->jourMesure()->toJulianDay());
    return static_cast<int>(jours.size());
}
} // namespace

Jugement Juger(const std::vector<const MesureRapport*>& mesures, const SeuilsNorme& seuils, bool debutDesMesures)
{
    Jugement j;
    j.protocole = EvaluerProtocole(mesures);
    // The protocol judges only when recent: it ends within 7 days of the last reading.
    // An older one leaves the verdict to the readings of the last 7 days of measurement.
    std::vector<const MesureRapport*> jugees = mesures;
    if (j.protocole.respecte()) {
        std::set<qint64> jours;
        for (const MesureRapport* m : mesures)
            if (m->datee())
                jours.insert(m->jourMesure()->toJulianDay());
        if (!jours.empty() && *jours.rbegin() - j.protocole.dernierJour->toJulianDay() > ProtocoleRecentJours) {
            j.protocoleAncien = true;
            auto debut = jours.rbegin();
            for (int k = 1; k < JoursRecents && std::next(debut) != jours.rend(); ++k)
                ++debut;
            j.depuisJour = QDate::fromJulianDay(*debut);
            jugees.clear();
            for (const MesureRapport* m : mesures)
                if (m->datee() && m->jourMesure()->toJulianDay() >= *debut)
                    jugees.push_back(m);
        }
    }
    // Without the protocol, the first day of measuring is left out as the protocol leaves
    // it out, when at least the minimum remains (readings holding both pressures, days).
    if (!j.protocole.respecte() && debutDesMesures) {
        std::optional<qint64> premier;
        for (const MesureRapport* m : jugees)
            if (m->datee() && m->aDeuxPressions() && (!premier || m->jourMesure()->toJulianDay() < *premier))
                premier = m->jourMesure()->toJulianDay();
        std::vector<const MesureRapport*> apres;
        for (const MesureRapport* m : jugees)
            if (!premier || !m->datee() || m->jourMesure()->toJulianDay() != *premier)
                apres.push_back(m);
        const auto paires =
            std::count_if(apres.begin(), apres.end(), [](const MesureRapport* m) { return m->aDeuxPressions(); });
        if (premier && paires >= ConclusionMesuresMin && JoursDeMesure(apres) >= ConclusionJoursMin) {
            j.premierJourEcarte = QDate::fromJulianDay(*premier);
            jugees = std::move(apres);
        }
    }
    Resume maxima;
    Resume minima;
    Resume maximaMatin;
    Resume minimaMatin;
    for (const MesureRapport* m : jugees)
        if (m->aDeuxPressions()) {
            maxima.ajouter(*m->maxima);
            minima.ajouter(*m->minima);
            if (m->moment() == Moment::Matin) {
                maximaMatin.ajouter(*m->maxima);
                minimaMatin.ajouter(*m->minima);
            }
        }
    j.nbPaires = maxima.n;
    j.nbJoursPaires = JoursDeMesure(jugees);
    j.peuDeMesures = j.nbPaires < ProtocoleMesuresMin;
    j.protocoleNonRespecte = !j.protocole.respecte();
    if (j.nbPaires == 0)
        return j;
    j.surProtocole = j.protocole.respecte() && !j.protocoleAncien;
    j.moyenneMaxima = (j.surProtocole ? j.protocole.maxima : maxima).moyenneDixiemes();
    j.moyenneMinima = (j.surProtocole ? j.protocole.minima : minima).moyenneDixiemes();
    j.maximaMatin = j.surProtocole ? j.protocole.maximaMatin : maximaMatin;
    j.minimaMatin = j.surProtocole ? j.protocole.minimaMatin : minimaMatin;
    j.classe = ClasserMoyenne(seuils, j.moyenneMaxima, j.moyenneMinima);
    j.verdict = j.moyenneMaxima >= seuils.seuilMaxima() * 10 || j.moyenneMinima >= seuils.seuilMinima() * 10
                    ? VerdictDomicile::AuDessusSeuil
                    : VerdictDomicile::SousSeuil;
    return j;
}

std::vector<TronconTraitement> DecouperTraitements(const std::vector<const MesureRapport*>& chronologie)
{
    const size_t n = chronologie.size();
    std::vector<QStringList> ensembles(n);
    for (size_t k = 0; k < n; ++k)
        ensembles[k] = EnsembleProduits(chronologie[k]->traitements);
    // Readings without products take the treatment before them when it is also the one
    // after them (the products were not copied on those rows), or when that treatment
    // was noted on a single reading (products noted only when they change). Otherwise
    // they carry it on unless they fill at least two whole days of measurement: then
    // the treatment stopped (or its products were not typed), from the first day
    // after the one of the last reading naming it.
    std::map<qint64, size_t> lignesParJour; // readings of each day of measurement
    for (const MesureRapport* m : chronologie)
        ++lignesParJour[m->jourMesure()->toJulianDay()];
    for (size_t k = 0; k < n;) {
        if (!ensembles[k].isEmpty()) {
            ++k;
            continue;
        }
        size_t fin = k;
        while (fin < n && ensembles[fin].isEmpty())
            ++fin;
        if (k == 0) {
            // The first readings take the treatment of the first reading naming one on
            // their day of measurement (the products written once the cuff is put away).
            if (fin < n) {
                const qint64 jourNomme = chronologie[fin]->jourMesure()->toJulianDay();
                for (size_t i = 0; i < fin; ++i)
                    if (chronologie[i]->jourMesure()->toJulianDay() == jourNomme)
                        ensembles[i] = ensembles[fin];
            }
            k = fin;
            continue;
        }
        const bool memeApres = fin < n && ensembles[k - 1] == ensembles[fin];
        const bool noteUneFois = k == 1 || ensembles[k - 2] != ensembles[k - 1];
        std::map<qint64, size_t> lignesVides;
        for (size_t i = k; i < fin; ++i)
            ++lignesVides[chronologie[i]->jourMesure()->toJulianDay()];
        int joursEntiers = 0;
        for (const auto& [jour, nombre] : lignesVides)
            joursEntiers += nombre == lignesParJour[jour] ? 1 : 0;
        const qint64 jourTraite = chronologie[k - 1]->jourMesure()->toJulianDay();
        const bool arret = !memeApres && !noteUneFois && joursEntiers >= JoursArretTraitement;
        for (size_t i = k; i < fin; ++i)
            if (!arret || chronologie[i]->jourMesure()->toJulianDay() == jourTraite)
                ensembles[i] = ensembles[k - 1];
        k = fin;
    }
    std::vector<TronconTraitement> troncons;
    for (size_t k = 0; k < n; ++k)
        if (k == 0 || ensembles[k] != ensembles[k - 1])
            troncons.push_back({k, k + 1});
        else
            troncons.back().fin = k + 1;
    return troncons;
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

void SuivreDate(StatistiquesRapport& s, const MesureRapport& m)
{
    if (!m.datee())
        return;
    // Days of measurement: a reading at 00:30 closes the evening before.
    const QDate jour = *m.jourMesure();
    if (!s.premiereDate || jour < *s.premiereDate)
        s.premiereDate = jour;
    if (!s.derniereDate || jour > *s.derniereDate)
        s.derniereDate = jour;
}

// The first and last readings, the treatment periods and the changes between them.
void SuivreTraitements(StatistiquesRapport& s, const MesuresPeriode& lues,
                       const std::vector<const MesureRapport*>& chronologie, const SeuilsNorme& seuils)
{
    const MesureRapport* premiere = chronologie.empty() ? nullptr : chronologie.front();
    const MesureRapport* derniere = chronologie.empty() ? nullptr : chronologie.back();
    if (!premiere && !lues.mesures.empty()) {
        premiere = &lues.mesures.front();
        derniere = &lues.mesures.back();
    }
    if (premiere) {
        s.lignePremiere = premiere->ligne;
        s.datePremiere = premiere->texteDate;
        s.produitsPremiere = premiere->produits;
        s.ligneDerniere = derniere->ligne;
        s.dateDerniere = derniere->texteDate;
        s.produitsDerniere = derniere->produits;
    }
    bool avecProduits = false;
    for (const TronconTraitement& t : DecouperTraitements(chronologie)) {
        PeriodeTraitement p;
        const MesureRapport& m = *chronologie[t.debut];
        p.debut = *m.date;
        p.fin = *chronologie[t.fin - 1]->date;
        p.lignePremiere = m.ligne;
        p.dateDebut = m.texteDate;
        p.nbMesures = static_cast<int>(t.fin - t.debut);
        for (size_t k = t.debut; k < t.fin; ++k) {
            const MesureRapport& r = *chronologie[k];
            if (p.produits.isEmpty() && !r.traitements.isEmpty())
                p.produits = r.traitements;
            p.autresProduits = p.autresProduits || r.produits.size() > r.traitements.size();
            p.resume.ajouter(r, seuils);
        }
        if (!s.periodesTraitement.empty())
            s.changements.append({p.lignePremiere, p.dateDebut, p.produits});
        avecProduits = avecProduits || !p.produits.isEmpty();
        s.periodesTraitement.push_back(std::move(p));
    }
    if (s.periodesTraitement.empty()) {
        // Nothing to place in time: whether the readings name products.
        for (const MesureRapport& m : lues.mesures)
            s.traite = s.traite || !m.traitements.isEmpty();
        return;
    }
    s.traite = !s.periodesTraitement.back().produits.isEmpty();
    s.traitementArrete = !s.traite && avecProduits;
    if (s.periodesTraitement.size() >= 2) {
        s.avantChangement = s.periodesTraitement[s.periodesTraitement.size() - 2].resume;
        s.depuisChangement = s.periodesTraitement.back().resume;
    }
}
} // namespace

std::vector<SemaineMesures> MoyennesParSemaine(const std::vector<const MesureRapport*>& chronologie,
                                               const std::vector<PeriodeTraitement>& periodes,
                                               const SeuilsNorme& seuils)
{
    std::vector<SemaineMesures> semaines;
    if (chronologie.empty() ||
        chronologie.front()->jourMesure()->daysTo(*chronologie.back()->jourMesure()) <= SemainesMoyennesDesJours)
        return semaines;
    const auto lundi = [](const MesureRapport* m) {
        const QDate jour = *m->jourMesure();
        return jour.addDays(1 - jour.dayOfWeek());
    };
    // The periods follow each other along the readings in date order: each begins its
    // week at its first reading, the one after the readings of the periods before it.
    std::vector<size_t> debuts;
    size_t rang = 0;
    for (const PeriodeTraitement& p : periodes) {
        if (rang > 0 && rang < chronologie.size())
            debuts.push_back(rang);
        rang += static_cast<size_t>(p.nbMesures);
    }
    size_t prochain = 0; // the next of those beginnings
    for (size_t k = 0; k < chronologie.size(); ++k) {
        const QDate semaine = lundi(chronologie[k]);
        if (semaines.empty() || semaines.back().lundi != semaine) {
            semaines.emplace_back();
            semaines.back().lundi = semaine;
        }
        ++semaines.back().nbMesures;
        semaines.back().resume.ajouter(*chronologie[k], seuils);
        if (prochain < debuts.size() && debuts[prochain] == k) {
            semaines.back().changementTraitement = true;
            ++prochain;
        }
    }
    return semaines;
}

StatistiquesRapport CalculerStatistiques(const MesuresPeriode& lues, NormeTension norme)
{
    const SeuilsNorme& seuils = Seuils(norme);
    StatistiquesRapport s;
    s.periode = lues.periode;
    s.norme = norme;
    s.nbMesures = static_cast<int>(lues.mesures.size());
    s.nbLignesVides = lues.nbLignesVides;
    s.nbApresRapport = lues.nbApresRapport;
    s.classes.assign(static_cast<size_t>(seuils.nbClasses()), 0);

    std::vector<const MesureRapport*> retenues;
    std::vector<const MesureRapport*> plausibles;
    for (const MesureRapport& m : lues.mesures) {
        if (m.dateDouteuse)
            s.datesDouteuses.push_back(m);
        if (!m.plausible()) {
            s.implausibles.push_back(m);
            continue;
        }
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
        if ((m.maxima && *m.maxima < MaximaBasse) || (m.minima && *m.minima < MinimaBasse))
            ++s.nbBasse;
        if (m.pulsation && *m.pulsation < PoulsLent)
            ++s.nbPoulsLent;
        if (m.pulsation && *m.pulsation > PoulsRapide)
            ++s.nbPoulsRapide;
        plausibles.push_back(&m);
        if (!m.dateDouteuse)
            retenues.push_back(&m);
    }

    const std::vector<const MesureRapport*> chronologie = OrdreChronologique(lues.mesures);
    SuivreTraitements(s, lues, chronologie, seuils);
    s.semaines = MoyennesParSemaine(chronologie, s.periodesTraitement, seuils);
    if (s.periodesTraitement.size() < 2) {
        // A period cut out of the patient's measurements (readings of the journal in the days
        // just before it, as close as those of a protocol series) does not begin them.
        static_assert(ProtocoleEcartMaxJours <= JoursAvantPeriode);
        const bool debut =
            !lues.jourAvant || !s.premiereDate || lues.jourAvant->daysTo(*s.premiereDate) > ProtocoleEcartMaxJours;
        s.jugement = Juger(retenues, seuils, debut);
    } else {
        // The current treatment: its readings, from its first in date and time order.
        const size_t nombre = static_cast<size_t>(s.periodesTraitement.back().nbMesures);
        const std::vector<const MesureRapport*> depuis(chronologie.end() - static_cast<std::ptrdiff_t>(nombre),
                                                       chronologie.end());
        s.jugement = Juger(depuis, seuils);
        const PeriodeTraitement& actuelle = s.periodesTraitement.back();
        const qint64 jours = actuelle.debut.daysTo(actuelle.fin);
        if (jours < ChangementRecentJours)
            s.jugement.changementRecentJours = static_cast<int>(jours);
    }
    // Readings holding both pressures are never left without a mean to judge.
    if (s.jugement.nbPaires == 0 && s.groupe(Groupe::Ensemble).maximaPaires.n > 0) {
        s.jugement = Juger(plausibles, seuils);
        s.jugementSurToutes = true;
    }
    return s;
}

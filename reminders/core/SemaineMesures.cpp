/*
 * Turns the journal's rows into the week the reminders follow, using the report's own readers so
 * that both count the same readings. LireSemaine reads the seven days from the settings' first
 * day. MesuresDeLaSemaine reduces them to dates, times and a two-pressure flag for
 * EtatDeLaSemaine. MoyenneDeLaSemaine keeps only the readings since the last change of treatment
 * before evaluating the protocol. TexteProchaineEtape, TexteMoyenneSemaine and SemaineAProposer
 * turn a week's state and mean into French lines and a report period, and the readers give nothing
 * when the settings hold no week.
 */
#include "reminders/core/SemaineMesures.h"

#include "journal/core/TableauMesures.h"
#include "report/core/MesureRapport.h"
#include "report/core/PeriodeRapport.h"
#include "report/core/TextesRapport.h"

#include <QLocale>

namespace {
const QString DeuxMesures = QStringLiteral("2 mesures à une minute d'intervalle");

// An invalid first day means no week is under way, so the result is an empty set of readings
// rather than a period with no bounds.
MesuresPeriode LireSemaine(const TableauMesures& tableau, const ReglagesRappels& r, const QDate& aujourdhui,
                           const QStringList& horsTension = {})
{
    if (!r.debutSemaine.isValid())
        return {};
    // The end is the seventh day from the first: a week starting on the 8th reads up to the 14th.
    // `horsTension` goes on to the reader untouched.
    return LireMesures(tableau, PeriodeDates(tableau, r.debutSemaine, r.debutSemaine.addDays(JoursSemaine - 1)),
                       aujourdhui, horsTension);
}

QString TexteJour(const QDate& jour) { return QLocale().toString(jour, QStringLiteral("dddd dd/MM")); }

// "Ce matin", "Ce soir", "Demain matin", "Mercredi 10/06 au soir", from today's date.
QString QuandDemiJournee(const DemiJournee& d, const QDate& aujourdhui)
{
    const QString moment = d.soir ? QStringLiteral("soir") : QStringLiteral("matin");
    if (d.jour == aujourdhui)
        return QStringLiteral("Ce ") + moment;
    if (d.jour == aujourdhui.addDays(1))
        return QStringLiteral("Demain ") + moment;
    QString jour = TexteJour(d.jour);
    jour[0] = jour[0].toUpper();
    return jour + (d.soir ? QStringLiteral(" au soir") : QStringLiteral(" au matin"));
}

QString CeQuiManque(int manquantes)
{
    // Two or more missing gives the two-readings wording and one gives "encore 1 mesure". The
    // caller skips half-days with none missing, so zero never reaches here.
    return manquantes >= MesuresParDemiJournee ? DeuxMesures : QStringLiteral("encore 1 mesure");
}
} // namespace

std::vector<MesureSemaine> MesuresDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages,
                                              const QDate& aujourdhui)
{
    std::vector<MesureSemaine> mesures;
    // Those the report sets aside (a date after today, an implausible value) tick no half-day.
    for (const MesureRapport& m : LireSemaine(tableau, reglages, aujourdhui).mesures)
        if (m.date && m.heure && !m.dateDouteuse)
            mesures.push_back({*m.date, *m.heure, m.aDeuxPressions() && m.plausible()});
    return mesures;
}

MoyenneSemaine MoyenneDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages,
                                  const QDate& aujourdhui, const QStringList& horsTension)
{
    const MesuresPeriode lues = LireSemaine(tableau, reglages, aujourdhui, horsTension);
    std::vector<const MesureRapport*> chronologie = OrdreChronologique(lues.mesures);
    // As the report: after a change of treatment, on the current treatment's readings.
    MoyenneSemaine moyenne;
    // DecouperTraitements splits the chronology into stretches of one treatment, and with two or
    // more only the last counts. For 14 readings whose last stretch starts at index 6, the date
    // comes from reading 6 and the first six are erased, leaving 8 to evaluate.
    const std::vector<TronconTraitement> troncons = DecouperTraitements(chronologie);
    if (troncons.size() >= 2) {
        // Read before the erase, which would shift what index `debut` points to.
        moyenne.depuisChangement = chronologie[troncons.back().debut]->texteDate;
        chronologie.erase(chronologie.begin(),
                          chronologie.begin() + static_cast<std::ptrdiff_t>(troncons.back().debut));
    }
    moyenne.protocole = EvaluerProtocole(chronologie);
    return moyenne;
}

Protocole ProtocoleDeLaSemaine(const TableauMesures& tableau, const ReglagesRappels& reglages, const QDate& aujourdhui)
{
    return MoyenneDeLaSemaine(tableau, reglages, aujourdhui).protocole;
}

QString TexteProchaineEtape(const QDate& date, const QTime& heure, const ReglagesRappels& reglages,
                            const EtatSemaine& etat)
{
    if (etat.jours.empty())
        return QStringLiteral("Aucune semaine de mesures en cours : « Configuration > Rappels et protocole... » "
                              "en commence une.");
    // The half-day under way first, then those to come, in order.
    const std::optional<DemiJournee> enCours = DemiJourneeDe(date, heure);
    for (const EtatSemaine::Jour& jour : etat.jours)
        for (const bool soir : {false, true}) {
            const DemiJournee d{jour.date, soir};
            const bool courante = enCours && *enCours == d;
            // A half-day to come starts later: its date after today, or today later on.
            const QTime debut = soir ? QTime(18, 0) : QTime(4, 0);
            // The starts match DemiJourneeDe's bounds. At 14:00 on a day, its morning is neither
            // current nor to come and is skipped, while its evening, starting at 18:00, is to
            // come.
            const bool avenir = d.jour > date || (d.jour == date && heure < debut);
            if (!courante && !avenir)
                continue;
            const int manquantes = etat.manquantes(d);
            if (manquantes == 0)
                continue;
            const QTime rappel = soir ? reglages.soir : reglages.matin;
            const QString aQuelle =
                courante || !reglages.actifs
                    ? QString()
                    : QStringLiteral(" (rappel à ") + rappel.toString(QStringLiteral("HH:mm")) + QLatin1Char(')');
            // A half-day under way is named by the present moment, not by its date: at 02:00 the
            // evening under way belongs to the previous date, which QuandDemiJournee would name by
            // its day.
            const QString quand =
                courante ? (soir ? QStringLiteral("Ce soir") : QStringLiteral("Ce matin")) : QuandDemiJournee(d, date);
            return quand + aQuelle + QStringLiteral(" : ") + CeQuiManque(manquantes) + QLatin1Char('.');
        }
    if (etat.complete())
        return QStringLiteral("Semaine complète : le rapport pour le médecin peut la reprendre.");
    int incompletes = 0;
    // Starts at the second day, as complete() does, since the first day stays out of the mean.
    // With day 4's morning at 1 reading and day 6's evening at none, two half-days are counted.
    for (auto it = etat.jours.begin() + 1; it != etat.jours.end(); ++it)
        incompletes += (it->matin < MesuresParDemiJournee) + (it->soir < MesuresParDemiJournee);
    return QStringLiteral("Semaine terminée : ") +
           Pluriel(incompletes, QStringLiteral("demi-journée n'a pas ses"),
                   QStringLiteral("demi-journées n'ont pas leurs")) +
           QStringLiteral(" 2 mesures.");
}

QString TexteMoyenneSemaine(const Protocole& p) { return TexteMoyenneSemaine(MoyenneSemaine{p, {}}); }

QString TexteMoyenneSemaine(const MoyenneSemaine& moyenne)
{
    const Protocole& p = moyenne.protocole;
    const bool change = !moyenne.depuisChangement.isEmpty();
    const QString depuis = QStringLiteral("Depuis le changement de traitement du ") + moyenne.depuisChangement;
    if (p.mesuresRetenues == 0)
        return change ? depuis + QStringLiteral(", pas encore de moyenne : elle commence après son premier jour "
                                                "mesuré matin et soir, qui n'y entre pas.")
                      : QStringLiteral("Pas encore de moyenne : elle commence après un premier jour mesuré matin et "
                                       "soir, qui n'y entre pas.");
    // Gives the maximum mean, then the minimum mean, with the count of readings kept, as in "132,4
    // / 81,0 mmHg sur 8 mesures".
    QString texte = (change ? depuis + QStringLiteral(", moyenne sans son premier jour : ")
                            : QStringLiteral("Moyenne sans le premier jour : ")) +
                    TexteDixiemes(p.maxima.moyenneDixiemes()) + QStringLiteral(" / ") +
                    TexteDixiemes(p.minima.moyenneDixiemes()) + QStringLiteral(" mmHg sur ") +
                    Pluriel(p.mesuresRetenues, QStringLiteral("mesure"), QStringLiteral("mesures"));
    if (p.respecte())
        return texte + QStringLiteral(" (protocole respecté).");
    return texte + QStringLiteral(" (le protocole en demande au moins ") + QString::number(ProtocoleMesuresMin) +
           QStringLiteral(" sur ") + QString::number(ProtocoleJoursMin) + QStringLiteral(" jours matin et soir).");
}

std::optional<std::pair<QDate, QDate>> SemaineAProposer(const ReglagesRappels& reglages, const EtatSemaine& etat,
                                                        const QDate& aujourdhui)
{
    if (!reglages.debutSemaine.isValid())
        return std::nullopt;
    // The visit counts from its own day on, so on the visit's date the week is proposed even when
    // incomplete.
    const bool visiteVenue = reglages.visite.isValid() && aujourdhui >= reglages.visite;
    if (!etat.complete() && !visiteVenue)
        return std::nullopt;
    return std::pair{reglages.debutSemaine, reglages.debutSemaine.addDays(JoursSemaine - 1)};
}

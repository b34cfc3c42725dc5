/*
 * Places the week of measurements on the calendar: readings are sorted into morning and evening
 * half-days, counted per day, and compared with the reminder times. DemiJournees lists the week's
 * half-days in time order. RappelDu, ProchainRappel and RetourRappel walk that list with date and
 * time pairs compared by Avant, using Heure for when a reminder falls and Fin for when its
 * half-day closes.
 */
#include "reminders/core/PlanRappels.h"

#include <algorithm>

namespace {
const QTime DebutMatin(4, 0);
const QTime FinMatin(12, 0);
const QTime DebutSoir(18, 0);

// The wall time at which a half-day's reminder falls, as a date and a time.
std::pair<QDate, QTime> Heure(const DemiJournee& d, const ReglagesRappels& r)
{
    const QTime heure = d.soir ? r.soir : r.matin;
    // An evening reminder set after midnight falls on the next date.
    if (d.soir && heure < DebutMatin)
        return {d.jour.addDays(1), heure};
    return {d.jour, heure};
}

bool Avant(const std::pair<QDate, QTime>& a, const std::pair<QDate, QTime>& b)
{
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

// The end of a half-day, exclusive: noon, or 04:00 of the next date.
std::pair<QDate, QTime> Fin(const DemiJournee& d)
{
    return d.soir ? std::pair{d.jour.addDays(1), DebutMatin} : std::pair{d.jour, FinMatin};
}

std::vector<DemiJournee> DemiJournees(const ReglagesRappels& r)
{
    std::vector<DemiJournee> tout;
    if (!r.debutSemaine.isValid())
        return tout;
    for (int j = 0; j < JoursSemaine; ++j)
        for (const bool soir : {false, true})
            tout.push_back({r.debutSemaine.addDays(j), soir});
    return tout;
}
} // namespace

std::optional<DemiJournee> DemiJourneeDe(const QDate& date, const QTime& heure)
{
    if (!date.isValid() || !heure.isValid())
        return std::nullopt;
    // A time before 04:00 belongs to the previous date's evening; from 12:00 to 17:59 there is no
    // half-day.
    if (heure < DebutMatin)
        return DemiJournee{date.addDays(-1), true};
    if (heure < FinMatin)
        return DemiJournee{date, false};
    if (heure >= DebutSoir)
        return DemiJournee{date, true};
    return std::nullopt;
}

bool EtatSemaine::complete() const
{
    if (jours.size() != JoursSemaine)
        return false;
    // The first day is skipped, as it does not enter the mean. A week that is not set has no days,
    // so it is never complete.
    return std::all_of(jours.begin() + 1, jours.end(), [](const Jour& j) {
        return j.matin >= MesuresParDemiJournee && j.soir >= MesuresParDemiJournee;
    });
}

int EtatSemaine::manquantes(const DemiJournee& d) const
{
    for (const Jour& j : jours)
        if (j.date == d.jour)
            return std::max(0, MesuresParDemiJournee - (d.soir ? j.soir : j.matin));
    return 0;
}

EtatSemaine EtatDeLaSemaine(const ReglagesRappels& reglages, const std::vector<MesureSemaine>& mesures)
{
    EtatSemaine etat;
    if (!reglages.debutSemaine.isValid())
        return etat;
    for (int j = 0; j < JoursSemaine; ++j)
        etat.jours.push_back({reglages.debutSemaine.addDays(j)});
    for (const MesureSemaine& m : mesures) {
        if (!m.deuxPressions)
            continue;
        const std::optional<DemiJournee> d = DemiJourneeDe(m.date, m.heure);
        if (!d)
            continue;
        // Readings are counted by the half-day's date, so a 01:00 reading on the day after the
        // last day goes to the last evening.
        const qint64 rang = reglages.debutSemaine.daysTo(d->jour);
        if (rang < 0 || rang >= JoursSemaine)
            continue;
        EtatSemaine::Jour& jour = etat.jours[static_cast<size_t>(rang)];
        ++(d->soir ? jour.soir : jour.matin);
    }
    return etat;
}

std::optional<DemiJournee> RappelDu(const QDate& date, const QTime& heure, const ReglagesRappels& reglages,
                                    const EtatSemaine& etat, const std::vector<DemiJournee>& donnes)
{
    if (!reglages.actifs)
        return std::nullopt;
    const std::pair maintenant{date, heure};
    for (const DemiJournee& d : DemiJournees(reglages)) {
        // A half-day is due once its reminder time has come and until its end. The first due
        // half-day still short of readings and not already in donnes is returned.
        if (Avant(maintenant, Heure(d, reglages)) || !Avant(maintenant, Fin(d)))
            continue;
        if (etat.manquantes(d) == 0 || std::find(donnes.begin(), donnes.end(), d) != donnes.end())
            continue;
        return d;
    }
    return std::nullopt;
}

std::optional<std::pair<QDate, QTime>> ProchainRappel(const QDate& date, const QTime& heure,
                                                      const ReglagesRappels& reglages, const EtatSemaine& etat)
{
    if (!reglages.actifs)
        return std::nullopt;
    const std::pair maintenant{date, heure};
    for (const DemiJournee& d : DemiJournees(reglages)) {
        const std::pair quand = Heure(d, reglages);
        // Only a reminder strictly after now counts, and donnes plays no part here.
        if (Avant(maintenant, quand) && etat.manquantes(d) > 0)
            return quand;
    }
    return std::nullopt;
}

QDateTime RetourRappel(const QDateTime& maintenant, const DemiJournee& d, int minutes)
{
    const QDateTime voulu = maintenant.addSecs(qint64(minutes) * 60);
    const std::pair fin = Fin(d);
    // Built in the same time spec as maintenant so that the comparisons below line up.
    const QDateTime finDemiJournee(fin.first, fin.second, maintenant.timeSpec());
    const QDateTime auPlusTard = finDemiJournee.addSecs(-qint64(AvantFinMinutes) * 60);
    // There are three cases: the wanted time if it is no later than AvantFinMinutes before the
    // end; else that latest time if it is still ahead; else halfway to the end. For example, 300
    // seconds before the end and already past the latest time, it gives now plus 150 seconds. Once
    // past the end, it gives now itself.
    if (voulu <= auPlusTard)
        return voulu;
    if (maintenant < auPlusTard)
        return auPlusTard;
    return maintenant.addSecs(std::max<qint64>(0, maintenant.secsTo(finDemiJournee)) / 2);
}

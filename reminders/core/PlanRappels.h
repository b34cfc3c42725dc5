#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>
#include <vector>

// The home protocol's week (7 days; every morning and every evening two readings;
// the first day left out of the mean) and its reminders. Everything here reads the
// wall clock as dates and times of day, never as a count of seconds: a laptop
// suspended over a reminder's time, or a change of daylight-saving time, neither
// shifts a reminder nor gives it twice.

struct ReglagesRappels {
    QTime matin = QTime(7, 0);
    QTime soir = QTime(19, 0);
    bool actifs = true;
    QDate debutSemaine;   // the week's first day; invalid when no week is under way
    QDate visite;         // the doctor's visit, when given
    bool session = false; // the program starts, hidden, with the user's session
    bool operator==(const ReglagesRappels&) const = default;
};

// A half-day of measurement: a morning (04:00 to 11:59) or an evening (18:00 to
// 03:59 of the next date), named by its day.
struct DemiJournee {
    QDate jour;
    bool soir = false;
    bool operator==(const DemiJournee&) const = default;
};

inline constexpr int JoursSemaine = 7;
inline constexpr int MesuresParDemiJournee = 2;

// The half-day a reading taken at this wall time belongs to; none in the afternoon.
std::optional<DemiJournee> DemiJourneeDe(const QDate& date, const QTime& heure);

struct EtatSemaine {
    struct Jour {
        QDate date;
        int matin = 0; // readings of the morning, with both pressures
        int soir = 0;
    };
    std::vector<Jour> jours; // the week's 7 days from its first; empty without a week
    // Every half-day from the second day on holds its two readings.
    bool complete() const;
    int manquantes(const DemiJournee& d) const; // readings still to take that half-day
};

// A reading as the companion counts it: its wall date and time, and whether it holds
// both pressures.
struct MesureSemaine {
    QDate date;
    QTime heure;
    bool deuxPressions = true;
};

EtatSemaine EtatDeLaSemaine(const ReglagesRappels& reglages, const std::vector<MesureSemaine>& mesures);

// The reminder due at the wall time (`date`, `heure`): the half-day of the week
// whose reminder time has come, that is not over yet, and that lacks readings,
// unless that reminder was given already (`donnes`). Nothing when reminders are off.
std::optional<DemiJournee> RappelDu(const QDate& date, const QTime& heure, const ReglagesRappels& reglages,
                                    const EtatSemaine& etat, const std::vector<DemiJournee>& donnes);

// When a reminder of half-day `d` put off at `maintenant` by `minutes` comes back:
// that much later, unless the half-day ends before then or soon after (the evening at
// 04:00): then `AvantFinMinutes` before its end, time enough for the rest and the two
// readings to count for it; halfway to the end when even that has passed.
inline constexpr int AvantFinMinutes = 10;
QDateTime RetourRappel(const QDateTime& maintenant, const DemiJournee& d, int minutes);

// The next wall date and time a reminder may fall due after (`date`, `heure`), for
// a timer; the caller asks RappelDu again when it fires.
std::optional<std::pair<QDate, QTime>> ProchainRappel(const QDate& date, const QTime& heure,
                                                      const ReglagesRappels& reglages, const EtatSemaine& etat);

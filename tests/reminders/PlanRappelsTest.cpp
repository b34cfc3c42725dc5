// The protocol week's reminders as pure functions of the wall time, the settings and
// the journal's readings.
#include "reminders/core/PlanRappels.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {
// A week started on Monday 08/06/2026, reminders at 07:00 and 19:00.
ReglagesRappels Semaine()
{
    ReglagesRappels r;
    r.debutSemaine = QDate(2026, 6, 8);
    return r;
}

std::vector<MesureSemaine> DeuxFois(const QDate& date, const QTime& heure)
{
    return {{date, heure}, {date, heure.addSecs(60)}};
}

std::string Texte(const std::optional<DemiJournee>& d)
{
    if (!d)
        return "aucun";
    return d->jour.toString(QStringLiteral("dd/MM")).toStdString() + (d->soir ? " soir" : " matin");
}
} // namespace

TEST(PlanRappels, ReadingsCountForTheirHalfDayTheEveningRunningPastMidnight)
{
    const ReglagesRappels r = Semaine();
    std::vector<MesureSemaine> mesures = DeuxFois(QDate(2026, 6, 8), QTime(7, 5));
    // Two evening readings of the 8th, one just after midnight.
    mesures.push_back({QDate(2026, 6, 8), QTime(23, 50)});
    mesures.push_back({QDate(2026, 6, 9), QTime(0, 10)});
    // An afternoon reading, one without both pressures, one outside the week: none count.
    mesures.push_back({QDate(2026, 6, 9), QTime(14, 0)});
    mesures.push_back({QDate(2026, 6, 9), QTime(7, 0), false});
    mesures.push_back({QDate(2026, 6, 20), QTime(7, 0)});
    const EtatSemaine e = EtatDeLaSemaine(r, mesures);
    ASSERT_EQ(e.jours.size(), 7u);
    EXPECT_EQ(e.jours[0].matin, 2);
    EXPECT_EQ(e.jours[0].soir, 2);
    EXPECT_EQ(e.jours[1].matin, 0);
    EXPECT_EQ(e.manquantes({QDate(2026, 6, 9), false}), 2);
    EXPECT_FALSE(e.complete());
    // The first day is left out: a week complete from its second day on is complete.
    std::vector<MesureSemaine> toutes;
    for (int j = 1; j < JoursSemaine; ++j) {
        for (const MesureSemaine& m : DeuxFois(r.debutSemaine.addDays(j), QTime(7, 0)))
            toutes.push_back(m);
        for (const MesureSemaine& m : DeuxFois(r.debutSemaine.addDays(j), QTime(21, 0)))
            toutes.push_back(m);
    }
    EXPECT_TRUE(EtatDeLaSemaine(r, toutes).complete());
}

TEST(PlanRappels, TheReminderDueAtEachMomentOfTheDay)
{
    const ReglagesRappels r = Semaine();
    const EtatSemaine vide = EtatDeLaSemaine(r, {});
    const EtatSemaine matinFait = EtatDeLaSemaine(r, DeuxFois(QDate(2026, 6, 9), QTime(6, 50)));
    const struct {
        QDate date;
        QTime heure;
        const EtatSemaine& etat;
        std::vector<DemiJournee> donnes;
        const char* attendu;
    } cas[] = {
        {QDate(2026, 6, 9), QTime(6, 59), vide, {}, "aucun"},                          // not yet
        {QDate(2026, 6, 9), QTime(7, 0), vide, {}, "09/06 matin"},                     // on time
        {QDate(2026, 6, 9), QTime(10, 30), vide, {}, "09/06 matin"},                   // woken from a suspend
        {QDate(2026, 6, 9), QTime(12, 0), vide, {}, "aucun"},                          // the morning is over
        {QDate(2026, 6, 9), QTime(7, 0), matinFait, {}, "aucun"},                      // typed just before
        {QDate(2026, 6, 9), QTime(7, 0), vide, {{QDate(2026, 6, 9), false}}, "aucun"}, // given already
        {QDate(2026, 6, 9), QTime(19, 0), vide, {}, "09/06 soir"},
        {QDate(2026, 6, 10), QTime(2, 0), vide, {}, "09/06 soir"}, // the evening runs past midnight
        {QDate(2026, 6, 10), QTime(4, 0), vide, {}, "aucun"},
        {QDate(2026, 6, 7), QTime(19, 0), vide, {}, "aucun"}, // before the week
        {QDate(2026, 6, 15), QTime(7, 0), vide, {}, "aucun"}, // after it
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(RappelDu(c.date, c.heure, r, c.etat, c.donnes)), c.attendu)
            << c.date.toString().toStdString() << " " << c.heure.toString().toStdString();
    ReglagesRappels eteints = r;
    eteints.actifs = false;
    EXPECT_FALSE(RappelDu(QDate(2026, 6, 9), QTime(7, 0), eteints, vide, {}));
}

TEST(PlanRappels, TheNextReminderIsAWallTimeEvenAcrossAChangeOfDaylightSavingTime)
{
    // A week over the night summer time ends in Paris (25/10/2026, 03:00 -> 02:00).
    ReglagesRappels r;
    r.debutSemaine = QDate(2026, 10, 21);
    const EtatSemaine vide = EtatDeLaSemaine(r, {});
    const auto prochain = ProchainRappel(QDate(2026, 10, 24), QTime(20, 0), r, vide);
    ASSERT_TRUE(prochain);
    EXPECT_EQ(prochain->first, QDate(2026, 10, 25));
    EXPECT_EQ(prochain->second, QTime(7, 0));
    // Eleven hours of wall time, twelve of elapsed time: the timer set from the wall
    // time falls at 07:00 as the clock then reads.
    const QTimeZone paris("Europe/Paris");
    if (paris.isValid()) {
        const QDateTime depuis(QDate(2026, 10, 24), QTime(20, 0), paris);
        const QDateTime quand(prochain->first, prochain->second, paris);
        EXPECT_EQ(depuis.secsTo(quand), 12 * 3600);
    }
    // An evening reminder set after midnight falls on the next date; a week whose
    // readings are all in gives none.
    r.soir = QTime(0, 30);
    const auto soir = ProchainRappel(QDate(2026, 10, 21), QTime(12, 0), r, vide);
    ASSERT_TRUE(soir);
    EXPECT_EQ(soir->first, QDate(2026, 10, 22));
    EXPECT_EQ(soir->second, QTime(0, 30));
    EXPECT_EQ(Texte(RappelDu(QDate(2026, 10, 22), QTime(0, 45), r, vide, {})), "21/10 soir");
    EXPECT_FALSE(ProchainRappel(QDate(2026, 10, 28), QTime(20, 0), r, vide)) << "the week is over";
}

// A week started in the evening: its first morning is past, its first evening due.
// A laptop asleep for a whole day: on waking, only the half-day under way is
// reminded, once; the ones it slept through do not come in a row.
TEST(PlanRappels, AWeekStartedInTheEveningAndADaySlept)
{
    const ReglagesRappels r = Semaine();
    const EtatSemaine vide = EtatDeLaSemaine(r, {});
    EXPECT_EQ(Texte(RappelDu(QDate(2026, 6, 8), QTime(20, 30), r, vide, {})), "08/06 soir");
    const auto prochain = ProchainRappel(QDate(2026, 6, 8), QTime(20, 30), r, vide);
    ASSERT_TRUE(prochain);
    EXPECT_EQ(prochain->first, QDate(2026, 6, 9));
    EXPECT_EQ(prochain->second, QTime(7, 0));

    // Asleep from Tuesday 06:00 to Wednesday 20:10.
    std::vector<DemiJournee> donnes;
    const auto reveil = RappelDu(QDate(2026, 6, 10), QTime(20, 10), r, vide, donnes);
    EXPECT_EQ(Texte(reveil), "10/06 soir");
    donnes.push_back(*reveil);
    EXPECT_EQ(Texte(RappelDu(QDate(2026, 6, 10), QTime(20, 10), r, vide, donnes)), "aucun");
    EXPECT_EQ(Texte(RappelDu(QDate(2026, 6, 11), QTime(3, 59), r, vide, donnes)), "aucun");
    EXPECT_EQ(Texte(RappelDu(QDate(2026, 6, 11), QTime(7, 0), r, vide, donnes)), "11/06 matin");
}

// "Dans 15 minutes": a quarter of an hour later, unless the half-day ends first; near
// its end the reminder still comes while its readings count for it.
TEST(PlanRappels, APutOffReminderComesBackBeforeItsHalfDayEnds)
{
    struct Cas {
        QDate date;
        QTime heure;
        DemiJournee d;
        QDateTime attendu;
    };
    const QDate lundi(2026, 6, 8);
    const QDate mardi = lundi.addDays(1);
    const DemiJournee soir{lundi, true};
    const DemiJournee matin{lundi, false};
    for (const Cas& c : {
             Cas{lundi, QTime(19, 0, 5), soir, QDateTime(lundi, QTime(19, 15, 5))},
             // Past midnight, still the evening before.
             Cas{lundi, QTime(23, 55), soir, QDateTime(mardi, QTime(0, 10))},
             Cas{mardi, QTime(3, 30), soir, QDateTime(mardi, QTime(3, 45))},
             // 15 minutes would be past 04:00, when the readings count for the morning.
             Cas{mardi, QTime(3, 40), soir, QDateTime(mardi, QTime(3, 50))},
             Cas{mardi, QTime(3, 50, 5), soir, QDateTime(mardi, QTime(3, 55, 2))},
             Cas{mardi, QTime(3, 58), soir, QDateTime(mardi, QTime(3, 59))},
             Cas{lundi, QTime(7, 0), matin, QDateTime(lundi, QTime(7, 15))},
             Cas{lundi, QTime(11, 45), matin, QDateTime(lundi, QTime(11, 50))},
         }) {
        const QDateTime retour = RetourRappel(QDateTime(c.date, c.heure), c.d, 15);
        EXPECT_EQ(retour, c.attendu) << c.heure.toString().toStdString() << " -> "
                                     << retour.toString(Qt::ISODate).toStdString();
        // It comes within the half-day put off.
        EXPECT_EQ(Texte(DemiJourneeDe(retour.date(), retour.time())), Texte(c.d));
    }
}

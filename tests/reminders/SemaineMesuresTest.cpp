// The week as the journal holds it: its readings however they came in, its mean by
// the report's rules, and the line saying what comes next.
#include "reminders/core/SemaineMesures.h"
#include "journal/core/TableauMesures.h"
#include "reminders/core/GuideMesure.h"
#include "support/LigneTest.h"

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

LigneTest Mesure(const char* date, const char* heure, const char* maxima = "130", const char* minima = "80")
{
    return {.date = QLatin1String(date),
            .heure = QLatin1String(heure),
            .maxima = QLatin1String(maxima),
            .minima = QLatin1String(minima),
            .pulsation = QStringLiteral("64")};
}

// Two readings each morning and evening of the week's days from `premier` to `dernier`
// (0 is the first day), from row `ligne` on; returns the next free row.
int RemplirJours(TableauMesures& t, int ligne, int premier, int dernier, const char* maxima, const char* minima)
{
    for (int j = premier; j <= dernier; ++j) {
        const QByteArray date = QDate(2026, 6, 8).addDays(j).toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        for (const char* heure : {"07:02:00", "07:03:10", "21:15:00", "21:16:30"})
            Ecrire(t, ligne++, Mesure(date.constData(), heure, maxima, minima));
    }
    return ligne;
}
} // namespace

// Rows in any order, as an import appends them after readings typed; a reading
// after midnight closes the evening before; a pulse alone or a lone Maxima does not count.
TEST(SemaineMesures, TheJournalsReadingsTickTheirHalfDays)
{
    TableauMesures t;
    Ecrire(t, 1, Mesure("09/06/2026", "07:10:00"));
    Ecrire(t, 2, Mesure("08/06/2026", "21:00:00"));
    Ecrire(t, 3, Mesure("09/06/2026", "00:20:00"));
    Ecrire(t, 4, Mesure("09/06/2026", "07:11:05"));
    Ecrire(t, 5, Mesure("10/06/2026", "19:30:00", "131", ""));
    Ecrire(t, 6, Mesure("10/06/2026", "19:31:00", "", ""));
    Ecrire(t, 7, Mesure("20/06/2026", "07:00:00"));
    Ecrire(t, 8, Mesure("07/06/2026", "21:00:00"));
    Ecrire(t, 9, Mesure("11/06/2026", "14:00:00"));
    const EtatSemaine e = EtatDeLaSemaine(Semaine(), MesuresDeLaSemaine(t, Semaine(), QDate(2026, 6, 11)));
    ASSERT_EQ(e.jours.size(), 7u);
    EXPECT_EQ(e.jours[0].matin, 0);
    EXPECT_EQ(e.jours[0].soir, 2);
    EXPECT_EQ(e.jours[1].matin, 2);
    EXPECT_EQ(e.jours[2].soir, 0);
    EXPECT_EQ(e.jours[3].matin + e.jours[3].soir, 0);
    EXPECT_TRUE(MesuresDeLaSemaine(t, ReglagesRappels(), QDate(2026, 6, 11)).empty()) << "no week";
}

// The mean leaves the first day out, as the report's protocol does, and says whether
// the protocol is met.
TEST(SemaineMesures, TheMeanSoFarIsTheReportsProtocolMean)
{
    TableauMesures t;
    int ligne = RemplirJours(t, 1, 0, 0, "180", "110"); // the first day: left out
    ligne = RemplirJours(t, ligne, 1, 2, "130", "80");
    const Protocole deuxJours = ProtocoleDeLaSemaine(t, Semaine(), QDate(2026, 6, 10));
    EXPECT_EQ(deuxJours.mesuresRetenues, 8);
    EXPECT_EQ(TexteMoyenneSemaine(deuxJours),
              QStringLiteral("Moyenne sans le premier jour : 130,0 / 80,0 mmHg sur 8 mesures "
                             "(le protocole en demande au moins 12 sur 3 jours matin et soir)."));
    ligne = RemplirJours(t, ligne, 3, 3, "134", "85");
    // A reading of the week after, in the journal: not the week's.
    Ecrire(t, ligne, Mesure("16/06/2026", "07:00:00", "200", "120"));
    const Protocole troisJours = ProtocoleDeLaSemaine(t, Semaine(), QDate(2026, 6, 16));
    EXPECT_TRUE(troisJours.respecte());
    EXPECT_EQ(TexteMoyenneSemaine(troisJours),
              QStringLiteral("Moyenne sans le premier jour : 131,3 / 81,7 mmHg sur 12 mesures (protocole respecté)."));

    TableauMesures premierJour;
    RemplirJours(premierJour, 1, 0, 0, "180", "110");
    EXPECT_EQ(
        TexteMoyenneSemaine(ProtocoleDeLaSemaine(premierJour, Semaine(), QDate(2026, 6, 8))),
        QStringLiteral(
            "Pas encore de moyenne : elle commence après un premier jour mesuré matin et soir, qui n'y entre pas."));
}

TEST(SemaineMesures, WhatComesNextAtEachMomentOfTheWeek)
{
    const ReglagesRappels r = Semaine();
    const EtatSemaine vide = EtatDeLaSemaine(r, {});
    const EtatSemaine unMatin = EtatDeLaSemaine(r, {{QDate(2026, 6, 9), QTime(7, 5)}});
    std::vector<MesureSemaine> toutes;
    for (int j = 0; j < JoursSemaine; ++j)
        for (const QTime& h : {QTime(7, 0), QTime(7, 1), QTime(21, 0), QTime(21, 1)})
            toutes.push_back({r.debutSemaine.addDays(j), h});
    const EtatSemaine complete = EtatDeLaSemaine(r, toutes);
    ReglagesRappels eteints = r;
    eteints.actifs = false;
    const struct {
        QDate date;
        QTime heure;
        const ReglagesRappels& reglages;
        const EtatSemaine& etat;
        const char* attendu;
    } cas[] = {
        {QDate(2026, 6, 9), QTime(7, 30), r, vide, "Ce matin : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 9), QTime(7, 30), r, unMatin, "Ce matin : encore 1 mesure."},
        {QDate(2026, 6, 9), QTime(13, 0), r, vide, "Ce soir (rappel à 19:00) : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 9), QTime(13, 0), eteints, vide, "Ce soir : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 9), QTime(23, 0), r, vide, "Ce soir : 2 mesures à une minute d'intervalle."},
        // After midnight the evening goes on until 04:00: it is still "ce soir".
        {QDate(2026, 6, 10), QTime(1, 0), r, vide, "Ce soir : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 10), QTime(4, 0), r, vide, "Ce matin : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 7), QTime(20, 0), r, vide,
         "Demain matin (rappel à 07:00) : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 5), QTime(20, 0), r, vide,
         "Lundi 08/06 au matin (rappel à 07:00) : 2 mesures à une minute d'intervalle."},
        {QDate(2026, 6, 15), QTime(8, 0), r, vide, "Semaine terminée : 12 demi-journées n'ont pas leurs 2 mesures."},
        {QDate(2026, 6, 11), QTime(8, 0), r, complete,
         "Semaine complète : le rapport pour le médecin peut la reprendre."},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteProchaineEtape(c.date, c.heure, c.reglages, c.etat), QString::fromUtf8(c.attendu))
            << c.date.toString().toStdString() << " " << c.heure.toString().toStdString();
    EXPECT_TRUE(TexteProchaineEtape(QDate(2026, 6, 9), QTime(7, 0), ReglagesRappels(), EtatSemaine())
                    .startsWith(QStringLiteral("Aucune semaine de mesures en cours")));
}

// The report proposes the week once it is complete or the visit has come.
TEST(SemaineMesures, TheReportProposesTheWeekWhenCompleteOrOnTheVisitsDay)
{
    ReglagesRappels r = Semaine();
    std::vector<MesureSemaine> toutes;
    for (int j = 1; j < JoursSemaine; ++j)
        for (const QTime& h : {QTime(7, 0), QTime(7, 1), QTime(21, 0), QTime(21, 1)})
            toutes.push_back({r.debutSemaine.addDays(j), h});
    const EtatSemaine complete = EtatDeLaSemaine(r, toutes);
    toutes.pop_back();
    const EtatSemaine presque = EtatDeLaSemaine(r, toutes);
    const std::pair semaine{QDate(2026, 6, 8), QDate(2026, 6, 14)};
    EXPECT_EQ(SemaineAProposer(r, complete, QDate(2026, 6, 14)), semaine);
    EXPECT_EQ(SemaineAProposer(r, presque, QDate(2026, 6, 20)), std::nullopt) << "no visit given";
    r.visite = QDate(2026, 6, 15);
    EXPECT_EQ(SemaineAProposer(r, presque, QDate(2026, 6, 14)), std::nullopt) << "the day before the visit";
    EXPECT_EQ(SemaineAProposer(r, presque, QDate(2026, 6, 15)), semaine);
    EXPECT_EQ(SemaineAProposer(ReglagesRappels(), EtatSemaine(), QDate(2026, 6, 15)), std::nullopt);
}

// Measuring well: 5 minutes of rest, the first reading, one minute, the second; the
// countdowns skippable, the readings as the journal holds them whenever they come.
TEST(GuideMesure, StepsFollowTheClockAndTheReadings)
{
    const QDateTime t0(QDate(2026, 6, 9), QTime(7, 0));
    const auto a = [&t0](int secondes) { return t0.addSecs(secondes); };
    GuideMesure g(t0, 0);
    EXPECT_EQ(g.texte(a(0)), QStringLiteral("Repos : encore 5:00"));
    EXPECT_EQ(g.texte(a(28)), QStringLiteral("Repos : encore 4:32"));
    EXPECT_EQ(g.texte(a(300)), QStringLiteral("Première mesure : maintenant"));
    g.mesures(1, a(330));
    EXPECT_EQ(g.texte(a(331)), QStringLiteral("Deuxième mesure dans 0:59"));
    EXPECT_EQ(g.texte(a(390)), QStringLiteral("Deuxième mesure : maintenant"));
    g.mesures(2, a(395));
    EXPECT_EQ(g.etape(a(395)), GuideMesure::Etape::Fini);
    EXPECT_EQ(g.texte(a(395)), QStringLiteral("Les 2 mesures sont faites."));

    // Skipped: the rest, then the minute.
    GuideMesure vite(t0, 0);
    vite.passer();
    EXPECT_EQ(vite.etape(a(1)), GuideMesure::Etape::Premiere);
    vite.mesures(1, a(2));
    EXPECT_EQ(vite.etape(a(3)), GuideMesure::Etape::Intervalle);
    vite.passer();
    EXPECT_EQ(vite.etape(a(3)), GuideMesure::Etape::Seconde);

    // A reading typed during the rest ends it; one taken before the start leaves the second now.
    GuideMesure presse(t0, 0);
    presse.mesures(1, a(60));
    EXPECT_EQ(presse.texte(a(61)), QStringLiteral("Deuxième mesure dans 0:59"));
    EXPECT_EQ(GuideMesure(t0, 1).etape(t0), GuideMesure::Etape::Seconde);
    EXPECT_EQ(GuideMesure(t0, 2).etape(t0), GuideMesure::Etape::Fini);
    // Over the night summer time begins in Paris (02:00 -> 03:00) the countdown is in real seconds.
    const QTimeZone paris("Europe/Paris");
    if (paris.isValid()) {
        const QDateTime avantChangement(QDate(2026, 3, 29), QTime(1, 58), paris);
        GuideMesure nuit(avantChangement, 0);
        EXPECT_EQ(nuit.restantes(QDateTime(QDate(2026, 3, 29), QTime(3, 0), paris)), 180);
    }
}

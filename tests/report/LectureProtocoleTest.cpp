// The protocol of the report read by a physician: weeks of home readings with days
// missed in the middle or at the start, readings every third day, a first day of
// measuring lower or higher than the rest, a period cut out of a long journal, too few
// readings; what the verdict box then rests on and says.

#include "RenduPdf.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/LigneTest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QDate Lundi(2026, 3, 2);
const QDateTime Etabli(QDate(2026, 4, 1), QTime(10, 0));

struct Journal {
    TableauMesures t;
    int ligne = 1;

    void mesure(const QDate& jour, const char* heure, int maxi, int mini, const QStringList& produits = {})
    {
        Ecrire(t, ligne++,
               {.date = jour.toString(QStringLiteral("dd/MM/yyyy")),
                .heure = QString::fromLatin1(heure),
                .maxima = QString::number(maxi),
                .minima = QString::number(mini),
                .pulsation = "68",
                .produits = produits});
    }
    // The day `d` after Monday `Lundi`: two readings in the morning and two in the evening.
    void jour(int d, int maxi, int mini)
    {
        for (const char* h : {"07:00:00", "07:02:00", "21:30:00", "21:32:00"})
            mesure(Lundi.addDays(d), h, maxi, mini);
    }
    // Every row of the journal.
    ContenuRapport rapport(const QDateTime& etabli = Etabli) const
    {
        PeriodeRapport p;
        p.lgDeb = 1;
        p.lgFin = ligne - 1;
        return PreparerRapport(t, p, etabli, QStringLiteral("Essai.dat"));
    }
    // The days from `du` to `au`, as the report's dialog asks for them.
    ContenuRapport rapport(const QDate& du, const QDate& au, const QDateTime& etabli = Etabli) const
    {
        return PreparerRapport(t, PeriodeDates(t, du, au), etabli, QStringLiteral("Essai.dat"));
    }
};

QString TexteRapport(const ContenuRapport& contenu)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
    if (!EcrireRapportPdf(pdf, contenu, AccesFichiers::disque()))
        return QStringLiteral("(non écrit)");
    return TexteSuiviPdf(pdf);
}

std::string Lu(const StatistiquesRapport& s)
{
    return (TexteVerdict(s) + QStringLiteral(" | ") + TexteReserves(s)).toStdString();
}

#define CONTIENT(texte, attendu) EXPECT_TRUE((texte).contains(attendu)) << (texte).toStdString()
#define NE_CONTIENT_PAS(texte, attendu) EXPECT_FALSE((texte).contains(attendu)) << (texte).toStdString()
} // namespace

// A week begun on Monday at 160/100 (the first day of measuring runs higher), the next
// days measured at 130/80: whatever days the patient missed, a physician reads 130/80
// under the threshold, the first day never in the mean. Two days without readings
// leave the week a protocol; three, or a day measured every third day, do not, and the
// verdict, indicative, still leaves that first day out.
TEST(LectureProtocole, DaysMissedInAProtocolWeek)
{
    const struct {
        const char* cas;
        std::vector<int> jours; // after Monday
        bool respecte;
        int premier; // the protocol's series as printed, its first day and its last, after Monday
        int dernier;
        int retenues;       // in the protocol's mean
        int paires;         // the verdict's, the first day's included on the protocol
        bool premierEcarte; // left out by the verdict without the protocol
    } cas[] = {
        {"two days missed in the middle", {0, 1, 2, 5, 6}, true, 0, 6, 16, 20, false},
        {"two days missed after the first", {0, 3, 4, 5, 6}, true, 0, 6, 16, 20, false},
        {"one day missed after the first", {0, 2, 3, 4, 5, 6}, true, 0, 6, 20, 24, false},
        {"three days missed in the middle", {0, 1, 2, 6, 7, 8}, false, 6, 8, 8, 20, true},
        {"a day measured every third day", {0, 3, 6, 9, 12, 15, 18}, false, 12, 18, 8, 24, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        Journal j;
        for (const int d : k.jours)
            j.jour(d, d == 0 ? 160 : 130, d == 0 ? 100 : 80);
        const ContenuRapport c = j.rapport();
        const Jugement& g = c.statistiques.jugement;
        EXPECT_EQ(g.protocole.respecte(), k.respecte) << Lu(c.statistiques);
        EXPECT_EQ(g.surProtocole, k.respecte);
        EXPECT_EQ(g.protocole.premierJour, Lundi.addDays(k.premier));
        EXPECT_EQ(g.protocole.dernierJour, Lundi.addDays(k.dernier));
        EXPECT_EQ(g.protocole.mesuresRetenues, k.retenues);
        EXPECT_EQ(g.nbPaires, k.paires);
        EXPECT_EQ(g.premierJourEcarte.has_value(), k.premierEcarte);
        EXPECT_EQ(g.moyenneMaxima, 1300) << Lu(c.statistiques);
        EXPECT_EQ(g.moyenneMinima, 800);
        EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
        if (!OutilsPopplerPresents())
            continue;
        const QString texte = TexteRapport(c);
        CONTIENT(texte, QStringLiteral("130,0 / 80,0 mmHg"));
        CONTIENT(texte, QStringLiteral("n'évoquent pas d'hypertension"));
        if (k.respecte) {
            CONTIENT(texte, QStringLiteral("Protocole du 02/03/2026 au 08/03/2026"));
            NE_CONTIENT_PAS(texte, QStringLiteral("Verdict indicatif"));
        } else {
            CONTIENT(texte, QStringLiteral("Premier jour de mesure (02/03/2026) écarté, comme le veut le protocole."));
        }
    }
}

// Without the protocol, the first day of measuring is left out of the verdict as the
// protocol leaves it out, whichever way it goes, when 12 readings over 3 days remain.
TEST(LectureProtocole, WithoutTheProtocolTheFirstDayOfMeasuring)
{
    const auto matins = [](Journal& j, int jours, int parJour, int maxi, int mini) {
        const char* heures[] = {"07:00:00", "07:02:00", "07:04:00"};
        for (int d = 1; d <= jours; ++d)
            for (int k = 0; k < parJour; ++k)
                j.mesure(Lundi.addDays(d), heures[k], maxi, mini);
    };
    // Lower than the rest: left out, the mean rises over the threshold (with it, 133,8).
    Journal plusBas;
    plusBas.jour(0, 124, 78);
    matins(plusBas, 4, 3, 137, 84);
    // A single morning reading, higher: still the first day (with it, 135,8).
    Journal unMatin;
    unMatin.mesure(Lundi, "07:00:00", 170, 100);
    for (int d = 1; d <= 4; ++d)
        for (const char* h : {"07:00:00", "07:02:00", "21:04:00"})
            unMatin.mesure(Lundi.addDays(d), h, 133, 83);
    // Begun one evening, closed after midnight: the reading at 00:30 is of that first day.
    Journal soir;
    soir.mesure(Lundi, "21:00:00", 165, 100);
    soir.mesure(Lundi.addDays(1), "00:30:00", 165, 100);
    matins(soir, 4, 3, 130, 80);
    // Too few left without it: 8 readings; or 12 but over 2 days.
    Journal peu;
    peu.jour(0, 160, 100);
    matins(peu, 4, 2, 130, 80);
    Journal deuxJours;
    deuxJours.jour(0, 160, 100);
    for (int d = 1; d <= 2; ++d)
        for (const char* h : {"07:00:00", "07:02:00", "07:04:00", "21:00:00", "21:02:00", "21:04:00"})
            deuxJours.mesure(Lundi.addDays(d), h, 130, 80);

    const struct {
        const char* cas;
        const Journal& journal;
        bool ecarte;
        int paires;
        int maxima;
        VerdictDomicile verdict;
    } cas[] = {
        {"first day lower", plusBas, true, 12, 1370, VerdictDomicile::AuDessusSeuil},
        {"first day a single morning", unMatin, true, 12, 1330, VerdictDomicile::SousSeuil},
        {"begun one evening", soir, true, 12, 1300, VerdictDomicile::SousSeuil},
        {"8 readings without it", peu, false, 12, 1400, VerdictDomicile::AuDessusSeuil},
        {"2 days without it", deuxJours, false, 16, 1375, VerdictDomicile::AuDessusSeuil},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        const ContenuRapport c = k.journal.rapport();
        const Jugement& g = c.statistiques.jugement;
        EXPECT_FALSE(g.protocole.respecte());
        EXPECT_EQ(g.premierJourEcarte, k.ecarte ? std::optional<QDate>(Lundi) : std::nullopt) << Lu(c.statistiques);
        EXPECT_EQ(g.nbPaires, k.paires);
        EXPECT_EQ(g.moyenneMaxima, k.maxima) << Lu(c.statistiques);
        EXPECT_EQ(g.verdict, k.verdict);
        EXPECT_FALSE(g.tropPeu());
        EXPECT_EQ(TexteReserves(c.statistiques).contains(QStringLiteral("Premier jour de mesure (02/03/2026) écarté")),
                  k.ecarte)
            << Lu(c.statistiques);
    }
}

// A period cut out of months of morning readings: its first day is a day like the
// others, not a first day of measuring. Leaving it out (a lower day here) would turn
// the verdict over the threshold, and the page would say the patient began that day.
// After a pause of three days without readings, as a protocol series counts them, the
// period does begin the measurements again; rows of older readings imported below the
// period's are before it all the same.
TEST(LectureProtocole, APeriodCutOutOfALongJournalDoesNotBeginTheMeasurements)
{
    // Two morning readings a day for four months, the days of the pause aside.
    const auto remplir = [](Journal& j, int pause) {
        for (int d = -120; d < 7; ++d)
            if (d >= 0 || d < -pause)
                for (const char* h : {"07:00:00", "07:02:00"})
                    j.mesure(Lundi.addDays(d), h, d == 0 ? 120 : 135, d == 0 ? 76 : 84);
    };
    Journal suivi;
    remplir(suivi, 0);
    Journal deuxJours;
    remplir(deuxJours, 2);
    Journal troisJours;
    remplir(troisJours, 3);
    Journal importes; // the week typed, the weeks before imported from the cuff afterwards
    for (int d = 0; d < 7; ++d)
        for (const char* h : {"07:00:00", "07:02:00"})
            importes.mesure(Lundi.addDays(d), h, d == 0 ? 120 : 135, d == 0 ? 76 : 84);
    for (int d = -30; d < 0; ++d)
        for (const char* h : {"07:00:00", "07:02:00"})
            importes.mesure(Lundi.addDays(d), h, 135, 84);
    PeriodeRapport semaineTapee;
    semaineTapee.lgDeb = 1;
    semaineTapee.lgFin = 14;

    const QDate dimanche = Lundi.addDays(6);
    const struct {
        const char* cas;
        ContenuRapport contenu;
        bool debut;
    } cas[] = {
        {"the week, by dates", suivi.rapport(Lundi, dimanche), false},
        {"after two days without readings", deuxJours.rapport(Lundi, dimanche), false},
        {"after three days without readings", troisJours.rapport(Lundi, dimanche), true},
        {"older readings imported below",
         PreparerRapport(importes.t, semaineTapee, Etabli, QStringLiteral("Essai.dat")), false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        const Jugement& g = k.contenu.statistiques.jugement;
        EXPECT_EQ(g.premierJourEcarte.has_value(), k.debut) << Lu(k.contenu.statistiques);
        EXPECT_EQ(g.nbPaires, k.debut ? 12 : 14);
        EXPECT_EQ(g.moyenneMaxima, k.debut ? 1350 : 1329) << Lu(k.contenu.statistiques);
        EXPECT_EQ(g.verdict, k.debut ? VerdictDomicile::AuDessusSeuil : VerdictDomicile::SousSeuil);
    }

    // The dialog's default, the 186 rows ending at the last: they begin in the middle of
    // the patient's measurements.
    const ContenuRapport fenetre =
        PreparerRapport(suivi.t, PeriodeFenetre(suivi.ligne - 1), Etabli, QStringLiteral("Essai.dat"));
    ASSERT_TRUE(fenetre.statistiques.premiereDate);
    EXPECT_GT(*fenetre.statistiques.premiereDate, Lundi.addDays(-120));
    EXPECT_FALSE(fenetre.statistiques.jugement.premierJourEcarte) << Lu(fenetre.statistiques);
    if (!OutilsPopplerPresents())
        return;
    const QString texte = TexteRapport(cas[0].contenu);
    CONTIENT(texte, QStringLiteral("n'évoquent pas d'hypertension"));
    NE_CONTIENT_PAS(texte, QStringLiteral("Premier jour de mesure"));
}

// A casual day two days before a short protocol: the protocol's first day left out is
// its first measured day, never a day without readings, so that the day that runs high
// stays out of the mean.
TEST(LectureProtocole, TheFirstDayLeftOutIsADayOfMeasurement)
{
    Journal j;
    j.mesure(Lundi, "07:00:00", 128, 80);
    j.mesure(Lundi, "21:00:00", 128, 80);
    for (int d = 3; d <= 8; ++d)
        j.jour(d, d == 3 ? 160 : 130, d == 3 ? 100 : 80);
    const Jugement& g = j.rapport().statistiques.jugement;
    EXPECT_TRUE(g.surProtocole);
    EXPECT_EQ(g.protocole.premierJour, Lundi.addDays(3));
    EXPECT_EQ(g.protocole.mesuresRetenues, 20);
    EXPECT_EQ(g.moyenneMaxima, 1300);
    EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
}

// A week measured in full, then a morning and an evening reading every two or three days:
// the week is a protocol of its own, older than the last readings, which then make the
// (indicative) verdict; the sparse days do not dilute the week into a series that fails.
TEST(LectureProtocole, AFullWeekThenSparseDaysIsAnOlderProtocol)
{
    Journal j;
    for (int d = 0; d < 7; ++d)
        j.jour(d, 150, 95);
    for (const int jour : {11, 13, 16, 18, 20, 23, 25, 27}) {
        j.mesure(QDate(2026, 3, jour), "07:00:00", 128, 78);
        j.mesure(QDate(2026, 3, jour), "21:00:00", 128, 78);
    }
    const Jugement& g = j.rapport(QDateTime(QDate(2026, 3, 28), QTime(9, 0))).statistiques.jugement;
    EXPECT_TRUE(g.protocole.respecte());
    EXPECT_TRUE(g.protocoleAncien);
    EXPECT_EQ(g.protocole.premierJour, Lundi);
    EXPECT_EQ(g.protocole.dernierJour, Lundi.addDays(6));
    EXPECT_EQ(g.moyenneMaxima, 1280);
    EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
}

// Journals as patients keep them around a protocol week: evenings measured only some
// days, a week of mornings only after the protocol, two protocol weeks a fortnight
// apart with a change of treatment between them, a protocol begun on a Sunday evening
// and closed after midnight, a day of four readings among days of two. What the
// verdict rests on, and what it says.
TEST(LectureProtocole, JournalsAroundAProtocolWeek)
{
    const QDate dimanche = Lundi.addDays(-1);
    const QStringList ramipril{QStringLiteral("Ramipril 5 mg")};
    const QStringList bitherapie{QStringLiteral("Ramipril 5 mg"), QStringLiteral("Amlodipine 5 mg")};
    const auto matin = [](Journal& j, int d, int maxi, int mini, const QStringList& produits = {}) {
        for (const char* h : {"07:00:00", "07:02:00"})
            j.mesure(Lundi.addDays(d), h, maxi, mini, produits);
    };
    const auto soir = [](Journal& j, int d, int maxi, int mini, const QStringList& produits = {}) {
        for (const char* h : {"21:30:00", "21:32:00"})
            j.mesure(Lundi.addDays(d), h, maxi, mini, produits);
    };

    // Mornings every day, evenings every other day; the first day runs high.
    Journal soirsAlternes;
    for (int d = 0; d < 7; ++d) {
        matin(soirsAlternes, d, d == 0 ? 160 : 130, d == 0 ? 100 : 80);
        if (d % 2 == 0)
            soir(soirsAlternes, d, d == 0 ? 160 : 130, d == 0 ? 100 : 80);
    }
    // Mornings every day, evenings on the first day, Thursday and Sunday only: two days
    // holding both after the first, not the protocol.
    Journal deuxSoirs;
    for (int d = 0; d < 7; ++d) {
        matin(deuxSoirs, d, d == 0 ? 160 : 130, d == 0 ? 100 : 80);
        if (d == 0 || d == 3 || d == 6)
            soir(deuxSoirs, d, d == 0 ? 160 : 130, d == 0 ? 100 : 80);
    }
    // A protocol week at 150/95, then mornings only at 128/78: for 7 days (the last
    // reading 7 days after the protocol, still recent) or 8.
    const auto semainePuisMatins = [&](Journal& j, int matins) {
        for (int d = 0; d < 7; ++d)
            j.jour(d, 150, 95);
        for (int d = 7; d < 7 + matins; ++d)
            matin(j, d, 128, 78);
    };
    Journal septMatins;
    semainePuisMatins(septMatins, 7);
    Journal huitMatins;
    semainePuisMatins(huitMatins, 8);
    // A protocol week at 150/95 on Ramipril, Amlodipine added, a protocol week a
    // fortnight later at 130/80, its first day at 145/90.
    Journal deuxSemaines;
    for (int d = 0; d < 7; ++d) {
        matin(deuxSemaines, d, 150, 95, ramipril);
        soir(deuxSemaines, d, 150, 95, ramipril);
    }
    for (int d = 21; d < 28; ++d) {
        matin(deuxSemaines, d, d == 21 ? 145 : 130, d == 21 ? 90 : 80, bitherapie);
        soir(deuxSemaines, d, d == 21 ? 145 : 130, d == 21 ? 90 : 80, bitherapie);
    }
    // The same, the products noted only on the first reading of each week.
    Journal noteUneFois;
    for (int d = 0; d < 7; ++d) {
        noteUneFois.mesure(Lundi.addDays(d), "07:00:00", 150, 95, d == 0 ? ramipril : QStringList{});
        noteUneFois.mesure(Lundi.addDays(d), "07:02:00", 150, 95);
        soir(noteUneFois, d, 150, 95);
    }
    for (int d = 21; d < 28; ++d) {
        noteUneFois.mesure(Lundi.addDays(d), "07:00:00", d == 21 ? 145 : 130, d == 21 ? 90 : 80,
                           d == 21 ? bitherapie : QStringList{});
        noteUneFois.mesure(Lundi.addDays(d), "07:02:00", d == 21 ? 145 : 130, d == 21 ? 90 : 80);
        soir(noteUneFois, d, d == 21 ? 145 : 130, d == 21 ? 90 : 80);
    }
    // Begun on Sunday evening, two readings before midnight and two after, at 165/100,
    // then Monday to Saturday at 130/80; or to Sunday.
    const auto dimancheSoir = [&](Journal& j, int derniers) {
        for (const char* h : {"21:00:00", "21:02:00"})
            j.mesure(dimanche, h, 165, 100);
        for (const char* h : {"00:30:00", "00:32:00"})
            j.mesure(Lundi, h, 165, 100);
        for (int d = 0; d < derniers; ++d)
            j.jour(d, 130, 80);
    };
    Journal jusquAuSamedi;
    dimancheSoir(jusquAuSamedi, 6);
    Journal jusquAuDimanche;
    dimancheSoir(jusquAuDimanche, 7);
    // A first day of four readings at 160/100, then a morning and an evening reading a
    // day at 130/80: for six days (12 readings after the first day) or five (10).
    const auto quatrePuisDeux = [&](Journal& j, int jours) {
        j.jour(0, 160, 100);
        for (int d = 1; d <= jours; ++d) {
            j.mesure(Lundi.addDays(d), "07:00:00", 130, 80);
            j.mesure(Lundi.addDays(d), "21:30:00", 130, 80);
        }
    };
    Journal sixJours;
    quatrePuisDeux(sixJours, 6);
    // Four readings on Thursday, at 145/92, two on the other days at 130/80.
    Journal jeudi;
    for (int d = 0; d < 7; ++d) {
        if (d == 3) {
            jeudi.jour(d, 145, 92);
            continue;
        }
        jeudi.mesure(Lundi.addDays(d), "07:00:00", 130, 80);
        jeudi.mesure(Lundi.addDays(d), "21:30:00", 130, 80);
    }

    const QDateTime apres(QDate(2026, 4, 1), QTime(10, 0));
    const struct {
        const char* cas;
        const Journal& journal;
        bool surProtocole;
        bool ancien;
        QDate premier; // the protocol's first day and last, as printed
        QDate dernier;
        int retenues;
        int paires; // the verdict's
        std::optional<QDate> ecarte;
        int maxima;
        int minima;
        VerdictDomicile verdict;
    } cas[] = {
        {"evenings every other day",
         soirsAlternes,
         true,
         false,
         Lundi,
         Lundi.addDays(6),
         18,
         22,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"evenings on two days after the first", deuxSoirs, false, false, Lundi, Lundi.addDays(6), 16, 16, Lundi, 1300,
         800, VerdictDomicile::SousSeuil},
        {"a week then 7 days of mornings",
         septMatins,
         true,
         false,
         Lundi,
         Lundi.addDays(6),
         24,
         42,
         {},
         1500,
         950,
         VerdictDomicile::AuDessusSeuil},
        {"a week then 8 days of mornings",
         huitMatins,
         false,
         true,
         Lundi,
         Lundi.addDays(6),
         24,
         14,
         {},
         1280,
         780,
         VerdictDomicile::SousSeuil},
        {"two weeks, a change between",
         deuxSemaines,
         true,
         false,
         Lundi.addDays(21),
         Lundi.addDays(27),
         24,
         28,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"two weeks, products noted once",
         noteUneFois,
         true,
         false,
         Lundi.addDays(21),
         Lundi.addDays(27),
         24,
         28,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"begun Sunday evening, to Saturday",
         jusquAuSamedi,
         true,
         false,
         dimanche,
         Lundi.addDays(5),
         24,
         28,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"begun Sunday evening, to Sunday",
         jusquAuDimanche,
         true,
         false,
         Lundi,
         Lundi.addDays(6),
         24,
         32,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"a first day of four, six of two",
         sixJours,
         true,
         false,
         Lundi,
         Lundi.addDays(6),
         12,
         16,
         {},
         1300,
         800,
         VerdictDomicile::SousSeuil},
        {"four on Thursday, two the other days",
         jeudi,
         true,
         false,
         Lundi,
         Lundi.addDays(6),
         14,
         16,
         {},
         1343,
         834,
         VerdictDomicile::SousSeuil},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        const ContenuRapport c = k.journal.rapport(apres);
        const Jugement& g = c.statistiques.jugement;
        EXPECT_EQ(g.surProtocole, k.surProtocole) << Lu(c.statistiques);
        EXPECT_EQ(g.protocoleAncien, k.ancien);
        EXPECT_EQ(g.protocole.premierJour, k.premier);
        EXPECT_EQ(g.protocole.dernierJour, k.dernier);
        EXPECT_EQ(g.protocole.mesuresRetenues, k.retenues);
        EXPECT_EQ(g.nbPaires, k.paires);
        EXPECT_EQ(g.premierJourEcarte, k.ecarte) << Lu(c.statistiques);
        EXPECT_EQ(g.moyenneMaxima, k.maxima) << Lu(c.statistiques);
        EXPECT_EQ(g.moyenneMinima, k.minima);
        EXPECT_EQ(g.verdict, k.verdict);
    }
}

// A patient on Ramipril who measures three times each morning for a week, the first
// day at 175/105, and writes the product on the first day's third reading only (as
// the cuff is put away). Those first readings are of the same day as the reading
// naming Ramipril, so of the same treatment: no change of treatment that day, and the
// first day of measuring is left out as with the product on every row. Keeping it would
// turn the verdict over the threshold (135,2) and call the week a treatment just
// changed. Likewise a week begun one evening whose product is written after midnight.
TEST(LectureProtocole, ProductsWrittenFromTheFirstDaysLastReading)
{
    const QStringList ramipril{QStringLiteral("Ramipril 5 mg")};
    const auto matins = [&](Journal& j, bool chaqueLigne) {
        for (int d = 0; d < 7; ++d)
            for (const char* h : {"07:00:00", "07:02:00", "07:04:00"})
                j.mesure(Lundi.addDays(d), h, d == 0 ? 175 : 133, d == 0 ? 105 : 83,
                         chaqueLigne || d > 0 || std::string(h) == "07:04:00" ? ramipril : QStringList{});
    };
    Journal partout;
    matins(partout, true);
    Journal troisieme;
    matins(troisieme, false);
    // Sunday evening at 175/105, Ramipril written from the reading at 00:30; then mornings.
    Journal minuit;
    minuit.mesure(Lundi.addDays(-1), "21:00:00", 175, 105);
    minuit.mesure(Lundi.addDays(-1), "21:02:00", 175, 105);
    minuit.mesure(Lundi, "00:30:00", 175, 105, ramipril);
    for (int d = 0; d < 6; ++d)
        for (const char* h : {"07:00:00", "07:02:00", "07:04:00"})
            minuit.mesure(Lundi.addDays(d), h, 133, 83, ramipril);

    const struct {
        const char* cas;
        const Journal& journal;
        QDate premier;
    } cas[] = {
        {"Ramipril on every row", partout, Lundi},
        {"Ramipril from the first day's third reading", troisieme, Lundi},
        {"Ramipril from the first evening's reading after midnight", minuit, Lundi.addDays(-1)},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        const ContenuRapport c = k.journal.rapport();
        const StatistiquesRapport& s = c.statistiques;
        EXPECT_EQ(s.periodesTraitement.size(), 1u);
        EXPECT_TRUE(s.changements.isEmpty());
        EXPECT_TRUE(s.traite);
        const Jugement& g = s.jugement;
        EXPECT_FALSE(g.changementRecentJours) << Lu(s);
        EXPECT_EQ(g.premierJourEcarte, k.premier) << Lu(s);
        EXPECT_EQ(g.nbPaires, 18);
        EXPECT_EQ(g.moyenneMaxima, 1330) << Lu(s);
        EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
    }
}

// Protocols begun in the evening, their first evening at 165/100, the days after at
// 130/80: begun after midnight only (the readings of the evening before), begun on
// Sunday evening after a casual morning on Friday, begun on Sunday evening with Monday
// morning missed. The first evening is never in the mean, whichever day the protocol's
// series then starts on.
TEST(LectureProtocole, ProtocolsBegunInTheEvening)
{
    const QDate dimanche = Lundi.addDays(-1);
    Journal apresMinuit;
    for (const char* h : {"00:10:00", "00:12:00"})
        apresMinuit.mesure(Lundi, h, 165, 100);
    for (int d = 0; d < 6; ++d)
        apresMinuit.jour(d, 130, 80);
    Journal matinVendredi;
    matinVendredi.mesure(Lundi.addDays(-3), "07:00:00", 128, 80);
    for (const char* h : {"21:00:00", "21:02:00"})
        matinVendredi.mesure(dimanche, h, 165, 100);
    for (int d = 0; d < 6; ++d)
        matinVendredi.jour(d, 130, 80);
    Journal lundiSoir;
    for (const char* h : {"21:00:00", "21:02:00"})
        lundiSoir.mesure(dimanche, h, 165, 100);
    for (const char* h : {"21:00:00", "21:02:00"})
        lundiSoir.mesure(Lundi, h, 150, 95);
    for (int d = 1; d < 7; ++d)
        lundiSoir.jour(d, 130, 80);

    const struct {
        const char* cas;
        const Journal& journal;
        QDate premier; // the protocol's first day, left out, and its last
        QDate dernier;
        int retenues;
    } cas[] = {
        {"after midnight only", apresMinuit, dimanche, Lundi.addDays(5), 24},
        {"after a casual Friday morning", matinVendredi, Lundi, Lundi.addDays(5), 20},
        {"Monday morning missed", lundiSoir, Lundi.addDays(1), Lundi.addDays(6), 20},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
        const ContenuRapport c = k.journal.rapport();
        const Jugement& g = c.statistiques.jugement;
        EXPECT_TRUE(g.surProtocole) << Lu(c.statistiques);
        EXPECT_EQ(g.protocole.premierJour, k.premier);
        EXPECT_EQ(g.protocole.dernierJour, k.dernier);
        EXPECT_EQ(g.protocole.mesuresRetenues, k.retenues);
        EXPECT_EQ(g.moyenneMaxima, 1300) << Lu(c.statistiques);
        EXPECT_EQ(g.moyenneMinima, 800);
        EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
    }
}

// A protocol week at 150/95, then eight days of mornings only at 128/78, the last with an
// evening too: the one evening must not join the mornings to the week and hide it. The
// week stays an older protocol, and the verdict is on the last days, under the threshold.
TEST(LectureProtocole, OneEveningAfterDaysOfMorningsDoesNotHideTheWeek)
{
    for (const bool soir : {false, true}) {
        SCOPED_TRACE(soir ? "with an evening on the last day" : "mornings only");
        Journal j;
        for (int d = 0; d < 7; ++d)
            j.jour(d, 150, 95);
        for (int d = 7; d < 15; ++d) {
            j.mesure(Lundi.addDays(d), "07:00:00", 128, 78);
            j.mesure(Lundi.addDays(d), "07:05:00", 128, 78);
        }
        if (soir)
            j.mesure(Lundi.addDays(14), "21:00:00", 128, 78);
        const Jugement& g = j.rapport(QDateTime(Lundi.addDays(15), QTime(9, 0))).statistiques.jugement;
        EXPECT_TRUE(g.protocoleAncien);
        EXPECT_EQ(g.protocole.premierJour, Lundi);
        EXPECT_EQ(g.protocole.dernierJour, Lundi.addDays(6));
        EXPECT_EQ(g.moyenneMaxima, 1280);
        EXPECT_EQ(g.verdict, VerdictDomicile::SousSeuil);
    }
}

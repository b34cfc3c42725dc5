/*
 * Checks the home blood-pressure report figures. Each test fills its own TableauMesures through
 * Ecrire or setCellule and chooses rows or dates with Lignes, PeriodeDates or PeriodeFenetre. It
 * then compares what CalculerStatistiques, PreparerRapport and the text builders give against
 * values traced by hand. Means, minima and standard deviations are checked as integers in tenths,
 * so 136.0 mmHg is 1360. No state is shared between tests, and the expected numbers depend on the
 * exact cells written.
 */
#include "report/core/StatistiquesRapport.h"
#include "graphs/core/Series.h"
#include "report/core/DateHeureMesure.h"
#include "report/core/RapportPdf.h"
#include "report/core/TextesRapport.h"
#include "support/JournalExemple.h"

#include <gtest/gtest.h>

namespace {
// The two product names used by the treatment checks: their sets, changes and order.
const QString A = QStringLiteral("Amlodipine 5 mg");
const QString B = QStringLiteral("Ramipril 5 mg");

// A period bounded by row numbers only; every other field keeps PeriodeRapport's defaults, so no
// date limit applies.
PeriodeRapport Lignes(int lgDeb, int lgFin)
{
    PeriodeRapport p;
    p.lgDeb = lgDeb;
    p.lgFin = lgFin;
    return p;
}

// Readings are read from the period's rows first, then summarised under `norme`; ESC 2024 is the
// default most expectations are traced against.
StatistiquesRapport Calculer(const TableauMesures& t, const PeriodeRapport& p,
                             NormeTension norme = NormeTension::Esc2024)
{
    return CalculerStatistiques(LireMesures(t, p), norme);
}

// Day/month/year, the form every date cell in these tests uses.
QString Jour(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Ten rows worked out by hand (see the expectations below).
void RemplirDixLignes(TableauMesures& t)
{
    Ecrire(t, 1,
           {.date = "01/03/2024",
            .heure = "07:00:00",
            .maxima = "120",
            .minima = "80",
            .pulsation = "60",
            .produits = {A}});
    Ecrire(t, 2,
           {.date = "01/03/2024",
            .heure = "21:00:00",
            .maxima = "140",
            .minima = "90",
            .pulsation = "70",
            .produits = {A}});
    // 11:59:59 is the last second the test expects to count as morning.
    Ecrire(t, 3,
           {.date = "02/03/2024",
            .heure = "11:59:59",
            .maxima = "135",
            .minima = "84",
            .pulsation = "66",
            .produits = {A}});
    // An empty pulse is one of the two missing values in `manquantes`; 18:00:00 is the first
    // second counted as evening.
    Ecrire(t, 4,
           {.date = "02/03/2024",
            .heure = "18:00:00",
            .maxima = "134",
            .minima = "85",
            .pulsation = "",
            .produits = {A, B}});
    // Same date as row 4 but six hours earlier, so in time order this row starts the A+B
    // treatment.
    Ecrire(t, 5,
           {.date = "02/03/2024",
            .heure = "12:00:00",
            .maxima = "119",
            .minima = "79",
            .pulsation = "72",
            .produits = {QString(), B, QString(), A}}); // same set
    // A date of zeros cannot be read: the row counts among the readings but has no slot and no
    // place in time.
    Ecrire(t, 6,
           {.date = "00/00/0000",
            .heure = "08:00:00",
            .maxima = "160",
            .minima = "100",
            .pulsation = "80",
            .produits = {B, A}});
    // The time uses slashes; the test expects it still to be read as 07:30 and counted as morning.
    Ecrire(t, 7,
           {.date = "03/03/2024",
            .heure = "07/30/00",
            .maxima = "180",
            .minima = "110",
            .pulsation = "90",
            .produits = {B}});
    // row 8 stays empty
    Ecrire(t, 9,
           {.date = "03/03/2024",
            .heure = "20:00:00",
            .maxima = "12a",
            .minima = "70",
            .pulsation = "64",
            .produits = {QStringLiteral(" Ramipril 5 mg ")}});
    // No products at all: produitsDerniere is expected to be empty, yet the B treatment period
    // still takes this row.
    Ecrire(t, 10, {.date = "04/03/2024", .heure = "17:59:59", .maxima = "100", .minima = "60", .pulsation = "50"});
}

// Two readings in the morning and two in the evening from `debut`, for `jours` days.
void RemplirProtocole(TableauMesures& t, const QDate& debut, int jours, int maxi, int mini, int ligne = 1)
{
    // Two readings at 06:30/06:35 and two at 21:00/21:05, so day j fills rows ligne + 4j to ligne
    // + 4j + 3.
    const char* const heures[] = {"06:30:00", "06:35:00", "21:00:00", "21:05:00"};
    for (int j = 0; j < jours; ++j)
        for (const char* h : heures)
            Ecrire(t, ligne++,
                   {.date = Jour(debut.addDays(j)),
                    .heure = h,
                    .maxima = QString::number(maxi),
                    .minima = QString::number(mini),
                    .pulsation = "70"});
}
} // namespace

TEST(Resume, MeanInTenthsRoundedExactlyHalfToEvenAndSumsIn64Bits)
{
    const struct {
        long long somme;
        int n;
        int attendue;
    } cas[] = {
        {2699, 20, 1350}, // 134.95: a true half, to the even 1350
        {2697, 20, 1348}, // 134.85: to the even 1348
        {2701, 20, 1350}, // 135.05: to the even 1350
        {1, 3, 3},        {2, 3, 7}, {758, 9, 842}, {1088, 8, 1360}, {0, 0, 0},
    };
    for (const auto& c : cas) {
        Resume r;
        r.n = c.n;
        r.somme = c.somme;
        // The sum and count are printed on failure to show which case broke.
        EXPECT_EQ(r.moyenneDixiemes(), c.attendue) << c.somme << "/" << c.n;
    }
    // Five values whose sum is past the reach of 32 bits.
    Resume grand;
    for (int k = 0; k < 5; ++k)
        grand.ajouter(429496730);
    // 5 × 429496730 is 2147483650, above a signed 32-bit int's 2147483647, so this only passes if
    // somme does not wrap.
    EXPECT_EQ(grand.somme, 5LL * 429496730);

    // Sample standard deviation: 2, 4, 4, 4, 5, 5, 7, 9 has 2.138 (n - 1).
    Resume e;
    for (int v : {2, 4, 4, 4, 5, 5, 7, 9})
        e.ajouter(v);
    // The mean is 5 and the squared deviations sum to 32; 32 / 7 is 4.571 and its root 2.138, so
    // 21 tenths.
    EXPECT_EQ(e.ecartTypeDixiemes(), 21);
    Resume un;
    un.ajouter(120);
    // With one value there is no n − 1 spread, so the optional is empty and the text shows only
    // the mean.
    EXPECT_FALSE(un.ecartTypeDixiemes());
    EXPECT_EQ(TexteMoyenneEcart(un), QStringLiteral("120,0"));
    // An empty Resume prints a dash instead of a number.
    EXPECT_EQ(TexteMoyenneEcart(Resume{}), QStringLiteral("–"));
}

TEST(Statistiques, TenRowsWorkedOutByHand)
{
    TableauMesures t;
    RemplirDixLignes(t);
    const StatistiquesRapport s = Calculer(t, Lignes(1, 10));

    // Rows 1–7, 9 and 10 hold something; row 8 is the one empty row.
    EXPECT_EQ(s.nbMesures, 9);
    EXPECT_EQ(s.nbRetenues(), 9);
    EXPECT_EQ(s.nbLignesVides, 1);
    // Missing counts for Maxima, Minima and pulse: row 9's "12a" for Maxima and row 4's empty
    // pulse.
    EXPECT_EQ(s.manquantes, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(s.premiereDate, QDate(2024, 3, 1));
    EXPECT_EQ(s.derniereDate, QDate(2024, 3, 4));

    // Morning: rows 1, 3 (11:59:59), 7 (07/30/00 corrected by hand); evening: 2, 4
    // (18:00:00), 9; afternoon: 5 (12:00:00) and 10 (17:59:59); row 6 has no readable date.
    EXPECT_EQ(s.nbMatin, 3);
    EXPECT_EQ(s.nbSoir, 3);
    EXPECT_EQ(s.nbApresMidi, 2);
    // Only row 6 is undated, so the four slot counts add up to the nine readings.
    EXPECT_EQ(s.nbNonDatees, 1);

    const struct {
        Groupe groupe;
        int serie;
        int n, moyenne, min, max;
        std::optional<int> ecart;
    } resumes[] = {
        {Groupe::Ensemble, SerieMaxi, 8, 1360, 100, 180, 250}, // 1088 / 8; Σd² 4374 / 7: 25.0
        {Groupe::Ensemble, SerieMini, 9, 842, 60, 110, 149},   // 758 / 9 = 84.22; 14.92
        {Groupe::Ensemble, SeriePulse, 8, 690, 50, 90, 122},   // 552 / 8; 12.24
        {Groupe::Matin, SerieMaxi, 3, 1450, 120, 180, 312},    // 435 / 3; 31.22
        {Groupe::Matin, SerieMini, 3, 913, 80, 110, 163},      // 274 / 3 = 91.33; 16.29
        {Groupe::Matin, SeriePulse, 3, 720, 60, 90, 159},      // 216 / 3; 15.87
        {Groupe::Soir, SerieMaxi, 2, 1370, 134, 140, 42},      // 274 / 2 (row 9 has none); 4.24
        {Groupe::Soir, SerieMini, 3, 817, 70, 90, 104},        // 245 / 3 = 81.67; 10.41
        {Groupe::Soir, SeriePulse, 2, 670, 64, 70, 42},        // 134 / 2 (row 4 has none)
    };
    // Each expected row is traced from the cells: for example, Ensemble Maxima is
    // 120+140+135+134+119+160+180+100 = 1088 over 8, which is 1360.
    for (const auto& r : resumes) {
        const Resume& lu = s.resume(r.groupe, r.serie);
        // The label printed on failure: the group's enum value and the series number.
        const std::string cas = std::to_string(static_cast<int>(r.groupe)) + " " + std::to_string(r.serie);
        EXPECT_EQ(lu.n, r.n) << cas;
        EXPECT_EQ(lu.moyenneDixiemes(), r.moyenne) << cas;
        EXPECT_EQ(lu.min, r.min) << cas;
        EXPECT_EQ(lu.max, r.max) << cas;
        EXPECT_EQ(lu.ecartTypeDixiemes(), r.ecart) << cas;
    }

    // Both pressures in rows 1-7 and 10: their means go together (1088 / 8, 688 / 8),
    // and their pulse pressure is 400 / 8.
    const ResumeGroupe& e = s.groupe(Groupe::Ensemble);
    // Row 9 lacks a readable Maxima, so the pairs drop it, but row 9's Minima still counts in the
    // Ensemble Minima series above.
    EXPECT_EQ(e.maximaPaires.n, 8);
    EXPECT_EQ(e.maximaPaires.moyenneDixiemes(), 1360);
    EXPECT_EQ(e.minimaPaires.moyenneDixiemes(), 860);
    EXPECT_EQ(e.pressionPulsee.moyenneDixiemes(), 500);
    // ESC 2024: 100/60 non-elevated; 120/80 and 119/79 elevated; the five others at or
    // above 135/85, 135/84 among them as isolated systolic hypertension.
    EXPECT_EQ(e.nbAuSeuil, 5);
    // Counts per class in order: non-elevated, elevated, at or above the threshold.
    EXPECT_EQ(s.classes, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(s.nbSystoliqueIsolee, 1);
    // 100 is not low, 50 is not slow.
    EXPECT_EQ(s.nbBasse, 0);
    EXPECT_EQ(s.nbPoulsLent, 0);
    EXPECT_EQ(s.nbPoulsRapide, 0);

    // In date and time order: rows 1, 2, 3 on A; 5 (12:00) before 4 (18:00) on A and B;
    // 7 and 9 on B; row 10 without products, after them, alone on its day: less than 2
    // whole days without products is no stop, it carries B on. Row 6, without a date,
    // has no place in time.
    EXPECT_TRUE(s.traite);
    EXPECT_FALSE(s.traitementArrete);
    EXPECT_EQ(s.lignePremiere, 1);
    EXPECT_EQ(s.produitsPremiere, QStringList{A});
    EXPECT_EQ(s.ligneDerniere, 10);
    EXPECT_EQ(s.dateDerniere, QStringLiteral("04/03/2024"));
    EXPECT_TRUE(s.produitsDerniere.isEmpty());
    // Row 4 is not a change: it holds the same set as row 5, which comes just before it in time.
    ASSERT_EQ(s.changements.size(), 2);
    EXPECT_EQ(s.changements[0].ligne, 5);
    EXPECT_EQ(s.changements[0].date, QStringLiteral("02/03/2024"));
    EXPECT_EQ(s.changements[0].produits, (QStringList{B, A}));
    EXPECT_EQ(s.changements[1].ligne, 7);
    EXPECT_EQ(s.changements[1].produits, QStringList{B});
    // Three treatment periods: A (rows 1–3), A+B from 02/03 (rows 5 and 4), and B (rows 7, 9 and
    // 10), row 10 included.
    ASSERT_EQ(s.periodesTraitement.size(), 3u);
    EXPECT_EQ(s.periodesTraitement[1].nbMesures, 2);
    EXPECT_EQ(s.periodesTraitement[1].debut, QDate(2024, 3, 2));
    EXPECT_EQ(s.periodesTraitement[2].nbMesures, 3);

    // Since the last change (row 7) three readings, two holding both pressures (7 and 10):
    // too few to conclude. Before it, the treatment just before (rows 5 and 4).
    EXPECT_EQ(s.avantChangement.maximaPaires.n, 2);
    EXPECT_EQ(s.depuisChangement.maximaPaires.n, 2);
    EXPECT_EQ(s.jugement.nbPaires, 2);
    // The pairs since the change are 180/110 and 100/60, which average 140.0 / 85.0, at or above
    // 135/85.
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXPECT_TRUE(s.jugement.tropPeu());
    // Three readings over two days fall far short of the protocol.
    EXPECT_TRUE(s.jugement.protocoleNonRespecte);
}

// A week on A alone at 150/95, then a week on A and B at 128/78. The verdict must come from the
// second week only.
TEST(Statistiques, AMedicationChangeSplitsTheFiguresAndTheVerdictIsOnTheReadingsSince)
{
    // A week at 150/95 on one product, then a week at 128/78 on two.
    TableauMesures t;
    RemplirProtocole(t, QDate(2024, 4, 1), 7, 150, 95);
    // The second week starts at row 29, just after the first week's 7 × 4 = 28 rows.
    RemplirProtocole(t, QDate(2024, 4, 8), 7, 128, 78, 29);
    for (int ligne = 1; ligne <= 56; ++ligne) {
        // ColProduit1 + 1 is the second product column, so B is added from row 29 on.
        t.setCellule(TableauMesures::ColProduit1, ligne, A);
        if (ligne >= 29)
            t.setCellule(TableauMesures::ColProduit1 + 1, ligne, B);
    }
    const StatistiquesRapport s = Calculer(t, Lignes(1, 186));
    ASSERT_EQ(s.changements.size(), 1);
    EXPECT_EQ(s.changements[0].date, QStringLiteral("08/04/2024"));
    // Both halves hold 28 readings with both pressures.
    EXPECT_EQ(s.avantChangement.maximaPaires.n, 28);
    EXPECT_EQ(s.avantChangement.maximaPaires.moyenneDixiemes(), 1500);
    EXPECT_EQ(s.depuisChangement.maximaPaires.n, 28);
    EXPECT_EQ(s.depuisChangement.minimaPaires.moyenneDixiemes(), 780);
    EXPECT_EQ(s.depuisChangement.nbAuSeuil, 0);
    // Over the whole period the mean is above the threshold; since the change it is under.
    EXPECT_EQ(s.groupe(Groupe::Ensemble).maximaPaires.moyenneDixiemes(), 1390);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);
    EXPECT_FALSE(s.jugement.indicatif());
    EXPECT_TRUE(s.jugement.surProtocole);
    // Seven days with the first left out leave 6 days of 4 readings each, 24 readings.
    EXPECT_EQ(s.jugement.protocole.joursRetenus, 6);
    EXPECT_EQ(s.jugement.protocole.mesuresRetenues, 24);

    // Passing the change's date makes the text open on "since the change".
    const QString texte = TexteVerdict(s.jugement, Seuils(s.norme), s.traite, s.changements[0].date);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Depuis le changement de traitement du 08/04/2024")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("contrôlée")));
    EXPECT_TRUE(texte.contains(QStringLiteral("128,0 / 78,0 mmHg")));
    EXPECT_FALSE(texte.contains(QStringLiteral("n'évoquent pas")));
    EXPECT_TRUE(TexteConfiance(s.jugement).isEmpty());
}

// The 7-day protocol: the first day left out, at least 3 days and 12 readings after it;
// a reading after midnight counts for the evening before.
TEST(Statistiques, HomeProtocolLeavesOutTheFirstDay)
{
    TableauMesures t;
    RemplirProtocole(t, QDate(2024, 5, 1), 4, 130, 80);
    // The first day much higher: left out of the protocol's mean.
    for (int ligne = 1; ligne <= 4; ++ligne) {
        t.setCellule(TableauMesures::ColMaxi, ligne, QStringLiteral("180"));
        t.setCellule(TableauMesures::ColMini, ligne, QStringLiteral("110"));
    }
    // The second evening reading of 02/05 taken at 00:30 on 03/05.
    Ecrire(t, 8, {.date = "03/05/2024", .heure = "00:30:00", .maxima = "130", .minima = "80", .pulsation = "70"});
    // Rows 1–16: four days of four readings, with row 8 moved past midnight.
    const StatistiquesRapport s = Calculer(t, Lignes(1, 186));
    const Protocole& p = s.jugement.protocole;
    // Four days with two evening readings each; row 8 at 00:30 still counts as an evening reading.
    EXPECT_EQ(s.nbSoir, 8);
    EXPECT_EQ(p.nbJours, 4);
    EXPECT_EQ(p.nbJoursComplets, 4);
    EXPECT_EQ(p.premierJour, QDate(2024, 5, 1));
    // Day 1 is left out, which leaves 02/05 to 04/05 with 4 readings each: 12 readings.
    EXPECT_EQ(p.joursRetenus, 3);
    EXPECT_EQ(p.mesuresRetenues, 12);
    EXPECT_TRUE(p.respecte());
    // Only rows 5–16 at 130 enter the protocol's mean, so day 1's 180 does not.
    EXPECT_EQ(p.maxima.moyenneDixiemes(), 1300);
    // The verdict on the protocol's mean, not on all readings' (142.5 / 87.5).
    EXPECT_EQ(s.jugement.moyenneMaxima, 1300);
    EXPECT_EQ(s.jugement.moyenneMinima, 800);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);
    EXPECT_FALSE(s.jugement.indicatif());
    EXPECT_FALSE(s.traite);
    // Without a change date the text opens on the protocol's dates and the count of readings kept.
    const QString texte = TexteVerdict(s.jugement, Seuils(s.norme), s.traite);
    EXPECT_TRUE(
        texte.startsWith(QStringLiteral("Moyenne du protocole du 01/05/2024 au 04/05/2024 (premier jour écarté, "
                                        "12 mesures) : 130,0 / 80,0 mmHg, sous le seuil de 135/85 mmHg "
                                        "(classe ESC 2024 : élevée) : ces mesures n'évoquent pas "
                                        "d'hypertension à domicile")))
        << texte.toStdString();

    // One reading fewer: 11 after the first day, the protocol is not met and the
    // verdict, on every reading holding both pressures, only indicative.
    Ecrire(t, 16, {.date = "", .heure = "", .maxima = "", .minima = "", .pulsation = ""});
    // Row 16 was just emptied, which removes the last evening reading of 04/05.
    const StatistiquesRapport moins = Calculer(t, Lignes(1, 186));
    // That day keeps one evening reading, so it still counts as a day with morning and evening,
    // but only 11 readings remain.
    EXPECT_EQ(moins.jugement.protocole.mesuresRetenues, 11);
    EXPECT_FALSE(moins.jugement.protocole.respecte());
    EXPECT_FALSE(moins.jugement.surProtocole);
    EXPECT_EQ(moins.jugement.moyenneMaxima, 1433); // (4 × 180 + 11 × 130) / 15
    EXPECT_EQ(moins.jugement.verdict, VerdictDomicile::AuDessusSeuil);
    EXPECT_TRUE(moins.jugement.indicatif());
    EXPECT_FALSE(moins.jugement.peuDeMesures);
    // The message gives what was found against what is asked: 3 days and 12 readings.
    EXPECT_EQ(TexteConfiance(moins.jugement),
              QStringLiteral("Verdict indicatif seulement : protocole de 7 jours non respecté (après le premier jour : "
                             "3 jours avec matin et soir et 11 mesures ; il en faut 3 et 12)."));

    // Two days only: after the first, one day is left.
    TableauMesures court;
    RemplirProtocole(court, QDate(2024, 5, 1), 2, 130, 80);
    // Two days minus the first leave one day.
    EXPECT_EQ(Calculer(court, Lignes(1, 186)).jugement.protocole.joursRetenus, 1);
}

// The verdict compares the means rounded to tenths, as printed, with the norm's threshold, on
// at-or-above. For example, 19 × 135 + 134 = 2699 over 20 is 134.95, printed 135,0, and is above.
// But 17 × 135 + 3 × 134 = 2697 is 134.85, printed 134,8, and is under.
TEST(Statistiques, VerdictJudgesTheMeansAsPrintedAtTheGuidelinesThreshold)
{
    const struct {
        const char* cas;
        NormeTension norme;
        std::vector<std::pair<int, int>> mesures; // (count, Maxima/Minima packed as maxi * 1000 + mini)
        VerdictDomicile attendu;
    } cas[] = {
        {"mean Maxima 135.0", NormeTension::Esc2024, {{10, 135080}}, VerdictDomicile::AuDessusSeuil},
        {"mean Maxima 134.0", NormeTension::Esc2024, {{10, 134080}}, VerdictDomicile::SousSeuil},
        {"mean Minima 85.0", NormeTension::Esc2024, {{10, 120085}}, VerdictDomicile::AuDessusSeuil},
        {"mean Minima 84.0", NormeTension::Esc2024, {{10, 120084}}, VerdictDomicile::SousSeuil},
        {"mean Maxima 134.95 printed 135,0",
         NormeTension::Esc2024,
         {{19, 135080}, {1, 134080}},
         VerdictDomicile::AuDessusSeuil},
        {"mean Maxima 134.85 printed 134,8",
         NormeTension::Esc2024,
         {{17, 135080}, {3, 134080}},
         VerdictDomicile::SousSeuil},
        {"mean Minima 84.95 printed 85,0",
         NormeTension::Esc2024,
         {{19, 120085}, {1, 120084}},
         VerdictDomicile::AuDessusSeuil},
        {"every reading high, means under",
         NormeTension::Esc2024,
         {{1, 180110}, {9, 120070}},
         VerdictDomicile::SousSeuil},
        {"ESH 2023 at 134/84", NormeTension::Esh2023, {{10, 134084}}, VerdictDomicile::SousSeuil},
        {"ESH 2023 at 135/84", NormeTension::Esh2023, {{10, 135084}}, VerdictDomicile::AuDessusSeuil},
        {"ACC/AHA 2017 at 130/79", NormeTension::AccAha2017, {{10, 130079}}, VerdictDomicile::AuDessusSeuil},
        {"ACC/AHA 2017 at 129/80", NormeTension::AccAha2017, {{10, 129080}}, VerdictDomicile::AuDessusSeuil},
        {"ACC/AHA 2017 at 129/79", NormeTension::AccAha2017, {{10, 129079}}, VerdictDomicile::SousSeuil},
    };
    for (const auto& c : cas) {
        TableauMesures t;
        int ligne = 1;
        // Each pair writes `nombre` identical rows; `ligne` carries on across pairs, so the rows
        // stay consecutive.
        for (const auto& [nombre, mesure] : c.mesures)
            for (int k = 0; k < nombre; ++k, ++ligne)
                Ecrire(t, ligne,
                       {.date = "05/03/2024",
                        .heure = "07:00:00",
                        .maxima = QString::number(mesure / 1000),
                        .minima = QString::number(mesure % 1000),
                        .pulsation = "70"});
        // Every reading is on 05/03 at 07:00, a single morning, which is why each verdict is only
        // indicative.
        const StatistiquesRapport s = Calculer(t, Lignes(1, 186), c.norme);
        EXPECT_EQ(s.jugement.verdict, c.attendu) << c.cas;
        // Ten readings on one day: only an indication.
        EXPECT_TRUE(s.jugement.indicatif()) << c.cas;
    }
}

// Implausible and swapped readings enter no figure; they are counted and listed.
TEST(Statistiques, ImplausibleReadingsAreLeftOutOfEveryFigure)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:00:00", .maxima = "120", .minima = "80", .pulsation = "70"});
    Ecrire(t, 2,
           {.date = "05/03/2024",
            .heure = "07:05:00",
            .maxima = "429496730",
            .minima = "80",
            .pulsation = "70"}); // an import gone wrong
    Ecrire(t, 3,
           {.date = "05/03/2024", .heure = "21:00:00", .maxima = "80", .minima = "120", .pulsation = "70"}); // swapped
    Ecrire(t, 4, {.date = "05/03/2024", .heure = "21:05:00", .maxima = "130", .minima = "84", .pulsation = "300"});
    Ecrire(t, 5, {.date = "06/03/2024", .heure = "07:00:00", .maxima = "140", .minima = "88", .pulsation = "72"});
    // Row 2's huge Maxima, row 3's Maxima below its Minima and row 4's pulse of 300 are all
    // expected to be set aside.
    const StatistiquesRapport s = Calculer(t, Lignes(1, 186));
    EXPECT_EQ(s.nbMesures, 5);
    // Only rows 1 and 5 are kept: (120 + 140) / 2 = 130.0.
    EXPECT_EQ(s.nbRetenues(), 2);
    ASSERT_EQ(s.implausibles.size(), 3u);
    EXPECT_EQ(s.implausibles[0].ligne, 2);
    EXPECT_EQ(s.implausibles[1].ligne, 3);
    EXPECT_EQ(s.implausibles[2].ligne, 4);
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).n, 2);
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes(), 1300);
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).max, 140);
    // Row 4's pulse of 300 is not the maximum, so the whole reading is dropped, not just its bad
    // value.
    EXPECT_EQ(s.resume(Groupe::Ensemble, SeriePulse).max, 72);
    // Slot counts cover only the kept readings.
    EXPECT_EQ(s.nbMatin + s.nbSoir + s.nbApresMidi + s.nbNonDatees, 2);
    EXPECT_EQ(s.jugement.nbPaires, 2);
}

TEST(Statistiques, MeanPairsUseReadingsHoldingBothPressures)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:00:00", .maxima = "150", .minima = "", .pulsation = "70"});
    Ecrire(t, 2, {.date = "05/03/2024", .heure = "21:00:00", .maxima = "120", .minima = "80", .pulsation = "72"});
    const StatistiquesRapport s = Calculer(t, Lignes(1, 186));
    // The Maxima series takes row 1 even without its Minima: (150 + 120) / 2 = 135.0.
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes(), 1350);
    // The verdict takes only row 2, the one reading holding both pressures.
    EXPECT_EQ(s.jugement.moyenneMaxima, 1200);
    EXPECT_EQ(s.jugement.moyenneMinima, 800);
    EXPECT_EQ(s.jugement.verdict, VerdictDomicile::SousSeuil);
}

TEST(Statistiques, CountsOfIsolatedSystolicLowPressureAndPulseAtTheirBoundaries)
{
    TableauMesures t;
    Ecrire(t, 1,
           {.date = "05/03/2024",
            .heure = "07:00:00",
            .maxima = "135",
            .minima = "84",
            .pulsation = "49"}); // ISH, pulse < 50
    Ecrire(t, 2,
           {.date = "05/03/2024",
            .heure = "07:01:00",
            .maxima = "135",
            .minima = "85",
            .pulsation = "50"}); // not isolated
    Ecrire(t, 3,
           {.date = "05/03/2024", .heure = "07:02:00", .maxima = "89", .minima = "60", .pulsation = "100"}); // low
    Ecrire(t, 4,
           {.date = "05/03/2024",
            .heure = "07:03:00",
            .maxima = "90",
            .minima = "60",
            .pulsation = "101"}); // not low, pulse > 100
    // Row 6 is written before row 5; rows need not be written in order.
    Ecrire(t, 6, {.date = "05/03/2024", .heure = "07:05:00", .maxima = "95", .minima = "59", .pulsation = "70"}); // low
    Ecrire(t, 5,
           {.date = "05/03/2024",
            .heure = "07:04:00",
            .maxima = "160",
            .minima = "",
            .pulsation = ""}); // one pressure: no class, no ISH
    // Under ESC only 135/84 is isolated systolic, since 135/85 reaches the diastolic threshold
    // too. Low readings are 89/60 and 95/59; slow and fast pulses are 49 and 101, while 50 and 100
    // stay within the bounds.
    const StatistiquesRapport esc = Calculer(t, Lignes(1, 186));
    EXPECT_EQ(esc.nbSystoliqueIsolee, 1);
    EXPECT_EQ(esc.nbBasse, 2); // Maxima < 90 or Minima < 60
    EXPECT_EQ(esc.nbPoulsLent, 1);
    EXPECT_EQ(esc.nbPoulsRapide, 1);
    // ACC/AHA's hypertension starts at 130/80: 135/84 is not isolated there.
    EXPECT_EQ(Calculer(t, Lignes(1, 186), NormeTension::AccAha2017).nbSystoliqueIsolee, 0);
}

TEST(Statistiques, OneReadingAndAnEmptyPeriod)
{
    TableauMesures t;
    Ecrire(t, 1,
           {.date = "05/03/2024",
            .heure = "07:00:00",
            .maxima = "128",
            .minima = "79",
            .pulsation = "66",
            .produits = {A}});
    const StatistiquesRapport un = Calculer(t, Lignes(1, 186));
    EXPECT_EQ(un.nbMesures, 1);
    EXPECT_EQ(un.jugement.verdict, VerdictDomicile::SousSeuil);
    // One reading is few; the verdict is still computed as under the threshold.
    EXPECT_TRUE(un.jugement.peuDeMesures);
    EXPECT_TRUE(un.jugement.tropPeu());
    // A patient on treatment is never told the readings do not suggest hypertension.
    EXPECT_TRUE(un.traite);
    const QString texte = TexteVerdict(un.jugement, Seuils(un.norme), un.traite);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Sous traitement"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("n'évoquent pas")));
    EXPECT_TRUE(texte.contains(QStringLiteral("trop peu de mesures pour conclure : 1 mesure portant les deux "
                                              "pressions sur 1 jour")))
        << texte.toStdString();

    // An empty table over rows 1 to 186: every row is empty and no date is found.
    const StatistiquesRapport vide = Calculer(TableauMesures(), Lignes(1, 186));
    EXPECT_EQ(vide.nbMesures, 0);
    EXPECT_EQ(vide.nbLignesVides, 186);
    EXPECT_FALSE(vide.premiereDate);
    EXPECT_EQ(vide.lignePremiere, 0);
    // With no reading the verdict is Insuffisant, and no confidence text is added.
    EXPECT_EQ(vide.jugement.verdict, VerdictDomicile::Insuffisant);
    EXPECT_TRUE(TexteConfiance(vide.jugement).isEmpty());
    // No reading in any class.
    EXPECT_EQ(vide.classes, (std::vector<int>{0, 0, 0}));
}

TEST(Statistiques, FourThousandReadings)
{
    TableauMesures t;
    // The example journal's 4000 rows hold one undated reading and one taken in the afternoon.
    RemplirJournalPatient(t, 4000);
    // A date period from 2024 to 2030 that takes in every dated row; the report is dated
    // 01/01/2030 at 08:00.
    const ContenuRapport c = PreparerRapport(t, PeriodeDates(t, QDate(2024, 1, 1), QDate(2030, 1, 1)),
                                             QDateTime(QDate(2030, 1, 1), QTime(8, 0)), QString());
    const StatistiquesRapport& s = c.statistiques;
    EXPECT_EQ(s.nbMesures, 4000);
    EXPECT_TRUE(s.implausibles.empty());
    EXPECT_EQ(s.nbMatin + s.nbSoir + s.nbApresMidi + s.nbNonDatees, 4000);
    EXPECT_EQ(s.nbNonDatees, 1);
    EXPECT_EQ(s.nbApresMidi, 1);
    // Computed again by hand from the cells.
    long long somme = 0;
    // The reference mean is recomputed from the raw cells with n set to 4000, so it matches only
    // if every Maxima cell is readable and kept.
    for (int ligne = 1; ligne <= 4000; ++ligne)
        somme += t.cellule(TableauMesures::ColMaxi, ligne).toInt();
    Resume attendu;
    attendu.n = 4000;
    attendu.somme = somme;
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes(), attendu.moyenneDixiemes());
    // The graph covers the whole period: every dated reading, from its first day to its last.
    EXPECT_EQ(c.graphe.courbes[0].nbPoints(), 3999);
    // The graph's first curve has 3999 points, every reading but the undated one. It runs from the
    // first reading's day, 02/01/2024, to 2000 days later.
    EXPECT_DOUBLE_EQ(c.graphe.debut, static_cast<double>(QDate(2024, 1, 2).toJulianDay()));
    EXPECT_DOUBLE_EQ(c.graphe.fin, static_cast<double>(QDate(2024, 1, 2).addDays(2000).toJulianDay()));
    // One reading a morning and one an evening: the last week, which misses the reading
    // taken in the afternoon, holds 11 readings after its first day, not the 12 asked for.
    EXPECT_EQ(s.jugement.protocole.mesuresRetenues, 11);
    EXPECT_FALSE(s.jugement.protocole.respecte());
}

// A period by dates: figures, graph and trend of its readings only.
TEST(PeriodeRapport, ByDatesTheGraphCoversExactlyThePeriod)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "01/03/2024", .heure = "07:00:00", .maxima = "120", .minima = "80", .pulsation = "60"});
    Ecrire(t, 2, {.date = "02/03/2024", .heure = "07:00:00", .maxima = "130", .minima = "82", .pulsation = "61"});
    // Undated, but between rows 2 and 5, so the date period takes it in.
    Ecrire(t, 3, {.date = "00/00/0000", .heure = "07:00:00", .maxima = "140", .minima = "84", .pulsation = "62"});
    Ecrire(t, 4,
           {.date = "20/02/2024",
            .heure = "07:00:00",
            .maxima = "150",
            .minima = "86",
            .pulsation = "63"}); // typed out of order
    // Typed after the out-of-order row 4, on the period's last day.
    Ecrire(t, 5, {.date = "06/03/2024", .heure = "21:00:00", .maxima = "160", .minima = "88", .pulsation = "64"});
    Ecrire(t, 6, {.date = "07/03/2024", .heure = "07:00:00", .maxima = "170", .minima = "90", .pulsation = "65"});

    const PeriodeRapport p = PeriodeDates(t, QDate(2024, 3, 2), QDate(2024, 3, 6));
    // lgDeb and lgFin are the first and last rows whose dates fall between 02/03 and 06/03.
    EXPECT_EQ(p.lgDeb, 2);
    EXPECT_EQ(p.lgFin, 5);
    // Row 4 lies inside rows 2–5 but its date, 20/02, is outside the period, so it is excluded;
    // undated row 3 inside that range is included.
    const bool inclus[] = {false, true, true, false, true, false};
    for (int ligne = 1; ligne <= 6; ++ligne)
        EXPECT_EQ(p.inclut(ligne, LireDateMesure(t.cellule(TableauMesures::ColDate, ligne))), inclus[ligne - 1])
            << ligne;

    const ContenuRapport c = PreparerRapport(t, p, QDateTime(QDate(2024, 3, 8), QTime(8, 0)), QString());
    const StatistiquesRapport& s = c.statistiques;
    // Rows 2, 3 and 5; the Maxima mean is (130 + 140 + 160) / 3.
    EXPECT_EQ(s.nbMesures, 3);
    EXPECT_EQ(s.nbNonDatees, 1);
    EXPECT_EQ(s.premiereDate, QDate(2024, 3, 2));
    EXPECT_EQ(s.derniereDate, QDate(2024, 3, 6));
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes(), 1433); // 430 / 3
    // Only the two dated readings are drawn; the undated one is counted apart in nbSansDate.
    EXPECT_EQ(c.graphe.courbes[0].nbPoints(), 2);
    EXPECT_EQ(c.graphe.nbSansDate, 1);
    EXPECT_DOUBLE_EQ(c.graphe.debut, static_cast<double>(QDate(2024, 3, 2).toJulianDay()));
    // The graph ends on 07/03, one day after the period's last date.
    EXPECT_DOUBLE_EQ(c.graphe.fin, static_cast<double>(QDate(2024, 3, 7).toJulianDay()));

    // A one-day period holds just row 6, the only reading on 07/03.
    const PeriodeRapport jour = PeriodeDates(t, QDate(2024, 3, 7), QDate(2024, 3, 7));
    EXPECT_EQ(jour.lgDeb, 6);
    EXPECT_EQ(jour.lgFin, 6);
    // A year without readings and a period whose start comes after its end both give an empty
    // period with no readings.
    for (const PeriodeRapport& vide : {PeriodeDates(t, QDate(2023, 1, 1), QDate(2023, 12, 31)),
                                       PeriodeDates(t, QDate(2024, 3, 6), QDate(2024, 3, 2))}) {
        EXPECT_TRUE(vide.estVide());
        EXPECT_EQ(Calculer(t, vide).nbMesures, 0);
    }
}

TEST(PeriodeRapport, TheGraphsWindowEndingAtTheCurrentRow)
{
    const struct {
        int courante, lgDeb, lgFin;
    } cas[] = {{1, 1, 186}, {10, 1, 186}, {186, 1, 186}, {301, 116, 301}, {4000, 3815, 4000}};
    for (const auto& c : cas) {
        // The window covers 186 rows ending at the current row, and starts no earlier than row 1.
        // For example, 301 − 185 gives 116, while any row up to 186 gives rows 1–186. No date
        // bound is set.
        const PeriodeRapport p = PeriodeFenetre(c.courante);
        EXPECT_EQ(p.lgDeb, c.lgDeb) << c.courante;
        EXPECT_EQ(p.lgFin, c.lgFin) << c.courante;
        EXPECT_FALSE(p.du);
    }
}

TEST(TextesRapport, NumbersSlopesAndProductsAsPrinted)
{
    // Tenths print with a decimal comma and always one decimal, so 7 is "0,7".
    EXPECT_EQ(TexteDixiemes(1324), QStringLiteral("132,4"));
    EXPECT_EQ(TexteDixiemes(850), QStringLiteral("85,0"));
    EXPECT_EQ(TexteDixiemes(7), QStringLiteral("0,7"));
    // 1 / 3 is 33.3 %, which rounds to 33; a count over 0 prints a dash.
    EXPECT_EQ(TextePourcentage(1, 3), QStringLiteral("33 %"));
    EXPECT_EQ(TextePourcentage(1, 8), QStringLiteral("12 %")); // 12.5 to the even
    EXPECT_EQ(TextePourcentage(3, 8), QStringLiteral("38 %")); // 37.5 to the even
    EXPECT_EQ(TextePourcentage(0, 0), QStringLiteral("–"));
    EXPECT_EQ(TexteProduits({}), QStringLiteral("aucun produit"));
    EXPECT_EQ(TexteProduits({A, B}), QStringLiteral("Amlodipine 5 mg, Ramipril 5 mg"));
    // Slopes are per week, carry an explicit sign, and print one decimal; a value that prints as
    // zero has no sign.
    EXPECT_EQ(TextePente(1.25, QStringLiteral("mmHg")), QStringLiteral("+1,2 mmHg par semaine"));
    EXPECT_EQ(TextePente(-0.35, QStringLiteral("/min")), QStringLiteral("−0,4 /min par semaine"));
    EXPECT_EQ(TextePente(0.01, QStringLiteral("mmHg")), QStringLiteral("0,0 mmHg par semaine"));
    // ACC/AHA 2017's threshold prints as 130/80 mmHg.
    EXPECT_EQ(TexteSeuil(Seuils(NormeTension::AccAha2017)), QStringLiteral("130/80 mmHg"));
}

#include "report/core/StatistiquesRapport.h"
#include "JournalPatient.h"
#include "graphs/core/Series.h"
#include "report/core/TextesRapport.h"

#include <gtest/gtest.h>

namespace {
const QString A = QStringLiteral("Amlodipine 5 mg");
const QString B = QStringLiteral("Ramipril 5 mg");

PeriodeRapport Lignes(int lgDeb, int lgFin)
{
    PeriodeRapport p;
    p.lgDeb = lgDeb;
    p.lgFin = lgFin;
    return p;
}

// Ten rows worked out by hand (see the expectations below).
void RemplirDixLignes(TableauMesures& t)
{
    const LigneTest lignes[] = {
        {.date = "01/03/2024",
         .heure = "07:00:00",
         .maxima = "120",
         .minima = "80",
         .pulsation = "60",
         .produits = {A}},
        {.date = "01/03/2024",
         .heure = "21:00:00",
         .maxima = "140",
         .minima = "90",
         .pulsation = "70",
         .produits = {A}},
        {.date = "02/03/2024",
         .heure = "11:59:59",
         .maxima = "135",
         .minima = "84",
         .pulsation = "66",
         .produits = {A}},
        {.date = "02/03/2024", .heure = "18:00:00", .maxima = "134", .minima = "85", .produits = {A, B}},
        {.date = "02/03/2024",
         .heure = "12:00:00",
         .maxima = "119",
         .minima = "79",
         .pulsation = "72",
         .produits = {QString(), B, QString(), A}}, // same set
        {.date = "00/00/0000",
         .heure = "08:00:00",
         .maxima = "160",
         .minima = "100",
         .pulsation = "80",
         .produits = {B, A}},
        {.date = "03/03/2024",
         .heure = "07/30/00",
         .maxima = "180",
         .minima = "110",
         .pulsation = "90",
         .produits = {B}},
        {.date = {}, .heure = {}}, // row 8 stays empty
        {.date = "03/03/2024",
         .heure = "20:00:00",
         .maxima = "12a",
         .minima = "70",
         .pulsation = "64",
         .produits = {QStringLiteral(" Ramipril 5 mg ")}},
        {.date = "04/03/2024", .heure = "17:59:59", .maxima = "100", .minima = "60", .pulsation = "50"},
    };
    int ligne = 1;
    for (const LigneTest& l : lignes)
        Ecrire(t, ligne++, l);
}
} // namespace

TEST(Resume, MeanInTenthsRoundedExactlyHalfToEven)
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
        EXPECT_EQ(r.moyenneDixiemes(), c.attendue) << c.somme << "/" << c.n;
    }
}

TEST(Statistiques, TenRowsWorkedOutByHand)
{
    TableauMesures t;
    RemplirDixLignes(t);
    const StatistiquesRapport s = CalculerStatistiques(t, Lignes(1, 10));

    EXPECT_EQ(s.nbMesures, 9);
    EXPECT_EQ(s.nbLignesVides, 1);
    EXPECT_EQ(s.manquantes, (std::array<int, 3>{1, 0, 1}));
    EXPECT_EQ(s.nbManquantes(), 2);
    EXPECT_EQ(s.premiereDate, QDate(2024, 3, 1));
    EXPECT_EQ(s.derniereDate, QDate(2024, 3, 4));

    // Morning: rows 1, 3, 7 (07/30/00 corrected by hand); evening: 2, 4, 9;
    // afternoon: 5 (12:00:00) and 10 (17:59:59); row 6 has no readable date.
    EXPECT_EQ(s.nbMatin, 3);
    EXPECT_EQ(s.nbSoir, 3);
    EXPECT_EQ(s.nbApresMidi, 2);
    EXPECT_EQ(s.nbNonDatees, 1);

    const struct {
        Groupe groupe;
        int serie;
        int n, moyenne, min, max;
    } resumes[] = {
        {Groupe::Ensemble, SerieMaxi, 8, 1360, 100, 180}, // 1088 / 8
        {Groupe::Ensemble, SerieMini, 9, 842, 60, 110},   // 758 / 9 = 84.22
        {Groupe::Ensemble, SeriePulse, 8, 690, 50, 90},   // 552 / 8
        {Groupe::Matin, SerieMaxi, 3, 1450, 120, 180},    // 435 / 3
        {Groupe::Matin, SerieMini, 3, 913, 80, 110},      // 274 / 3 = 91.33
        {Groupe::Matin, SeriePulse, 3, 720, 60, 90},      // 216 / 3
        {Groupe::Soir, SerieMaxi, 2, 1370, 134, 140},     // 274 / 2 (row 9 has none)
        {Groupe::Soir, SerieMini, 3, 817, 70, 90},        // 245 / 3 = 81.67
        {Groupe::Soir, SeriePulse, 2, 670, 64, 70},       // 134 / 2 (row 4 has none)
    };
    for (const auto& r : resumes) {
        const Resume& lu = s.resume(r.groupe, r.serie);
        EXPECT_EQ(lu.n, r.n) << static_cast<int>(r.groupe) << " " << r.serie;
        EXPECT_EQ(lu.moyenneDixiemes(), r.moyenne) << static_cast<int>(r.groupe) << " " << r.serie;
        EXPECT_EQ(lu.min, r.min) << static_cast<int>(r.groupe) << " " << r.serie;
        EXPECT_EQ(lu.max, r.max) << static_cast<int>(r.groupe) << " " << r.serie;
    }

    // Both pressures in rows 1-7 and 10; at or above 135/85: 2, 3 (135/84), 4
    // (134/85), 6, 7; 5 of 8 is 62.5 %, printed 62 % (a half to the even).
    EXPECT_EQ(s.nbPressions, 8);
    EXPECT_EQ(s.nbAuSeuil, 5);
    EXPECT_EQ(TextePourcentage(s.nbAuSeuil, s.nbPressions), QStringLiteral("62 %"));
    EXPECT_EQ(s.classes, (std::array<int, NbClassesOms>{2, 1, 2, 1, 1, 1}));
    EXPECT_EQ(s.verdict, VerdictDomicile::AuDessusSeuil); // mean Maxima 136.0

    EXPECT_EQ(s.lignePremiere, 1);
    EXPECT_EQ(s.produitsPremiere, QStringList{A});
    EXPECT_EQ(s.ligneDerniere, 10);
    EXPECT_EQ(s.dateDerniere, QStringLiteral("04/03/2024"));
    EXPECT_TRUE(s.produitsDerniere.isEmpty());
    ASSERT_EQ(s.changements.size(), 3);
    EXPECT_EQ(s.changements[0].ligne, 4);
    EXPECT_EQ(s.changements[0].date, QStringLiteral("02/03/2024"));
    EXPECT_EQ(s.changements[0].produits, (QStringList{A, B}));
    EXPECT_EQ(s.changements[1].ligne, 7);
    EXPECT_EQ(s.changements[1].produits, QStringList{B});
    EXPECT_EQ(s.changements[2].ligne, 10);
    EXPECT_TRUE(s.changements[2].produits.isEmpty());
}

TEST(Statistiques, VerdictJudgesTheMeansAsPrintedAtTheThreshold)
{
    const struct {
        const char* cas;
        std::vector<std::pair<int, int>> mesures; // (count, Maxima/Minima packed as maxi * 1000 + mini)
        VerdictDomicile attendu;
    } cas[] = {
        {"mean Maxima 135.0", {{10, 135080}}, VerdictDomicile::AuDessusSeuil},
        {"mean Maxima 134.0", {{10, 134080}}, VerdictDomicile::SousSeuil},
        {"mean Minima 85.0", {{10, 120085}}, VerdictDomicile::AuDessusSeuil},
        {"mean Minima 84.0", {{10, 120084}}, VerdictDomicile::SousSeuil},
        {"mean Maxima 134.95 printed 135,0", {{19, 135080}, {1, 134080}}, VerdictDomicile::AuDessusSeuil},
        {"mean Maxima 134.85 printed 134,8", {{17, 135080}, {3, 134080}}, VerdictDomicile::SousSeuil},
        {"mean Minima 84.95 printed 85,0", {{19, 120085}, {1, 120084}}, VerdictDomicile::AuDessusSeuil},
        {"every reading high, means under", {{1, 180110}, {9, 120070}}, VerdictDomicile::SousSeuil},
    };
    for (const auto& c : cas) {
        TableauMesures t;
        int ligne = 1;
        for (const auto& [nombre, mesure] : c.mesures)
            for (int k = 0; k < nombre; ++k, ++ligne)
                Ecrire(t, ligne,
                       {.date = "05/03/2024",
                        .heure = "07:00:00",
                        .maxima = QString::number(mesure / 1000),
                        .minima = QString::number(mesure % 1000),
                        .pulsation = "70"});
        EXPECT_EQ(CalculerStatistiques(t, Lignes(1, 186)).verdict, c.attendu) << c.cas;
    }
}

TEST(Statistiques, WithoutBothPressuresThereIsNothingToJudge)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:00:00", .pulsation = "70"});
    Ecrire(t, 2, {.date = "05/03/2024", .heure = "21:00:00", .maxima = "150", .pulsation = "72"});
    const StatistiquesRapport s = CalculerStatistiques(t, Lignes(1, 186));
    EXPECT_EQ(s.nbMesures, 2);
    EXPECT_EQ(s.nbPressions, 0);
    EXPECT_EQ(s.verdict, VerdictDomicile::Insuffisant);
    EXPECT_EQ(TextePourcentage(s.nbAuSeuil, s.nbPressions), QStringLiteral("–"));
    EXPECT_EQ(s.manquantes, (std::array<int, 3>{1, 2, 0}));

    const StatistiquesRapport vide = CalculerStatistiques(TableauMesures(), Lignes(1, 186));
    EXPECT_EQ(vide.nbMesures, 0);
    EXPECT_EQ(vide.nbLignesVides, 186);
    EXPECT_EQ(vide.nbManquantes(), 0);
    EXPECT_FALSE(vide.premiereDate);
    EXPECT_EQ(vide.lignePremiere, 0);
    EXPECT_EQ(vide.verdict, VerdictDomicile::Insuffisant);
}

TEST(Statistiques, ValuesFollowTheGraphsRule)
{
    // " 120", "-5", "+5" and "12a" are missing values; "007" is 7.
    TableauMesures t;
    Ecrire(t, 1, {.date = "05/03/2024", .heure = "07:00:00", .maxima = " 120", .minima = "-5", .pulsation = "+5"});
    Ecrire(t, 2, {.date = "05/03/2024", .heure = "07:00:01", .maxima = "12a", .pulsation = "007"});
    const StatistiquesRapport s = CalculerStatistiques(t, Lignes(1, 2));
    EXPECT_EQ(s.nbMesures, 1);
    EXPECT_EQ(s.nbLignesVides, 1);
    EXPECT_EQ(s.resume(Groupe::Ensemble, SeriePulse).max, 7);
}

TEST(PeriodeRapport, TheGraphsWindowEndingAtTheCurrentRow)
{
    const struct {
        int courante, lgDeb, lgFin;
    } cas[] = {{1, 1, 186}, {10, 1, 186}, {186, 1, 186}, {301, 116, 301}, {4000, 3815, 4000}};
    for (const auto& c : cas) {
        const PeriodeRapport p = PeriodeFenetre(c.courante);
        EXPECT_EQ(p.lgDeb, c.lgDeb) << c.courante;
        EXPECT_EQ(p.lgFin, c.lgFin) << c.courante;
        EXPECT_FALSE(p.du);
    }
}

TEST(PeriodeRapport, ByDatesKeepsUndatedRowsOfTheSpanAndLeavesOutRowsDatedElsewhere)
{
    TableauMesures t;
    Ecrire(t, 1, {.date = "01/03/2024", .heure = "07:00:00", .maxima = "120", .minima = "80", .pulsation = "60"});
    Ecrire(t, 2, {.date = "02/03/2024", .heure = "07:00:00", .maxima = "130", .minima = "82", .pulsation = "61"});
    Ecrire(t, 3, {.date = "00/00/0000", .heure = "07:00:00", .maxima = "140", .minima = "84", .pulsation = "62"});
    Ecrire(t, 4,
           {.date = "20/02/2024",
            .heure = "07:00:00",
            .maxima = "150",
            .minima = "86",
            .pulsation = "63"}); // typed out of order
    Ecrire(t, 5, {.date = "06/03/2024", .heure = "21:00:00", .maxima = "160", .minima = "88", .pulsation = "64"});
    Ecrire(t, 6, {.date = "07/03/2024", .heure = "07:00:00", .maxima = "170", .minima = "90", .pulsation = "65"});

    const PeriodeRapport p = PeriodeDates(t, QDate(2024, 3, 2), QDate(2024, 3, 6));
    EXPECT_EQ(p.lgDeb, 2);
    EXPECT_EQ(p.lgFin, 5);
    const bool inclus[] = {false, true, true, false, true, false};
    for (int ligne = 1; ligne <= 6; ++ligne)
        EXPECT_EQ(p.inclut(t, ligne), inclus[ligne - 1]) << ligne;

    const StatistiquesRapport s = CalculerStatistiques(t, p);
    EXPECT_EQ(s.nbMesures, 3);
    EXPECT_EQ(s.nbNonDatees, 1);
    EXPECT_EQ(s.nbMatin, 1);
    EXPECT_EQ(s.nbSoir, 1);
    EXPECT_EQ(s.premiereDate, QDate(2024, 3, 2));
    EXPECT_EQ(s.derniereDate, QDate(2024, 3, 6));
    EXPECT_EQ(s.resume(Groupe::Ensemble, SerieMaxi).moyenneDixiemes(), 1433); // 430 / 3
    // The graph still shows 186 rows: those ending with the period, at least rows 1 to 186.
    EXPECT_EQ(s.lgDebGraphe, 1);
    EXPECT_EQ(s.lgFinGraphe, 186);

    // One day only, the bounds included.
    const PeriodeRapport jour = PeriodeDates(t, QDate(2024, 3, 7), QDate(2024, 3, 7));
    EXPECT_EQ(jour.lgDeb, 6);
    EXPECT_EQ(jour.lgFin, 6);

    for (const PeriodeRapport& vide : {PeriodeDates(t, QDate(2023, 1, 1), QDate(2023, 12, 31)),
                                       PeriodeDates(t, QDate(2024, 3, 6), QDate(2024, 3, 2))}) {
        EXPECT_TRUE(vide.estVide());
        EXPECT_EQ(CalculerStatistiques(t, vide).nbMesures, 0);
    }
}

TEST(Statistiques, TrendIsTheGraphsLeastSquaresOverItsWindow)
{
    TableauMesures t;
    RemplirJournalPatient(t, 300);
    const StatistiquesRapport s = CalculerStatistiques(t, PeriodeFenetre(301));
    EXPECT_EQ(s.lgDebGraphe, 116);
    EXPECT_EQ(s.lgFinGraphe, 301);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        const Evaluation e = EvaluerSerie(t, serie, 116, 301);
        EXPECT_EQ(s.tendances[static_cast<size_t>(serie - 1)].premier, e.premier) << serie;
        EXPECT_EQ(s.tendances[static_cast<size_t>(serie - 1)].dernier, e.dernier) << serie;
    }
    // The fixture's second product lowers the pressures: the Maxima line falls.
    EXPECT_LT(s.tendances[0].dernier, s.tendances[0].premier);
    EXPECT_EQ(s.nbMesures, 185);
    EXPECT_EQ(s.nbLignesVides, 1); // row 301, the current row
    EXPECT_EQ(s.nbNonDatees, 1);
    EXPECT_EQ(s.nbApresMidi, 1);
    EXPECT_EQ(s.manquantes, (std::array<int, 3>{0, 0, 1}));
}

TEST(TextesRapport, NumbersAndProductsAsPrinted)
{
    EXPECT_EQ(TexteDixiemes(1324), QStringLiteral("132,4"));
    EXPECT_EQ(TexteDixiemes(850), QStringLiteral("85,0"));
    EXPECT_EQ(TexteDixiemes(7), QStringLiteral("0,7"));
    EXPECT_EQ(TextePourcentage(1, 3), QStringLiteral("33 %"));
    EXPECT_EQ(TextePourcentage(1, 8), QStringLiteral("12 %")); // 12.5 to the even
    EXPECT_EQ(TextePourcentage(3, 8), QStringLiteral("38 %")); // 37.5 to the even
    EXPECT_EQ(TextePourcentage(0, 0), QStringLiteral("–"));
    EXPECT_EQ(TexteProduits({}), QStringLiteral("aucun produit"));
    EXPECT_EQ(TexteProduits({A, B}), QStringLiteral("Amlodipine 5 mg, Ramipril 5 mg"));
    EXPECT_NE(TexteVerdict(VerdictDomicile::AuDessusSeuil), TexteVerdict(VerdictDomicile::SousSeuil));
    EXPECT_TRUE(TexteVerdict(VerdictDomicile::AuDessusSeuil).contains(QStringLiteral("135/85")));
}

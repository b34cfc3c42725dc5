/*
 * Checks the measurement grid through its public calls: cellule(column, row) and setCellule read
 * and write single cells, with row 0 holding titles and column 0 holding row numbers, while the
 * LigneTest Ecrire helpers fill whole data rows. The tests cover header protection and clearing,
 * clamping of the current row, whether a row counts as empty or incomplete, the searches for the
 * end of data and for the next incomplete row, whole-table replacement, the joined date and time
 * of a row, and ValeurNum and EstNombre.
 */
#include "journal/core/TableauMesures.h"
#include "support/LigneTest.h"

#include <gtest/gtest.h>

namespace {
// Has no products, so a row written with it is complete but not product-only; its date and time
// come from LigneTest, and row 1 of the blanks test shows them as 05/03/2024 07:04:09.
const LigneTest Mesure{
    .maxima = QStringLiteral("135"), .minima = QStringLiteral("82"), .pulsation = QStringLiteral("71")};
} // namespace

TEST(TableauMesures, TitlesRowNumbersAndWidths)
{
    TableauMesures t;
    EXPECT_EQ(t.cellule(0, 0), QString());
    EXPECT_EQ(t.cellule(1, 0), QStringLiteral("Date"));
    EXPECT_EQ(t.cellule(5, 0), QStringLiteral("Pulsation"));
    EXPECT_EQ(t.cellule(6, 0), QStringLiteral("Produit 1"));
    EXPECT_EQ(t.cellule(15, 0), QStringLiteral("Produit 10"));
    EXPECT_EQ(t.cellule(0, 1), QStringLiteral("1"));
    EXPECT_EQ(t.cellule(0, 4000), QStringLiteral("4000"));
    const int largeurs[16] = {30, 90, 70, 70, 70, 70, 260, 260, 260, 260, 260, 260, 260, 260, 260, 260};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(TableauMesures::largeurColonne(c), largeurs[c]) << c;
    // rowCount and columnCount report only the 4000 data rows and 15 data columns, while
    // largeurColonne covers all 16 columns, including the row-number column.
    EXPECT_EQ(t.rowCount(), 4000);
    EXPECT_EQ(t.columnCount(), 15);
}

TEST(TableauMesures, TitlesAndRowNumbersCannotBeOverwrittenAndSurviveClearing)
{
    TableauMesures t;
    // Writes into the row-number column and the title row are both ignored, and vider clears data
    // rows without touching either.
    t.setCellule(0, 5, QStringLiteral("x"));
    t.setCellule(3, 0, QStringLiteral("x"));
    Ecrire(t, 7, Mesure);
    t.vider();
    EXPECT_EQ(t.cellule(0, 5), QStringLiteral("5"));
    EXPECT_EQ(t.cellule(3, 0), QStringLiteral("Maxima"));
    EXPECT_TRUE(t.estLigneVide(7));
}

TEST(TableauMesures, CurrentRowStaysWithinTheDataRows)
{
    TableauMesures t;
    // Out-of-range rows clamp into 1..4000, so 0 becomes 1 and 4001 becomes 4000; vider puts the
    // current row back at 1.
    t.setLigneCourante(0);
    EXPECT_EQ(t.ligneCourante(), 1);
    t.setLigneCourante(4001);
    EXPECT_EQ(t.ligneCourante(), 4000);
    t.vider();
    EXPECT_EQ(t.ligneCourante(), 1);
}

TEST(TableauMesures, EmptyAndIncompleteRows)
{
    TableauMesures t;
    EXPECT_TRUE(t.estLigneVide(1));
    EXPECT_TRUE(t.estLigneIncomplete(1));
    t.setCellule(TableauMesures::ColDate, 1, QStringLiteral("05/03/2024"));
    EXPECT_FALSE(t.estLigneVide(1));
    EXPECT_TRUE(t.estLigneIncomplete(1));
    // A row holding only a product is not empty.
    t.setCellule(15, 2, QStringLiteral("Produit"));
    EXPECT_FALSE(t.estLigneVide(2));
    // Values filled, products empty: neither empty nor incomplete.
    t.setCellule(3, 3, QStringLiteral("1"));
    t.setCellule(4, 3, QStringLiteral("2"));
    t.setCellule(5, 3, QStringLiteral("3"));
    EXPECT_FALSE(t.estLigneVide(3));
    EXPECT_FALSE(t.estLigneIncomplete(3));
}

TEST(TableauMesures, LastFilledRow)
{
    TableauMesures t;
    // Even on an empty table the result is 1, not 0.
    EXPECT_EQ(t.derniereLigneRemplie(1), 1);
    Ecrire(t, 1, 10, Mesure);
    EXPECT_EQ(t.derniereLigneRemplie(1), 10);
    EXPECT_EQ(t.derniereLigneRemplie(11), 10);   // the start row itself is empty
    EXPECT_EQ(t.derniereLigneRemplie(4001), 10); // past the end: from row 1
    Ecrire(t, 11, 4000, Mesure);
    EXPECT_EQ(t.derniereLigneRemplie(1), 4000);
}

// premiere greater than derniere, as in 1, 0, means no row is filled.
struct CasFin {
    const char* nom;
    int premiere, derniere; // filled rows
    int videe;              // row emptied afterwards, 0 for none
    int courante;
    int attendue;
};

class FinDonnees : public ::testing::TestWithParam<CasFin> {};

TEST_P(FinDonnees, GoesToTheRowAfterTheFilledRows)
{
    const CasFin cas = GetParam();
    TableauMesures t;
    if (cas.derniere >= cas.premiere)
        Ecrire(t, cas.premiere, cas.derniere, Mesure);
    // Emptying one row cuts the filled run in two.
    if (cas.videe)
        t.setLigne(cas.videe, {});
    t.setLigneCourante(cas.courante);
    EXPECT_EQ(t.ligneFinDonnees(), cas.attendue);
}

// Each case is named by its nom field. From row 2 with row 5 emptied, the end is found at the gap,
// 5; from the gap itself, the search goes on past it to 11. An empty table gives 2, and a full one
// stays at 4000.
INSTANTIATE_TEST_SUITE_P(TableauMesures, FinDonnees,
                         ::testing::Values(CasFin{"EmptyTableFromRow1GivesRow2", 1, 0, 0, 1, 2},
                                           CasFin{"TenRowsFromRow1GivesRow11", 1, 10, 0, 1, 11},
                                           CasFin{"FromRow4000SearchesFromRow1", 1, 10, 0, 4000, 11},
                                           CasFin{"FromRow4000OnEmptyTableGivesRow2", 1, 0, 0, 4000, 2},
                                           CasFin{"EveryRowFilledGivesRow4000", 1, 4000, 0, 1, 4000},
                                           CasFin{"OnlyRow4000EmptyGivesRow4000", 1, 3999, 0, 1, 4000},
                                           CasFin{"GapStopsAtTheGap", 1, 10, 5, 2, 5},
                                           CasFin{"GapFromRow4StopsAtTheGap", 1, 10, 5, 4, 5},
                                           CasFin{"FromTheGapGoesPastIt", 1, 10, 5, 5, 11},
                                           CasFin{"TwentyFiveRowsFromRow10", 1, 25, 0, 10, 26}),
                         [](const ::testing::TestParamInfo<CasFin>& info) { return std::string(info.param.nom); });

TEST(TableauMesures, NextIncompleteRowSearchesCyclically)
{
    TableauMesures t;
    Ecrire(t, 1, 4000, Mesure);
    t.setLigneCourante(10);
    // With no incomplete row anywhere, the current row is returned unchanged.
    EXPECT_EQ(t.ligneIncompleteSuivante(), 10); // nothing incomplete: stays

    t.setCellule(TableauMesures::ColMini, 3, QString());
    // The search starts just after row 10, runs to 4000, wraps to 1 and stops at 3.
    EXPECT_EQ(t.ligneIncompleteSuivante(), 3); // wraps past row 4000
    t.setLigneCourante(4000);
    EXPECT_EQ(t.ligneIncompleteSuivante(), 3); // starts at row 1

    t.setCellule(TableauMesures::ColPulse, 12, QString());
    t.setLigneCourante(10);
    EXPECT_EQ(t.ligneIncompleteSuivante(), 12);

    // The current row itself is found last, after a whole turn.
    TableauMesures u;
    Ecrire(u, 1, 4000, Mesure);
    u.setCellule(TableauMesures::ColMaxi, 7, QString());
    u.setLigneCourante(7);
    EXPECT_EQ(u.ligneIncompleteSuivante(), 7);
}

TEST(TableauMesures, ReplacingEverythingKeepsMissingRowsEmpty)
{
    TableauMesures t;
    Ecrire(t, 1, 20, Mesure);
    std::vector<TableauMesures::Ligne> lignes(2);
    // A Ligne is indexed by column minus one, and vector index 1 is table row 2.
    lignes[1][TableauMesures::ColMaxi - 1] = QStringLiteral("120");
    t.remplacerTout(lignes);
    EXPECT_TRUE(t.estLigneVide(1));
    EXPECT_EQ(t.cellule(TableauMesures::ColMaxi, 2), QStringLiteral("120"));
    // Rows beyond the replacement vector, such as 20, end up empty.
    EXPECT_TRUE(t.estLigneVide(20));
}

TEST(TableauMesures, DateAndTimeOfARowKeepOrLoseTheBlanksAtTheirEnds)
{
    TableauMesures t;
    Ecrire(t, 1, Mesure);
    Ecrire(t, 2, {.date = QStringLiteral(" 06/03/2024"), .heure = QStringLiteral("08:00:00 ")});
    Ecrire(t, 3, {.date = QString(), .heure = QStringLiteral("09:30:00")});
    Ecrire(t, 4, {.date = QStringLiteral("07/03/2024"), .heure = QString()});
    using B = TableauMesures::Blancs;
    const struct {
        int ligne;
        const char* gardes;
        const char* retires;
    } cas[] = {
        {1, "05/03/2024 07:04:09", "05/03/2024 07:04:09"},
        {2, " 06/03/2024 08:00:00 ", "06/03/2024 08:00:00"},
        {3, " 09:30:00", "09:30:00"},
        {4, "07/03/2024 ", "07/03/2024"},
        {5, " ", ""}, // an empty row
    };
    for (const auto& c : cas) {
        // Date and time are joined by one space. Gardes keeps the blanks at their ends, including
        // the space when one side is empty, so row 3 gives " 09:30:00" and an empty row gives " ".
        // Retires trims both ends.
        EXPECT_EQ(t.dateHeure(c.ligne, B::Gardes), QString::fromLatin1(c.gardes)) << c.ligne;
        EXPECT_EQ(t.dateHeure(c.ligne, B::Retires), QString::fromLatin1(c.retires)) << c.ligne;
    }
}

TEST(ValeurNum, DigitsOnlyElseZero)
{
    struct Cas {
        const char* texte;
        int valeur;
        bool nombre;
    } const cas[] = {{"", 0, false},    {"0", 0, true},   {"125", 125, true},      {"007", 7, true},
                     {"12a", 0, false}, {"-5", 0, false}, {"+5", 0, false},        {" 12", 0, false},
                     {"12 ", 0, false}, {"١٢", 0, false}, {"99999999999", 0, true}};
    for (const Cas& c : cas) {
        EXPECT_EQ(ValeurNum(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
        EXPECT_EQ(EstNombre(QString::fromUtf8(c.texte)), c.nombre) << c.texte;
    }
}

/*
 * Checks when the measurement table counts as having unsaved changes: a fresh table starts clean,
 * only a real change of cell text marks it, and marquerSauve clears the mark. The first block
 * tries calls that must leave the table clean, then one real edit, a save, and rewriting the same
 * text. The loop then makes each kind of change in turn, each time from a just-saved table.
 */
#include "journal/core/TableauMesures.h"

#include <gtest/gtest.h>

// Unsaved changes: every change of cell text counts, nothing else does.
TEST(TableauModifie, EveryCellChangeMarksTheTableUntilItIsSaved)
{
    TableauMesures t;
    EXPECT_FALSE(t.estModifie());
    t.setLigneCourante(30);
    // Column 3 of row 1 is already empty, so writing an empty string changes nothing.
    t.setCellule(3, 1, QString());           // the same text
    t.setCellule(0, 1, QStringLiteral("x")); // the row numbers are not data
    t.vider();                               // nothing to empty
    // A fresh table compares equal to 4000 empty rows, so replacing it with them is no change.
    t.remplacerTout(std::vector<TableauMesures::Ligne>(4000));
    EXPECT_FALSE(t.estModifie());

    t.setCellule(3, 7, QStringLiteral("135"));
    EXPECT_TRUE(t.estModifie());
    t.marquerSauve();
    EXPECT_FALSE(t.estModifie());
    t.setCellule(3, 7, QStringLiteral("135"));
    EXPECT_FALSE(t.estModifie());

    // The unary plus turns each capture-less lambda into a plain function pointer, so the braced
    // list has one element type.
    const auto changements = {
        +[](TableauMesures& m) { m.setCellule(1, 4000, QStringLiteral("05/03/2024")); },
        +[](TableauMesures& m) { m.setLigne(7, TableauMesures::Ligne{}); },
        +[](TableauMesures& m) { m.vider(); },
        +[](TableauMesures& m) {
            std::vector<TableauMesures::Ligne> lignes = m.lignes();
            lignes[100][14] = QStringLiteral("Kardégic");
            m.remplacerTout(lignes);
        },
    };
    for (auto changer : changements) {
        // Putting text back at column 3, row 7 before each save gives setLigne(7) and vider
        // something to change.
        t.setCellule(3, 7, QStringLiteral("135"));
        t.marquerSauve();
        changer(t);
        EXPECT_TRUE(t.estModifie());
    }
}

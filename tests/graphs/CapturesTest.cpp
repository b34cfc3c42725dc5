#include "JournalExemple.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "support/Environnement.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// Both windows on a journal of 300 readings, saved as pictures when
// $SYDICARDO_CAPTURES is set, plain and smoothed.
TEST(Captures, BothWindowsOnAJournalOf300Readings)
{
    Environnement env;
    TableauMesures tableau;
    RemplirJournal(tableau, 300);
    tableau.setLigneCourante(301);

    TWdGraphe graphe(tableau, env.contexte);
    graphe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphe));
    EXPECT_EQ(graphe.findChild<QLabel*>("PaLgDeb")->text(), QStringLiteral("116"));
    EXPECT_EQ(graphe.findChild<QLabel*>("PaZ")->text(), QStringLiteral("8")); // pulse 140, " 141", rows 250 and 301
    Capturer(&graphe, QStringLiteral("graphe1"));
    graphe.findChild<QCheckBox*>("CkL1")->setChecked(true);
    Capturer(&graphe, QStringLiteral("graphe1-lissage"));
    graphe.hide();

    TWdGraphe3 graphe3(tableau, env.contexte);
    graphe3.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graphe3));
    EXPECT_EQ(graphe3.findChild<QLabel*>("PaZ")->text(), QStringLiteral("8"));
    Capturer(&graphe3, QStringLiteral("graphe3"));
    graphe3.findChild<QCheckBox*>("CkL3")->setChecked(true);
    Capturer(&graphe3, QStringLiteral("graphe3-lissage"));
    graphe3.hide();
}

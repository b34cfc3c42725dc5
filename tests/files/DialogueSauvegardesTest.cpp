/*
 * Tests the dialog that offers backups to restore. It is built from a list of proposed backups and
 * shows one table row for each, in the order given, with date, time and number of readings. choix
 * gives the selected row, the newest at first. Restaurer accepts the dialog and Annuler rejects
 * it.
 */
#include "app/DialogueSauvegardes.h"
#include "support/Environnement.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A readings count of -1 is shown as "illisible" rather than as a number.
const QList<SauvegardeProposee> Liste = {
    {QDateTime(QDate(2024, 3, 6), QTime(21, 30, 5)), 4},
    {QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)), 3987},
    {QDateTime(QDate(2024, 2, 1), QTime(0, 0, 0)), -1},
};
} // namespace

TEST(DialogueSauvegardes, ListsTheBackupsAsGivenWithDateTimeAndReadings)
{
    DialogueSauvegardes d(Liste);
    d.show();
    Capturer(&d, QStringLiteral("restaurer-sauvegarde"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Restaurer une sauvegarde"));
    auto* liste = d.findChild<QTableWidget*>(QStringLiteral("LbSauvegardes"));
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->rowCount(), 3);
    const QString attendu[3][3] = {
        {QStringLiteral("06/03/2024"), QStringLiteral("21:30:05"), QStringLiteral("4")},
        {QStringLiteral("05/03/2024"), QStringLiteral("07:04:09"), QStringLiteral("3987")},
        {QStringLiteral("01/02/2024"), QStringLiteral("00:00:00"), QStringLiteral("illisible")}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(liste->item(r, c)->text(), attendu[r][c]) << r << ", " << c;
    EXPECT_EQ(d.choix(), 0) << "the newest is offered";

    // Clicking row 1's first cell selects that backup before Restaurer is pressed.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1, 0)).center());
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtRestaurer")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.choix(), 1);
}

TEST(DialogueSauvegardes, CancelRejects)
{
    DialogueSauvegardes d(Liste);
    d.show();
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtAnnuler")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

// Moving the current row with the toolbar and the wheel, and emptying a row.
#include "Saisie.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {
// Clicks a toolbar button, found by its object name, with the left button at the button's centre
// (QTest's default when no position is given).
void Cliquer(const Saisie& s, const char* nom)
{
    QTest::mouseClick(s.m->findChild<QToolButton*>(QString::fromLatin1(nom)), Qt::LeftButton);
}

// Writes a complete reading into every row from premiere to derniere, both included.
void RemplirDe(const Saisie& s, int premiere, int derniere)
{
    for (int r = premiere; r <= derniere; ++r)
        s.remplir(r);
}

// Wheel notches over the grid's cells or its row numbers: positive up, negative down.
void Molette(const Saisie& s, int angle, bool surNumeros = false)
{
    auto* grille = s.m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    QWidget* vue = surNumeros ? grille->verticalHeader()->viewport() : grille->viewport();
    const QPointF point = vue->rect().center();
    // Angle deltas count in eighths of a degree, so 120 is one ordinary notch. The pixel delta is
    // left null. sendEvent delivers the event at once, before the next check runs.
    QWheelEvent evenement(point, vue->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
    QApplication::sendEvent(vue, &evenement);
}
} // namespace

TEST(Navigation, EndButtonGoesToTheFirstEmptyRowAndLoadsIt)
{
    const struct {
        int depart;
        int efface; // 0: none
        int attendu;
    } cas[] = {{10, 0, 26}, {5, 12, 12}, {12, 12, 26}};
    for (const auto& c : cas) {
        Saisie s;
        RemplirDe(s, 1, 25);
        if (c.efface)
            s.m->tableau().setLigne(c.efface, {});
        s.m->tableau().setLigneCourante(c.depart);
        // Digits are typed before the jump. The empty Maxi field afterwards shows they are dropped
        // and the empty target row is loaded.
        s.pad(QStringLiteral("99"));
        Cliquer(s, "SpFin");
        EXPECT_EQ(s.ligneCourante(), c.attendu) << c.depart;
        EXPECT_EQ(s.paY(), QString::number(c.attendu));
        EXPECT_TRUE(s.champ("EdMaxi")->text().isEmpty());
        EXPECT_EQ(s.focus(), s.champ("EdMaxi"));
    }
    Saisie vide;
    Cliquer(vide, "SpFin");
    EXPECT_EQ(vide.ligneCourante(), 2);
}

TEST(Navigation, EndButtonOnAFullTableStopsOnRow4000)
{
    Saisie s;
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    for (auto& l : lignes)
        l[TableauMesures::ColDate - 1] = QStringLiteral("01/01/2024");
    s.m->tableau().remplacerTout(lignes);
    Cliquer(s, "SpFin");
    EXPECT_EQ(s.ligneCourante(), 4000);
    EXPECT_EQ(s.paY(), QStringLiteral("4000"));
}

TEST(Navigation, FirstUpAndDownLoadTheRow)
{
    Saisie s;
    RemplirDe(s, 1, 3);
    // Only row 2 differs from the rows remplir fills, so the Maxi field tells which row was
    // loaded.
    s.m->tableau().setCellule(TableauMesures::ColMaxi, 2, QStringLiteral("222"));
    s.m->tableau().setLigneCourante(3);
    Cliquer(s, "SpHaut");
    EXPECT_EQ(s.ligneCourante(), 2);
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("222"));
    EXPECT_EQ(s.paY(), QStringLiteral("2"));
    Cliquer(s, "SpDebut");
    EXPECT_EQ(s.ligneCourante(), 1);
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("120"));
    Cliquer(s, "SpBas");
    EXPECT_EQ(s.ligneCourante(), 2);
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("222"));
    // The delta is Maxi minus Mini: 222 - 80 = 142.
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("142"));
}

TEST(Navigation, UpOnRow1AndDownOnRow4000ChangeNothingNotEvenTheFields)
{
    const struct {
        int ligne;
        const char* bouton;
    } cas[] = {{1, "SpHaut"}, {4000, "SpBas"}};
    for (const auto& c : cas) {
        Saisie s;
        s.remplir(c.ligne);
        s.m->tableau().setLigneCourante(c.ligne);
        s.m->AfficherNumLigne();
        // 7 goes into Maxi and V moves on to the second field. A reload of the row would show 120
        // and make field 1 active again.
        s.pad(QStringLiteral("7V"));
        Cliquer(s, c.bouton);
        EXPECT_EQ(s.ligneCourante(), c.ligne) << c.bouton;
        EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("7")) << c.bouton;
        EXPECT_EQ(s.m->ChampActif(), 2) << c.bouton;
    }
}

TEST(Navigation, EmptyButtonFindsTheNextIncompleteRowAndKeepsTheFields)
{
    Saisie s;
    RemplirDe(s, 31, 41);
    // Row 41 loses its pulse, so it is the only incomplete row below 30. Rows 31 to 40 are
    // complete and skipped.
    s.m->tableau().setCellule(TableauMesures::ColPulse, 41, QString());
    s.m->tableau().setLigneCourante(30);
    // 12 goes into Maxi, V, then 3 into Mini. The button moves the row without loading it, so
    // these values survive.
    s.pad(QStringLiteral("12V3"));
    Cliquer(s, "SpeedButton3");
    EXPECT_EQ(s.ligneCourante(), 41);
    EXPECT_EQ(s.paY(), QStringLiteral("41"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("12"));
    EXPECT_EQ(s.champ("EdMini")->text(), QStringLiteral("3"));
    EXPECT_EQ(s.m->ChampActif(), 2);
}

TEST(Navigation, EmptyButtonWrapsFromRow4000AndStaysWhenNothingIsIncomplete)
{
    Saisie s;
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    for (auto& l : lignes)
        l[TableauMesures::ColMaxi - 1] = l[TableauMesures::ColMini - 1] = l[TableauMesures::ColPulse - 1] =
            QStringLiteral("1");
    // Index 2 is row 3. An empty Mini makes that row incomplete even though Maxi and Pulse are
    // set.
    lignes[2][TableauMesures::ColMini - 1].clear(); // row 3
    s.m->tableau().remplacerTout(lignes);
    s.m->tableau().setLigneCourante(4000);
    Cliquer(s, "SpeedButton3");
    // Nothing lies below 4000, so the search wraps to the top and finds row 3.
    EXPECT_EQ(s.ligneCourante(), 3);
    s.m->tableau().setCellule(TableauMesures::ColMini, 3, QStringLiteral("1"));
    // With every row complete, the current row stays where it was and PaY still shows it.
    s.m->tableau().setLigneCourante(1234);
    Cliquer(s, "SpeedButton3");
    EXPECT_EQ(s.ligneCourante(), 1234);
    EXPECT_EQ(s.paY(), QStringLiteral("1234"));
}

TEST(Navigation, DeletingTheCurrentRowAsksFirstAndOnlyYesEmptiesIt)
{
    const struct {
        Dialogues::Reponse reponse;
        bool efface;
    } cas[] = {{Dialogues::Reponse::Oui, true}, {Dialogues::Reponse::Non, false}, {Dialogues::Reponse::Ignorer, false}};
    for (const auto& c : cas) {
        Saisie s;
        RemplirDe(s, 1, 10);
        s.m->tableau().setLigneCourante(7);
        s.m->AfficherLigne();
        // Earlier questions are cleared so the list holds only the one this button asks. The
        // single queued answer decides the outcome.
        s.p.env.dialogues.questions.clear();
        s.p.env.dialogues.reponses = {c.reponse};
        Cliquer(s, "SpdEffLigne");
        EXPECT_EQ(s.p.env.dialogues.questions, QStringList{QStringLiteral("       Effacer la ligne courante ? ")});
        EXPECT_EQ(s.m->tableau().estLigneVide(7), c.efface);
        EXPECT_EQ(s.cellule(TableauMesures::ColDate, 7).isEmpty(), c.efface);
        // Nothing moves: the rows below, the current row, PaY and the fields.
        for (int r : {6, 8, 9, 10})
            EXPECT_FALSE(s.m->tableau().estLigneVide(r)) << r;
        EXPECT_EQ(s.ligneCourante(), 7);
        EXPECT_EQ(s.paY(), QStringLiteral("7"));
        EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("120"));
        if (c.efface) {
            // A later reading fills the gap.
            s.m->InitSaisie();
            s.pad(QStringLiteral("1V2V3V"));
            EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 7), QStringLiteral("1"));
            EXPECT_EQ(s.ligneCourante(), 8);
        }
    }
}

TEST(Navigation, OneWheelNotchMovesOneRowWithoutLoadingIt)
{
    Saisie s;
    s.remplir(2);
    s.m->tableau().setLigneCourante(5);
    s.m->AfficherNumLigne();
    s.pad(QStringLiteral("4"));
    // A negative notch moves one row down, from 5 to 6.
    Molette(s, -120);
    EXPECT_EQ(s.ligneCourante(), 6);
    EXPECT_EQ(s.paY(), QStringLiteral("6"));
    Molette(s, 120);
    Molette(s, 120);
    Molette(s, 120);
    EXPECT_EQ(s.ligneCourante(), 3);
    // 240 is two notches: from 3 to 1.
    Molette(s, 240);
    EXPECT_EQ(s.ligneCourante(), 1);
    Molette(s, 120);
    EXPECT_EQ(s.ligneCourante(), 1);
    // Half notches add up.
    Molette(s, -60);
    EXPECT_EQ(s.ligneCourante(), 1);
    // The second half notch goes to the row numbers, not the cells. The two halves of 60 still add
    // up to one notch across both.
    Molette(s, -60, true);
    EXPECT_EQ(s.ligneCourante(), 2);
    EXPECT_EQ(s.paY(), QStringLiteral("2"));
    // The Maxi typed at row 5 is still there although row 2 holds a full reading, so the wheel
    // loaded no row.
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("4"));
    auto* grille = s.m->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    EXPECT_EQ(grille->currentIndex().row(), 1);
}

// Every gesture that changes the grid's current row loads that row, as a click
// does; a row loaded into the entry fields shows its cells whole.
#include "Saisie.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {
QTableView* Grille(const Saisie& s) { return s.m->findChild<QTableView*>(QStringLiteral("StringGrid1")); }

QPoint Cellule(const Saisie& s, int ligne, int colonne = 2)
{
    return Grille(s)->visualRect(Grille(s)->model()->index(ligne - 1, colonne)).center();
}

// Rows 1 to 40 filled; row r holds the Maxima 100 + r. Row 2 is loaded and a digit
// typed that no gesture must carry over.
void Preparer(const Saisie& s)
{
    for (int r = 1; r <= 40; ++r) {
        s.remplir(r);
        s.m->tableau().setCellule(TableauMesures::ColMaxi, r, QString::number(100 + r));
    }
    s.m->tableau().setLigneCourante(2);
    s.m->AfficherLigne();
    s.pad(QStringLiteral("D9"));
}

struct Geste {
    const char* nom;
    std::function<void(const Saisie&)> faire;
    int ligne; // the row it makes current
};

const Geste Gestes[] = {
    {"left click on a cell",
     [](const Saisie& s) { QTest::mouseClick(Grille(s)->viewport(), Qt::LeftButton, {}, Cellule(s, 5)); }, 5},
    {"press on a row number",
     [](const Saisie& s) {
         QHeaderView* numeros = Grille(s)->verticalHeader();
         const QPoint point(numeros->width() / 2, numeros->sectionViewportPosition(4) + 9);
         QTest::mousePress(numeros->viewport(), Qt::LeftButton, {}, point);
         QTest::mouseRelease(numeros->viewport(), Qt::LeftButton, {}, point);
     },
     5},
    {"press on one row released on another",
     [](const Saisie& s) {
         QWidget* vue = Grille(s)->viewport();
         QTest::mousePress(vue, Qt::LeftButton, {}, Cellule(s, 3));
         QTest::mouseMove(vue, Cellule(s, 4));
         QTest::mouseMove(vue, Cellule(s, 5));
         QTest::mouseRelease(vue, Qt::LeftButton, {}, Cellule(s, 5));
     },
     5},
    {"right click",
     [](const Saisie& s) { QTest::mouseClick(Grille(s)->viewport(), Qt::RightButton, {}, Cellule(s, 5)); }, 5},
    {"Down key", [](const Saisie& s) { QTest::keyClick(Grille(s), Qt::Key_Down); }, 3},
    {"Up key", [](const Saisie& s) { QTest::keyClick(Grille(s), Qt::Key_Up); }, 1},
    {"Page Down key", [](const Saisie& s) { QTest::keyClick(Grille(s), Qt::Key_PageDown); }, -1},
    {"End key", [](const Saisie& s) { QTest::keyClick(Grille(s), Qt::Key_End, Qt::ControlModifier); }, 4000},
    {"typed digit", [](const Saisie& s) { QTest::keyClicks(Grille(s), QStringLiteral("0")); }, 3},
};
} // namespace

TEST(GestesGrille, EveryGestureThatMovesTheRowLoadsItAsAClick)
{
    for (const Geste& g : Gestes) {
        Saisie s;
        Preparer(s);
        g.faire(s);
        const int ligne = s.ligneCourante();
        if (g.ligne > 0)
            EXPECT_EQ(ligne, g.ligne) << g.nom;
        else
            EXPECT_GT(ligne, 3) << g.nom;
        EXPECT_EQ(Grille(s)->currentIndex().row(), ligne - 1) << g.nom;
        EXPECT_EQ(s.paY(), QString::number(ligne)) << g.nom;
        const QString maxi = ligne <= 40 ? QString::number(100 + ligne) : QString();
        EXPECT_EQ(s.champ("EdMaxi")->text(), maxi) << g.nom;
        EXPECT_EQ(s.champ("EdMini")->text(), ligne <= 40 ? QStringLiteral("80") : QString()) << g.nom;
        EXPECT_EQ(s.champ("EdDelta")->text(), ligne <= 40 ? QString::number(20 + ligne) : QString()) << g.nom;
        EXPECT_EQ(s.focus(), s.champ("EdMaxi")) << g.nom;
        EXPECT_EQ(s.m->ChampActif(), 1) << g.nom;

        // The next reading goes where the user sees it (a digit typed: an empty row
        // takes it; a loaded reading of three digits takes no fourth).
        s.pad(QStringLiteral("9VVV"));
        EXPECT_EQ(s.cellule(TableauMesures::ColDate, ligne), QStringLiteral("05/03/2024")) << g.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, ligne), maxi.isEmpty() ? QStringLiteral("9") : maxi) << g.nom;
        EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 2), QStringLiteral("102")) << g.nom;
    }
}

TEST(GestesGrille, TheWheelMovesTheRowWithoutLoadingIt)
{
    Saisie s;
    Preparer(s);
    s.m->StringGrid1MouseWheel(-3);
    EXPECT_EQ(s.ligneCourante(), 5);
    EXPECT_EQ(s.paY(), QStringLiteral("5"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("109"));
}

TEST(GestesGrille, APressOnARowNumberLooksAsAClickOnItsCells)
{
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        Saisie s;
        Preparer(s);
        Gestes[i].faire(s);
        // The clock aside: it ticks on its own.
        QImage image = s.m->grab().toImage();
        QWidget* horloge = s.m->findChild<QWidget*>(QStringLiteral("Pa2"));
        QPainter(&image).fillRect(QRect(horloge->mapTo(s.m, QPoint(0, 0)), horloge->size()), Qt::black);
        images[i] = image.convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_EQ(images[0], images[1]);
}

// A limit on typing does not cut what a row puts into the fields.
TEST(GestesGrille, ALoadedRowIsShownWholeAndRecordedWhole)
{
    Saisie s;
    s.remplir(1);
    s.m->tableau().setCellule(TableauMesures::ColMaxi, 1, QStringLiteral("1200"));
    s.m->tableau().setCellule(TableauMesures::ColDate, 1, QStringLiteral("01/02/2024 matin"));
    QTest::mouseClick(s.m->findChild<QCheckBox*>(QStringLiteral("ChDTreel")), Qt::LeftButton, {}, QPoint(10, 9));
    QTest::mouseClick(Grille(s)->viewport(), Qt::LeftButton, {}, Cellule(s, 1));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("1200"));
    EXPECT_EQ(s.champ("EdDelta")->text(), QStringLiteral("1120"));
    EXPECT_EQ(s.champ("EdDate")->text(), QStringLiteral("01/02/2024 matin"));
    // Typing is still limited: no digit is added to 1200, one can be taken away.
    s.pad(QStringLiteral("5"));
    EXPECT_EQ(s.champ("EdMaxi")->text(), QStringLiteral("1200"));
    s.m->tableau().setLigneCourante(1);
    s.pad(QStringLiteral("VVV"));
    EXPECT_EQ(s.cellule(TableauMesures::ColMaxi, 1), QStringLiteral("1200"));

    // In the date field: a long date cannot grow, it can be shortened, and then not
    // typed beyond ten characters again.
    QLineEdit* date = s.champ("EdDate");
    date->setFocus();
    date->end(false);
    QTest::keyClicks(date, QStringLiteral("x"));
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2024 matin"));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2024"));
    QTest::keyClicks(date, QStringLiteral("7"));
    EXPECT_EQ(date->text(), QStringLiteral("01/02/2024"));
    date->clear();
    QTest::keyClicks(date, QStringLiteral("31/12/20255"));
    EXPECT_EQ(date->text(), QStringLiteral("31/12/2025"));
}

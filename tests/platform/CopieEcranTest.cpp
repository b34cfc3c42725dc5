/*
 * Tests CopieEcran, which puts a picture of a window's client area on the clipboard and returns
 * whether it did. The main-window test pins the clock and checks the picture's size and a few
 * pixels of the clock image at their offset. A fixed dialog checks the size alone. A null widget
 * and a zero-size widget must fail and leave the clipboard as it was.
 */
#include "platform/CopieEcran.h"
#include "app/TWdMain.h"
#include "clock/core/ImageHorloge.h"
#include "platform/FenetreFixe.h"
#include "support/Environnement.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(CopieEcran, MainWindowPictureStartsBelowTheMenuBar)
{
    Programme p;
    // A fixed date and time makes the clock picture the same on every run.
    p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // Stopping the timer and calling its handler once draws the clock exactly once, so no tick can
    // change it before the copy.
    m->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    m->Timer1Timer();
    ASSERT_TRUE(CopieEcran(m));
    const QImage image = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(772, 670));
    // The clock picture sits at (2, 2) in Pa2, itself at (466, 2) in the client area.
    const QImage& horloge = m->imageHorloge().image();
    // The offsets add up as 466 + 2 = 468 across and 2 + 2 = 4 down.
    for (const QPoint pt : {QPoint(150, 73), QPoint(142, 142), QPoint(150, 117), QPoint(20, 20), QPoint(148, 30)})
        EXPECT_EQ(image.pixel(468 + pt.x(), 4 + pt.y()), horloge.pixel(pt)) << pt.x() << "," << pt.y();
}

TEST(CopieEcran, AnyWindowGivesItsClientSize)
{
    QDialog graphe;
    RendreFenetreFixe(&graphe, QStringLiteral(" Graphe 1"), QSize(808, 708));
    ASSERT_TRUE(CopieEcran(&graphe));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(808, 708));
}

TEST(CopieEcran, NoPictureMeansFailureAndTheClipboardKeepsWhatItHeld)
{
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    EXPECT_FALSE(CopieEcran(nullptr));
    QWidget vide;
    vide.resize(0, 0);
    EXPECT_FALSE(CopieEcran(&vide));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("avant"));
    // No image is put on the clipboard, so the earlier text stays and the image is null.
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

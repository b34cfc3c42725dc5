#include "app/TWdMain.h"
#include "clock/core/ImageHorloge.h"
#include "platform/core/Couleurs.h"
#include "support/Environnement.h"

#include <QLabel>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace {
const QRgb Creme = CouleurCreme.rgb() & 0xFFFFFF;
const QRgb Blanc = 0xFFFFFF;
const QRgb Bleu = 0x0000FF;
const QRgb Orange = 0xFF8000;
const QRgb Lavande = 0xCACAFF;
const QRgb Rose = 0xFFB0FF;
const QRgb Violet = 0xC980F4;

QTime Heure(int h, int m, int s) { return QTime(h, m, s); }

// The program shown at a given time, its clock timer stopped so that only the
// test makes it tick.
struct HorlogeMontree {
    Programme p;
    TWdMain* m = nullptr;

    explicit HorlogeMontree(QTime debut)
    {
        p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), debut));
        p.demarrer();
        m = p.fenetres->WdMain();
        m->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }
    void tic(QTime t)
    {
        p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), t));
        m->Timer1Timer();
    }
    QRgb pixel(int x, int y) const { return m->imageHorloge().image().pixel(x, y) & 0xFFFFFF; }
    QImage affichee() const
    {
        return m->findChild<QLabel*>(QStringLiteral("Img1"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QString heureAffichee() const { return m->findChild<QLabel*>(QStringLiteral("PaHr"))->text(); }
};

QImage CadranSeul()
{
    ImageHorloge h;
    h.ConstruireCadran();
    return h.image();
}
} // namespace

TEST(HorlogeFenetre, PictureAndTimePanelInPa2)
{
    HorlogeMontree h(Heure(7, 4, 9));
    auto* pa2 = h.m->findChild<QWidget*>(QStringLiteral("Pa2"));
    auto* img1 = h.m->findChild<QLabel*>(QStringLiteral("Img1"));
    auto* paHr = h.m->findChild<QLabel*>(QStringLiteral("PaHr"));
    ASSERT_TRUE(img1 && paHr);
    EXPECT_EQ(img1->parentWidget(), pa2);
    EXPECT_EQ(paHr->parentWidget(), pa2);
    EXPECT_EQ(img1->geometry(), QRect(2, 2, 300, 300));
    EXPECT_EQ(paHr->geometry(), QRect(105, 200, 94, 26));
    EXPECT_EQ(paHr->font().pixelSize(), 19);
    EXPECT_EQ(paHr->font().family(), QStringLiteral("Cambria"));
    EXPECT_EQ(paHr->frameShadow(), QFrame::Sunken);
    // The time lies over the picture.
    EXPECT_EQ(pa2->childAt(150, 212), paHr);
    EXPECT_EQ(pa2->childAt(150, 100), img1);
    auto* timer1 = h.m->findChild<QTimer*>(QStringLiteral("Timer1"));
    EXPECT_EQ(timer1->interval(), 960);
}

TEST(HorlogeFenetre, ShownFaceHasNoHandsUntilTheFirstTick)
{
    Programme p;
    p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), Heure(19, 4, 9)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_TRUE(m->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    EXPECT_EQ(m->imageHorloge().image(), CadranSeul());
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("Img1"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              CadranSeul());
    // Hours above 11 are taken less 12 at start; the tick keeps the hour as read.
    EXPECT_EQ(m->imageHorloge().HeurePrec(), 7);
    EXPECT_EQ(m->imageHorloge().MinutePrec(), 4);
    EXPECT_EQ(m->imageHorloge().SecondePrec(), 9);
    m->Timer1Timer();
    EXPECT_EQ(m->imageHorloge().HeurePrec(), 19);
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("PaHr"))->text(), QStringLiteral("19:04:09"));
}

TEST(HorlogeFenetre, AtMidnightAllHandsPointStraightUp)
{
    HorlogeMontree h(Heure(0, 0, 0));
    h.tic(Heure(0, 0, 0));
    EXPECT_EQ(h.heureAffichee(), QStringLiteral("00:00:00"));
    EXPECT_EQ(h.affichee(), h.m->imageHorloge().image());
    // Hour, minute and second squares share the points above the centre; the
    // second hand, drawn last, shows.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(h.pixel(150, 150 - 11 * n), Rose) << n;
    // The tip circle, drawn last, reaches down over the sixth square's centre (150, 84).
    EXPECT_EQ(h.pixel(150, 84), Creme);
    EXPECT_EQ(h.pixel(150, 87), Rose);
    EXPECT_EQ(h.pixel(150, 73), Violet);
    // The hand lies over the hub where they meet.
    EXPECT_EQ(h.pixel(150, 142), Rose);
    EXPECT_EQ(h.pixel(142, 142), Bleu);
    EXPECT_EQ(h.pixel(150, 157), Bleu);
    // Tip circle centred on (150, 73): its inside is symmetric about x = 149.5 and y = 72.5.
    QRect pointe;
    const QImage cadran = CadranSeul();
    QRect changes;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            if (h.pixel(x, y) == Violet)
                pointe |= QRect(x, y, 1, 1);
            if (h.pixel(x, y) != (cadran.pixel(x, y) & 0xFFFFFF))
                changes |= QRect(x, y, 1, 1);
        }
    EXPECT_EQ(pointe.left() + pointe.right(), 299);
    EXPECT_EQ(pointe.top() + pointe.bottom(), 145);
    EXPECT_GE(pointe.left(), 138);
    EXPECT_LE(pointe.right(), 161);
    // Nothing but the straight-up hands changed.
    EXPECT_TRUE(QRect(QPoint(138, 61), QPoint(161, 159)).contains(changes))
        << changes.x() << "," << changes.y() << " " << changes.width() << "x" << changes.height();
}

TEST(HorlogeFenetre, HourHandMovesOnAt1512)
{
    HorlogeMontree h(Heure(15, 11, 40));
    h.tic(Heure(15, 11, 40));
    // Position 15: squares centred at y = 150 along x = 161 .. 194.
    EXPECT_EQ(h.pixel(194, 145), Orange);
    EXPECT_EQ(h.pixel(194, 157), Creme);
    h.tic(Heure(15, 12, 40));
    // Position 16 is one pixel lower per step: the square left behind turns white.
    EXPECT_EQ(h.pixel(194, 145), Blanc);
    EXPECT_EQ(h.pixel(194, 157), Orange);
    EXPECT_EQ(h.heureAffichee(), QStringLiteral("15:12:40"));
}

TEST(HorlogeFenetre, FromTwentyThreeFiftyNineToMidnight)
{
    HorlogeMontree h(Heure(23, 59, 30));
    h.tic(Heure(23, 59, 30));
    // Hour and minute hands both at position 59 (a little left of the top).
    EXPECT_EQ(h.pixel(146 - 5, 106), Lavande);
    EXPECT_EQ(h.pixel(155, 106), Creme);
    h.tic(Heure(0, 0, 30));
    EXPECT_EQ(h.pixel(146 - 5, 106), Blanc);
    EXPECT_EQ(h.pixel(150, 106), Lavande);
    EXPECT_EQ(h.pixel(154, 106), Lavande);
    EXPECT_EQ(h.m->imageHorloge().HeurePrec(), 0);
}

TEST(HorlogeFenetre, TwoTicksInTheSameSecondLeaveThePictureAsItWas)
{
    HorlogeMontree h(Heure(10, 10, 10));
    h.tic(Heure(10, 10, 10));
    h.tic(Heure(10, 10, 11));
    const QImage avant = h.m->imageHorloge().image();
    h.tic(Heure(10, 10, 11));
    EXPECT_EQ(h.m->imageHorloge().image(), avant);
    EXPECT_EQ(h.heureAffichee(), QStringLiteral("10:10:11"));
}

TEST(HorlogeFenetre, HandsLeaveAWhiteTrailAndNeverReachTheDial)
{
    HorlogeMontree h(Heure(7, 4, 9));
    QTime t(7, 4, 9);
    for (int i = 0; i <= 180; ++i, t = t.addSecs(1))
        h.tic(t);
    EXPECT_EQ(h.heureAffichee(), QStringLiteral("07:07:09"));
    // The second hand passed at 30 a few seconds ago: its tip's place is white now.
    EXPECT_EQ(h.pixel(150, 227), Blanc);
    EXPECT_EQ(h.pixel(73, 150), Blanc);
    // Outlines are drawn with the face's colour, even around white squares.
    const QImage cadran = CadranSeul();
    const QList<QRgb> couleurs{Creme, Blanc, Bleu, Orange, Lavande, Rose, Violet};
    int blancs = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb c = h.pixel(x, y);
            ASSERT_TRUE(couleurs.contains(c)) << x << "," << y;
            const double distance = std::hypot(x - 150, y - 150);
            if (c == Blanc) {
                ++blancs;
                ASSERT_LE(distance, 95) << x << "," << y;
            }
            // The nearest dial point or mark pixel lies about 108 pixels from the centre.
            if (distance > 100) {
                ASSERT_EQ(c, cadran.pixel(x, y) & 0xFFFFFF) << x << "," << y;
            }
        }
    EXPECT_GT(blancs, 5000);
    EXPECT_EQ(h.pixel(100, 240), Creme);
    EXPECT_EQ(h.affichee(), h.m->imageHorloge().image());
    Capturer(h.m, QStringLiteral("horloge-fenetre-principale"));
    Capturer(h.m->findChild<QWidget*>(QStringLiteral("Pa2")), QStringLiteral("horloge-pa2"));
}

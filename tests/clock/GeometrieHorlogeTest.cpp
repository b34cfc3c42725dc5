#include "clock/core/GeometrieHorloge.h"

#include <QSet>

#include <cmath>

#include <gtest/gtest.h>

namespace {
// A row of the dial: the step from one point of a hand to the next at position k,
// signs included, and the last points of the minute and second hands.
struct Rangee {
    int k;
    QPoint pas;
    QPoint derniereMinute;
    QPoint derniereSeconde;
};

// Rows worked out by hand from the dial's construction: up and right in the first
// quarter, down and right in the second, down and left in the third, up and left in the last.
const Rangee Rangees[] = {
    {0, {0, -11}, {150, 84}, {150, 73}},   {7, {7, -8}, {192, 102}, {199, 94}},   {15, {11, 0}, {216, 150}, {227, 150}},
    {22, {8, 7}, {198, 192}, {206, 199}},  {30, {0, 11}, {150, 216}, {150, 227}}, {45, {-11, 0}, {84, 150}, {73, 150}},
    {59, {-1, -11}, {144, 84}, {143, 73}},
};
} // namespace

TEST(GeometrieHorloge, HandTablesMatchTheWorkedRows)
{
    const GeometrieHorloge g;
    for (const Rangee& r : Rangees) {
        for (int n = 1; n <= GeometrieHorloge::NbPointsSeconde; ++n) {
            const QPoint attendu = QPoint(150, 150) + n * r.pas;
            EXPECT_EQ(g.AiguilleSeconde(r.k)[n - 1], attendu) << "k=" << r.k << " n=" << n;
            if (n <= GeometrieHorloge::NbPointsMinute) {
                EXPECT_EQ(g.AiguilleMinute(r.k)[n - 1], attendu) << "k=" << r.k << " n=" << n;
            }
        }
        EXPECT_EQ(g.AiguilleMinute(r.k).back(), r.derniereMinute) << "k=" << r.k;
        EXPECT_EQ(g.AiguilleSeconde(r.k).back(), r.derniereSeconde) << "k=" << r.k;
    }
}

TEST(GeometrieHorloge, HourHandIsTheMinuteHandsFirstFourPointsAtEveryPosition)
{
    const GeometrieHorloge g;
    for (int k = 0; k < GeometrieHorloge::NbPositions; ++k)
        for (int n = 0; n < GeometrieHorloge::NbPointsHeure; ++n)
            EXPECT_EQ(g.AiguilleHeure(k)[n], g.AiguilleMinute(k)[n]) << "k=" << k << " n=" << n;
}

TEST(GeometrieHorloge, SixtyDialPointsClockwiseFromTheTopAtRadius120)
{
    const GeometrieHorloge g;
    const auto& cadran = g.Cadran();
    EXPECT_NEAR(cadran[0].x(), 148.17, 0.01);
    EXPECT_NEAR(cadran[0].y(), 30.01, 0.01);
    QSet<QPair<int, int>> distincts;
    double anglePrecedent = -1;
    for (int j = 0; j < GeometrieHorloge::NbPositions; ++j) {
        const QPointF p = cadran[j];
        EXPECT_NEAR(std::hypot(p.x() - 150, p.y() - 150), 120.0, 1e-9) << j;
        // Angle from the top, clockwise, in screen coordinates (y downward).
        double angle = std::atan2(p.x() - 150, 150 - p.y());
        if (angle < -0.1)
            angle += 2 * M_PI;
        EXPECT_GT(angle, anglePrecedent) << j;
        anglePrecedent = angle;
        distincts.insert({Arrondir(p.x()), Arrondir(p.y())});
    }
    EXPECT_EQ(distincts.size(), 60);
    // The last point stops short of the first: one step of 0.1045 rad remains.
    EXPECT_LT(anglePrecedent, 2 * M_PI - 0.1);
}

TEST(GeometrieHorloge, HourPositionMovesOnEveryTwelveMinutes)
{
    const struct {
        int heure, minute, position;
    } cas[] = {{0, 0, 0},   {12, 0, 0},   {0, 11, 0},   {0, 12, 1},  {15, 11, 15}, {15, 12, 16},
               {3, 59, 19}, {11, 59, 59}, {23, 59, 59}, {13, 24, 7}, {6, 30, 32}};
    for (const auto& c : cas)
        EXPECT_EQ(GeometrieHorloge::PositionHeure(c.heure, c.minute), c.position) << c.heure << ":" << c.minute;
}

TEST(Arrondir, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(Arrondir(0.5), 0);
    EXPECT_EQ(Arrondir(1.5), 2);
    EXPECT_EQ(Arrondir(2.5), 2);
    EXPECT_EQ(Arrondir(-0.5), 0);
    EXPECT_EQ(Arrondir(-1.5), -2);
    EXPECT_EQ(Arrondir(146.49), 146);
    EXPECT_EQ(Arrondir(146.51), 147);
}

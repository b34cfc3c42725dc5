/*
 * Builds the clock face with ConstruireCadran and checks its pixels: how many there are of each
 * colour, where the hub, dial points and marks fall, and how the hour and second hands land over
 * them. Each box has a one-pixel outline drawn in the face's colour, so only its inside shows as a
 * colour of its own. All comparisons mask off alpha and compare only RGB.
 */
#include "clock/core/ImageHorloge.h"
#include "platform/core/Couleurs.h"

#include <QHash>

#include <cmath>

#include <gtest/gtest.h>

namespace {
const QRgb Creme = CouleurCreme.rgb();
const QRgb Bleu = qRgb(0x00, 0x00, 0xFF);
const QRgb Orange = qRgb(0xFF, 0x80, 0x00);
const QRgb Lavande = qRgb(0xCA, 0xCA, 0xFF);

ImageHorloge Cadran()
{
    ImageHorloge h;
    h.ConstruireCadran();
    return h;
}

// The mask drops alpha, so a pixel compares equal to a colour built with qRgb or taken from a
// QColor.
QRgb Pixel(const ImageHorloge& h, int x, int y) { return h.image().pixel(x, y) & 0xFFFFFF; }

// Checks a GDI box: one-pixel outline in the pen colour (the face's), inside in `interieur`.
void VerifierBoite(const ImageHorloge& h, QRect boite, QRgb interieur, const std::string& quoi)
{
    for (int y = boite.top(); y <= boite.bottom(); ++y)
        for (int x = boite.left(); x <= boite.right(); ++x) {
            // The outline ring is expected in Creme, the pen colour, even though it sits on a
            // Creme face.
            const bool bord = x == boite.left() || x == boite.right() || y == boite.top() || y == boite.bottom();
            ASSERT_EQ(Pixel(h, x, y), (bord ? Creme : interieur) & 0xFFFFFF) << quoi << " at " << x << "," << y;
        }
}

// Bounding box of the pixels of one colour within `rayon` of the centre.
QRect Etendue(const ImageHorloge& h, QRgb couleur, int rayon)
{
    // A null QRect united with a one-pixel rect gives that pixel, so the first match starts the
    // box; a colour that never occurs within `rayon` gives a null rect.
    QRect r;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (std::hypot(x - 150, y - 150) <= rayon && Pixel(h, x, y) == (couleur & 0xFFFFFF))
                r |= QRect(x, y, 1, 1);
    return r;
}
} // namespace

TEST(ImageHorloge, FaceHasOnlyItsColoursInTheRightAmounts)
{
    const ImageHorloge h = Cadran();
    EXPECT_EQ(h.image().size(), QSize(300, 300));
    QHash<QRgb, int> compte;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            ++compte[Pixel(h, x, y)];
    // Hub 18 x 18 inside its outline, 48 dial points of 2 x 2, four 14 x 14 and eight 8 x 8 marks.
    EXPECT_EQ(compte.value(Bleu & 0xFFFFFF), 18 * 18 + 48 * 4);
    EXPECT_EQ(compte.value(Orange & 0xFFFFFF), 4 * 14 * 14);
    EXPECT_EQ(compte.value(Lavande & 0xFFFFFF), 8 * 8 * 8);
    EXPECT_EQ(compte.value(Creme & 0xFFFFFF), 300 * 300 - (18 * 18 + 48 * 4) - 4 * 14 * 14 - 8 * 8 * 8);
    // Four keys mean no colour other than these appears anywhere.
    EXPECT_EQ(compte.size(), 4);
}

TEST(ImageHorloge, HubDialPointsAndTwelveMarks)
{
    const ImageHorloge h = Cadran();
    VerifierBoite(h, QRect(QPoint(140, 140), QPoint(159, 159)), Bleu, "hub");
    const auto& cadran = h.geometrie().Cadran();
    for (int k = 0; k < GeometrieHorloge::NbPositions; ++k) {
        const QPointF p = cadran[k];
        const bool marque = k % 5 == 0;
        const bool quart = k % 15 == 0;
        // A half-size of 2 gives a 4 x 4 box whose 2 x 2 inside is blue. Marks every 5 positions
        // get 10 x 10 boxes with 8 x 8 lavender insides, and quarters every 15 get 16 x 16 boxes
        // with 14 x 14 orange insides, which fit the counts above.
        const int d = !marque ? 2 : quart ? 8 : 5;
        const QRect boite(QPoint(Arrondir(p.x() - d), Arrondir(p.y() - d)),
                          QPoint(Arrondir(p.x() + d) - 1, Arrondir(p.y() + d) - 1));
        EXPECT_EQ(boite.width(), 2 * d) << k;
        VerifierBoite(h, boite, !marque ? Bleu : quart ? Orange : Lavande, "point " + std::to_string(k));
    }
    // The 12 o'clock mark stands over point 0, near (148, 30).
    EXPECT_EQ(Pixel(h, 148, 30), Orange & 0xFFFFFF);
    EXPECT_EQ(Pixel(h, 148, 22), Creme & 0xFFFFFF);
}

TEST(ImageHorloge, HourHandPositionFromHourAndMinute)
{
    const struct {
        int heure, minute, position;
    } cas[] = {{15, 11, 15}, {15, 12, 16}, {23, 59, 59}, {0, 0, 0}, {12, 11, 0}, {7, 48, 39}};
    for (const auto& c : cas) {
        ImageHorloge h = Cadran();
        h.DessinerHeure(c.heure, c.minute, ImageHorloge::Orange);
        QRect attendu;
        for (const QPoint& p : h.geometrie().AiguilleHeure(c.position)) {
            // Each hand square spans p - 5 to p + 4. The union must match the orange extent within
            // radius 100, which leaves out the quarter marks.
            attendu |= QRect(QPoint(p.x() - 5, p.y() - 5), QPoint(p.x() + 4, p.y() + 4));
            EXPECT_EQ(Pixel(h, p.x(), p.y()), Orange & 0xFFFFFF) << c.heure << ":" << c.minute;
        }
        EXPECT_EQ(Etendue(h, Orange, 100), attendu) << c.heure << ":" << c.minute;
        // The hub is painted first, so the hand lies over it.
        EXPECT_EQ(Pixel(h, 141, 141), Bleu & 0xFFFFFF);
    }
}

TEST(ImageHorloge, SecondHandEndsInATipCircle)
{
    ImageHorloge h = Cadran();
    h.DessinerSeconde(15, ImageHorloge::Rose, ImageHorloge::Violet);
    // Position 15 points right: squares at x = 161, 172, ..., 216 and the tip circle at (227, 150),
    // drawn last, over the sixth square's centre.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Pixel(h, 150 + 11 * n, 150), ImageHorloge::Rose.rgb() & 0xFFFFFF) << n;
    // The Creme pixel at x = 215 is the tip circle's outline, drawn over the sixth square. The
    // violet inside starts at 216.
    EXPECT_EQ(Pixel(h, 215, 150), Creme & 0xFFFFFF);
    EXPECT_EQ(Pixel(h, 216, 150), ImageHorloge::Violet.rgb() & 0xFFFFFF);
    EXPECT_EQ(Pixel(h, 212, 150), ImageHorloge::Rose.rgb() & 0xFFFFFF);
    const QRect tip = Etendue(h, ImageHorloge::Violet.rgb(), 120);
    // left + right = 453 puts the circle's middle at x = 226.5, symmetric about 227 shifted half a
    // pixel, and likewise for y.
    EXPECT_EQ(tip.left() + tip.right(), 2 * 227 - 1);
    EXPECT_EQ(tip.top() + tip.bottom(), 2 * 150 - 1);
    EXPECT_GE(tip.left(), 216);
    EXPECT_LE(tip.right(), 238);
    EXPECT_GE(tip.width(), 20);
}

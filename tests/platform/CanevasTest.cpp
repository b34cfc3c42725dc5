/*
 * Tests the Canevas drawing primitives on small white RGB32 images by collecting the pixels of one
 * colour and checking their positions. Rectangles, lines and ellipses exclude their second corner
 * or end point, as GDI does. The crayon colours outlines and lines, the pinceau colours fills and
 * text backgrounds. Lines are also drawn in both directions and the painted pixels compared.
 */
#include "platform/core/Canevas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
// Full alpha is included because QImage::pixel on an RGB32 image returns opaque colours, so these
// values compare equal to it.
constexpr QRgb Blanc = 0xFFFFFFFF;
constexpr QRgb Rouge = 0xFFFF0000;
constexpr QRgb Bleu = 0xFF0000FF;

QImage ImageBlanche(int l = 40, int h = 40)
{
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

std::set<std::pair<int, int>> PixelsDe(const QImage& image, QRgb couleur)
{
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == couleur)
                pixels.insert({x, y});
    return pixels;
}
} // namespace

// The box (10,12) to (15,20) covers columns 10 to 14 and rows 12 to 19, so 5 × 8 = 40 pixels in
// all, red on the edge and blue inside.
TEST(Canevas, RectangleCoversUpToButExcludingTheSecondCorner)
{
    QImage image = ImageBlanche();
    Canevas c(&image);
    c.setCrayon(Qt::red);
    c.setPinceau(Qt::blue);
    c.rectangle(10, 12, 15, 20);
    EXPECT_EQ(image.pixel(10, 12), Rouge);
    EXPECT_EQ(image.pixel(14, 19), Rouge);
    EXPECT_EQ(image.pixel(15, 19), Blanc);
    EXPECT_EQ(image.pixel(14, 20), Blanc);
    EXPECT_EQ(image.pixel(11, 13), Bleu);
    EXPECT_EQ(image.pixel(13, 18), Bleu);
    EXPECT_EQ(PixelsDe(image, Rouge).size() + PixelsDe(image, Bleu).size(), 5u * 8u);
}

TEST(Canevas, EllipseStaysInsideItsBoxAndIsSymmetric)
{
    QImage image = ImageBlanche();
    Canevas c(&image);
    c.setCrayon(Qt::red);
    c.setPinceau(Qt::blue);
    // The box covers pixels 5 to 28 on each axis.
    c.ellipse(5, 5, 29, 29); // the second-hand tip: 24 x 24
    const auto rouges = PixelsDe(image, Rouge);
    ASSERT_FALSE(rouges.empty());
    for (const auto& [x, y] : rouges) {
        EXPECT_GE(x, 5);
        EXPECT_LT(x, 29);
        EXPECT_GE(y, 5);
        EXPECT_LT(y, 29);
        // A pixel at x is mirrored at 5 + 28 − x. For example, x = 6 pairs with 27, so the outline
        // is symmetric about the box centre.
        EXPECT_TRUE(rouges.count({5 + 28 - x, y})) << x << "," << y;
        EXPECT_TRUE(rouges.count({x, 5 + 28 - y})) << x << "," << y;
    }
    EXPECT_EQ(image.pixel(17, 17), Bleu);
    // The corner of the box stays white, as the outline does not reach it.
    EXPECT_EQ(image.pixel(5, 5), Blanc);
}

struct CasLigne {
    int x1, y1, x2, y2;
    int nbPixels;
};

class LigneGdi : public ::testing::TestWithParam<CasLigne> {};

// Drawing the reversed line paints its own start, which is the first line's end. So each image's
// excluded end point is checked, and each start is removed before the two sets are compared.
TEST_P(LigneGdi, NeverPaintsTheEndPointAndMatchesTheOtherDirection)
{
    const CasLigne cas = GetParam();
    QImage aller = ImageBlanche();
    QImage retour = ImageBlanche();
    Canevas ca(&aller);
    Canevas cr(&retour);
    ca.setCrayon(Qt::red);
    cr.setCrayon(Qt::red);
    ca.ligne(cas.x1, cas.y1, cas.x2, cas.y2);
    cr.ligne(cas.x2, cas.y2, cas.x1, cas.y1);
    auto pa = PixelsDe(aller, Rouge);
    auto pr = PixelsDe(retour, Rouge);
    EXPECT_EQ(static_cast<int>(pa.size()), cas.nbPixels);
    EXPECT_FALSE(pa.count({cas.x2, cas.y2}));
    EXPECT_FALSE(pr.count({cas.x1, cas.y1}));
    if (cas.nbPixels > 0) {
        EXPECT_TRUE(pa.count({cas.x1, cas.y1}));
        // Apart from the two ends, both directions paint the same pixels.
        pa.erase({cas.x1, cas.y1});
        pr.erase({cas.x2, cas.y2});
        EXPECT_EQ(pa, pr);
    }
}

// The expected count is the larger of |dx| and |dy|. For example, (1,1) to (11,5) gives 10 and
// (2,20) to (7,2) gives 18. A zero-length line paints nothing.
INSTANTIATE_TEST_SUITE_P(Canevas, LigneGdi,
                         ::testing::Values(CasLigne{2, 5, 8, 5, 6}, CasLigne{8, 5, 2, 5, 6}, CasLigne{4, 1, 4, 9, 8},
                                           CasLigne{4, 9, 4, 1, 8}, CasLigne{3, 3, 3, 3, 0}, CasLigne{1, 1, 11, 5, 10},
                                           CasLigne{11, 5, 1, 1, 10}, CasLigne{2, 20, 7, 2, 18},
                                           CasLigne{0, 0, 9, 9, 9}));

TEST(Canevas, LineToMovesTheCurrentPosition)
{
    QImage image = ImageBlanche();
    Canevas c(&image);
    c.setCrayon(Qt::red);
    c.deplacerVers(1, 1);
    c.ligneVers(5, 1);
    c.ligneVers(5, 4);
    // Each segment leaves out its end, but (5,1) is painted as the start of the second segment.
    // Only (5,4), the last end, stays white.
    EXPECT_EQ(PixelsDe(image, Rouge),
              (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}}));
}

TEST(Canevas, SinglePixelAndOutsidePointsAreIgnored)
{
    QImage image = ImageBlanche(4, 4);
    Canevas c(&image);
    c.setPixel(2, 3, Qt::red);
    c.setPixel(-1, 9, Qt::red);
    c.setCrayon(Qt::red);
    c.ligne(-5, 1, 10, 1);
    EXPECT_EQ(image.pixel(2, 3), Rouge);
    // On the 4 × 4 image, the line along row 1 is clipped to columns 0 to 3. Those 4 pixels plus
    // (2,3) make 5, and the pixel at (-1,9) is dropped.
    EXPECT_EQ(PixelsDe(image, Rouge).size(), 5u);
}

TEST(Canevas, TextDrawsOnTheBrushColourWithTheTextColour)
{
    QImage image = ImageBlanche(80, 30);
    Canevas c(&image);
    c.setPinceau(Qt::blue);
    c.texte(5, 5, QStringLiteral("130"));
    const QSize taille = c.tailleTexte(QStringLiteral("130"));
    ASSERT_GT(taille.width(), 10);
    // The text background is filled with the pinceau from the text origin, and the pixel just left
    // of it stays white.
    EXPECT_EQ(image.pixel(5, 5), Bleu);
    EXPECT_EQ(image.pixel(4, 5), Blanc);
    // The pixel right after the reported width is white, so the background covers exactly
    // tailleTexte.
    EXPECT_EQ(image.pixel(5 + taille.width(), 5), Blanc);
    // Black pixels show that the glyphs are drawn in the default black text colour.
    EXPECT_FALSE(PixelsDe(image, 0xFF000000).empty());
}

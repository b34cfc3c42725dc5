#include "platform/core/Canevas.h"

#include <gtest/gtest.h>

#include <set>

// Vertical lines are written down the column directly: they must keep the
// designed pixels wherever they start and end, inside the image or beyond it,
// in the 32-bit images and in any other format.
namespace {
struct CasColonne {
    int x, y1, y2;
    int haut, bas; // rows painted: haut..bas-1
};

class Colonne : public ::testing::TestWithParam<std::tuple<CasColonne, QImage::Format>> {};

TEST_P(Colonne, PaintsTheClippedRowsFromTheStartUpToButExcludingTheEnd)
{
    const auto [cas, format] = GetParam();
    QImage image(10, 12, format);
    image.fill(Qt::white);
    Canevas canevas(&image);
    canevas.setCrayon(Qt::red);
    canevas.ligne(cas.x, cas.y1, cas.x, cas.y2);
    std::set<int> rouges, attendus;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0)) {
                EXPECT_EQ(x, cas.x) << y;
                rouges.insert(y);
            }
    for (int y = cas.haut; y < cas.bas; ++y)
        attendus.insert(y);
    EXPECT_EQ(rouges, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Canevas, Colonne,
    ::testing::Combine(::testing::Values(CasColonne{3, 2, 7, 2, 7},     // down: 2..6
                                         CasColonne{3, 7, 2, 3, 8},     // up: 7..3
                                         CasColonne{0, -5, 4, 0, 4},    // starts above the image
                                         CasColonne{9, 4, 40, 4, 12},   // ends below it
                                         CasColonne{5, 30, -30, 0, 12}, // crosses it upwards
                                         CasColonne{5, 12, 0, 1, 12},   // starts on the row past the last
                                         CasColonne{10, 0, 12, 0, 0},   // right of the image
                                         CasColonne{-1, 0, 12, 0, 0},   // left of it
                                         CasColonne{4, -9, -2, 0, 0}),  // above it
                       ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888)));
} // namespace

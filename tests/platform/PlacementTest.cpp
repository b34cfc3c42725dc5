// Where the windows the program opens go: wholly on the screen, never over the entry
// panel and the menu bar, beside the main window when it fits, else over its grid.
#include "platform/core/Placement.h"

#include <gtest/gtest.h>

namespace {
// The main window as the program draws it: 772 × 670 under a 19-pixel menu bar, a
// frame of `cadre` pixels with a title bar of `titre`; its client area at `client`.
ZonesPlacement Zones(const QRect& ecran, const QPoint& client, int cadre = 0, int titre = 0)
{
    const QRect fenetre(client.x(), client.y() - 19, 772, 670 + 19);
    return {ecran, fenetre.adjusted(-cadre, -titre, cadre, cadre),
            // The menu bar and the entry panel (client 2,2 464 × 268).
            QRect(fenetre.left(), fenetre.top(), 466, 19 + 270),
            // The grid, below the panels.
            QRect(client.x(), client.y() + 306, 772, 670 - 306)};
}

std::string Texte(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}
} // namespace

TEST(Placement, OnTheScreenNeverOverTheEntryBesideWhenItFitsElseOverTheGrid)
{
    // SurLaGrille: over the main window only where its grid is; Ailleurs: no room
    // for that either, only the screen and the entry count.
    enum class Ou { ADroite, AGauche, SurLaGrille, Ailleurs };
    struct Cas {
        const char* nom;
        ZonesPlacement zones;
        QSize taille;
        Ou ou;
    };
    const QRect ecran1280(0, 0, 1280, 1024);
    const QRect ecran1366(0, 0, 1366, 768);
    const QRect large(0, 0, 1920, 1080);
    const Cas cas[] = {
        {"1920, the main window at the left: the guide on its right",
         Zones(large, {100, 119}),
         {380, 190},
         Ou::ADroite},
        {"1920, the main window at the right edge: on its left", Zones(large, {1148, 119}), {380, 190}, Ou::AGauche},
        {"second screen on the right", Zones(QRect(1920, 0, 1920, 1080), {2000, 219}, 1, 22), {380, 190}, Ou::ADroite},
        // The main window centred on 1280 × 1024 leaves 254 pixels on each side.
        {"1280, the guide", Zones(ecran1280, {254, 186}), {380, 190}, Ou::SurLaGrille},
        {"1280 under a window manager, the guide", Zones(ecran1280, {253, 190}, 1, 22), {382, 213}, Ou::SurLaGrille},
        {"1280, the week, taller than the grid", Zones(ecran1280, {254, 186}), {378, 560}, Ou::Ailleurs},
        {"1366 × 768, the main window at the top left: the week on its right",
         Zones(ecran1366, {1, 41}, 1, 22),
         {380, 560},
         Ou::ADroite},
        {"1366 × 768, the main window in the middle: the week where it can",
         Zones(ecran1366, {297, 60}, 1, 22),
         {380, 600},
         Ou::Ailleurs},
    };
    for (const Cas& c : cas) {
        const QRect r(PlacerFenetre(c.zones, c.taille), c.taille);
        const std::string vu = std::string(c.nom) + " : " + Texte(r);
        EXPECT_TRUE(c.zones.ecran.contains(r)) << vu;
        EXPECT_FALSE(r.intersects(c.zones.interdit)) << vu;
        switch (c.ou) {
        case Ou::ADroite:
            EXPECT_FALSE(r.intersects(c.zones.principale)) << vu;
            EXPECT_GT(r.left(), c.zones.principale.right()) << vu;
            EXPECT_EQ(r.top(), c.zones.principale.top()) << vu;
            break;
        case Ou::AGauche:
            EXPECT_FALSE(r.intersects(c.zones.principale)) << vu;
            EXPECT_LT(r.right(), c.zones.principale.left()) << vu;
            break;
        case Ou::SurLaGrille: {
            // Over the main window, only where its grid is.
            const QRect dessus = r.intersected(c.zones.principale);
            EXPECT_TRUE(dessus.isEmpty() || c.zones.libre.contains(dessus)) << vu;
            break;
        }
        case Ou::Ailleurs:
            break;
        }
    }
}

// A screen smaller than the window: its top left corner stays on the screen, where
// the title bar and the buttons' row start.
TEST(Placement, AWindowLargerThanTheScreenKeepsItsCornerOnIt)
{
    const ZonesPlacement z{QRect(0, 0, 800, 600), QRect(0, 0, 780, 600), QRect(0, 0, 466, 289),
                           QRect(0, 325, 772, 275)};
    const QPoint coin = PlacerFenetre(z, QSize(900, 700));
    EXPECT_GE(coin.x(), 0);
    EXPECT_GE(coin.y(), 0);
}

// The guide opened while the week's window is shown beside the main window: off it
// too, when the screen leaves room.
TEST(Placement, OffTheProgramsOtherWindowsWhenItCan)
{
    ZonesPlacement z{QRect(0, 0, 1920, 1080), QRect(100, 100, 774, 712), QRect(101, 123, 466, 289),
                     QRect(101, 429, 772, 364)};
    z.autres = {QRect(882, 100, 380, 560)};
    const QRect r(PlacerFenetre(z, QSize(382, 213)), QSize(382, 213));
    EXPECT_FALSE(r.intersects(z.autres.front()));
    EXPECT_FALSE(r.intersects(z.principale));
    EXPECT_TRUE(z.ecran.contains(r));
}

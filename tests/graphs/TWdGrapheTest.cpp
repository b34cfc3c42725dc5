#include "graphs/TWdGraphe.h"
#include "EssaiGraphe.h"
#include "support/JournalExemple.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

// The combined graph's own controls and pixels; what it shares with the separate
// graphs is tested over both windows in FenetreGrapheTest.cpp.

namespace {
class Graphe1 : public EssaiGraphe<TWdGraphe> {
protected:
    const QImage& img() const { return fenetre->image(); }
    QRgb px(int x, int y) const { return img().pixel(x, y); }
    void souris(int x, int y) { EssaiGraphe::souris("Img", x, y); }
};
} // namespace

TEST_F(Graphe1, ControlsCaptionsAndPlaces)
{
    ouvrir(1);
    const struct {
        const char* nom;
        QRect place;
        const char* texte; // nullptr: not checked
    } controles[] = {
        {"Img", QRect(4, 4, 800, 700), nullptr},
        {"EdDeb", QRect(44, 12, 120, 23), nullptr},
        {"PaLgDeb", QRect(168, 12, 36, 23), "1"},
        {"PaXY", QRect(208, 12, 60, 23), ""},
        {"PaZ", QRect(331, 12, 30, 23), nullptr},
        {"PaT", QRect(365, 10, 147, 26), nullptr},
        {"SpeedButton1", QRect(520, 12, 46, 23), "cp écr."},
        {"SpeedButton8", QRect(570, 12, 46, 23), "Sortie"},
        {"PaLgFin", QRect(640, 12, 36, 23), "186"},
        {"EdFin", QRect(680, 12, 120, 23), nullptr},
        {"CkL1", QRect(599, 35, 58, 19), "Lissage"},
        {"Panel1", QRect(178, 554, 40, 6), ""},
        {"PaEvMax", QRect(272, 570, 32, 23), nullptr},
        {"PaEvMin", QRect(446, 569, 32, 23), nullptr},
        {"PaEvPulse", QRect(575, 569, 32, 23), nullptr},
        {"PaPos", QRect(4, 692, 800, 12), ""},
    };
    for (const auto& c : controles) {
        EXPECT_EQ(Place(fenetre.get(), c.nom), c.place) << c.nom;
        if (c.texte) {
            EXPECT_EQ(Texte(fenetre.get(), c.nom), c.texte) << c.nom;
        }
    }
    const struct {
        const char* nom;
        QPoint coin;
        const char* texte;
    } etiquettes[] = {
        {"Label1", {8, 16}, "Début"},
        {"Label4", {272, 16}, "Valeurs à 0"},
        {"LaFin", {620, 16}, "Fin"},
        {"Label5", {224, 550}, "Evaluation des valeurs de la fenêtre (Méthode des moindres carrés)"},
        {"LaMax", {178, 573}, "Maxima (Systole)"},
        {"LaMin", {348, 573}, "Minima (Diastole)"},
        {"LaPulse", {522, 573}, "Pulsation"},
        {"Label7", {623, 574}, "mmHg"},
        {"Label6", {166, 606}, "Standard OMS"},
        {"La10", {184, 637}, "Systole"},
        {"La20", {184, 660}, "Diastole"},
        {"La1", {273, 606}, "Hypo."},
        {"La2", {329, 606}, "Normal"},
        {"La3", {385, 606}, ">Normal"},
        {"La4", {449, 606}, "Hyper 1"},
        {"La5", {506, 606}, "Hyper 2"},
        {"La6", {563, 606}, "Hyper 3"},
        {"La11", {273, 637}, "<100"},
        {"La12", {329, 637}, "120/130"},
        {"La13", {385, 637}, "130/140"},
        {"La14", {449, 637}, "140/160"},
        {"La15", {506, 637}, "160/180"},
        {"La16", {571, 637}, ">180"},
        {"La21", {277, 660}, "<60"},
        {"La22", {335, 660}, "80/85"},
        {"La23", {391, 660}, "85/90"},
        {"La24", {454, 660}, "90/100"},
        {"La25", {506, 660}, "100/110"},
        {"La26", {571, 660}, ">110"},
    };
    for (const auto& e : etiquettes) {
        EXPECT_EQ(Place(fenetre.get(), e.nom).topLeft(), e.coin) << e.nom;
        EXPECT_EQ(Texte(fenetre.get(), e.nom), e.texte) << e.nom;
    }
    // Every label ends before the control to its right, as designed (13-pixel Cambria).
    EXPECT_LE(Place(fenetre.get(), "Label1").right(), 43);
    EXPECT_LE(Place(fenetre.get(), "Label4").right(), 330);
    EXPECT_LE(Place(fenetre.get(), "LaMax").right(), 271);
    EXPECT_LE(Place(fenetre.get(), "LaPulse").right(), 574);

    EXPECT_EQ(Fond(fenetre.get(), "Panel1"), Fuchsia);
    // Only this window's evaluation panels are in bold.
    EXPECT_TRUE(fenetre->findChild<QLabel*>("PaEvMin")->font().bold());
}

TEST_F(Graphe1, EmptyTableDrawsFlatCurvesAtNormalValuesAndNoEvaluation)
{
    ouvrir(1);
    EXPECT_TRUE(RangeeDe(img(), 21, 760, 174, Noir));
    EXPECT_TRUE(RangeeDe(img(), 21, 760, 349, Noir));
    EXPECT_TRUE(RangeeDe(img(), 21, 760, 437, Noir));
    EXPECT_NE(px(761, 174), Noir); // a line never paints its end point
    EXPECT_NE(px(20, 174), Noir);
    EXPECT_EQ(Compter(img(), Fuchsia), 0);
    // Every difference is 0 - 0: zero-length bars paint nothing.
    EXPECT_EQ(Compter(img(), Aqua), 0);
}

TEST_F(Graphe1, GridLinesTextsTitlesAndReferenceFrame)
{
    ouvrir(1);
    // Grid lines from x 20 to 778, blue at 60, 80 and 130, silver elsewhere; none above 150.
    for (int v = 10; v <= 150; v += 10) {
        const int y = 699 - static_cast<int>(std::nearbyint(v * 4.375));
        const QRgb couleur = (v == 60 || v == 80 || v == 130) ? Bleu : Argent;
        if (v != 120 && v != 80 && v != 60) { // under the flat curves of the empty table
            EXPECT_TRUE(RangeeDe(img(), 100, 150, y, couleur)) << v;
        }
        EXPECT_TRUE(RangeeDe(img(), 761, 778, y, couleur)) << v;
        EXPECT_NE(px(779, y), couleur) << v;
        EXPECT_EQ(px(19, y + 9), Creme) << v;
        // Its value on the left (x 11 below 100, x 3 from 100) and on the right (x 779), in black.
        const int xGauche = v < 100 ? 11 : 3;
        EXPECT_GT(Compter(img(), QRect(xGauche, y - 8, 16, 14), Noir), 0) << v;
        EXPECT_GT(Compter(img(), QRect(779, y - 8, 21, 14), Noir), 0) << v;
        EXPECT_EQ(px(xGauche, y - 8), Blanc) << v; // texts stand on the default white brush
        EXPECT_EQ(px(779, y - 8), Blanc) << v;
    }
    EXPECT_EQ(Compter(img(), QRect(20, 0, 760, 30), Argent), 0);
    EXPECT_EQ(px(400, 699), Creme);

    // Titles, black on white boxes.
    EXPECT_GT(Compter(img(), QRect(24, 87, 60, 14), Noir), 0);
    EXPECT_GT(Compter(img(), QRect(24, 305, 60, 14), Noir), 0);
    EXPECT_GT(Compter(img(), QRect(24, 393, 60, 14), Noir), 0);
    EXPECT_GT(Compter(img(), QRect(340, 261, 170, 14), Noir), 0);
    EXPECT_EQ(px(340, 261), Blanc);

    // Frame of the reference table: rectangle 160,590 to 639,681, lines at y 625 and x 240.
    EXPECT_TRUE(RangeeDe(img(), 160, 638, 590, Argent));
    EXPECT_TRUE(RangeeDe(img(), 160, 638, 680, Argent));
    EXPECT_TRUE(ColonneDe(img(), 160, 590, 680, Argent));
    EXPECT_TRUE(ColonneDe(img(), 638, 590, 680, Argent));
    EXPECT_TRUE(RangeeDe(img(), 160, 638, 625, Argent));
    EXPECT_TRUE(ColonneDe(img(), 240, 590, 680, Argent));
    EXPECT_NE(px(639, 600), Argent);
    EXPECT_NE(px(300, 681), Argent);
    EXPECT_EQ(px(300, 600), Blanc);
    EXPECT_EQ(px(600, 670), Blanc); // the grid line of 10 (y 655) is covered by the frame
    EXPECT_EQ(px(600, 655), Blanc);
}

TEST_F(Graphe1, FullWindowOfEqualReadingsGivesLevelTrendLinesAndBlueBars)
{
    Ecrire(tableau, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    ouvrir(186);
    // Fuchsia lines from x 20 to 779 (the second line of each pair ends one further).
    for (int y : {130, 349, 393}) {
        EXPECT_TRUE(RangeeDe(img(), 20, 779, y, Fuchsia)) << y;
        EXPECT_NE(px(19, y), Fuchsia) << y;
        EXPECT_NE(px(780, y), Fuchsia) << y;
    }
    EXPECT_EQ(Compter(img(), Fuchsia), 3 * 760);
    // Difference 50: a blue bar of R(43.75) = 44 pixels over the line of 100, at every reading.
    for (int i = 1; i <= 186; ++i) {
        const int x = 4 * i + 17;
        EXPECT_TRUE(ColonneDe(img(), x, 218, 261, Bleu)) << i;
        EXPECT_NE(px(x, 217), Bleu) << i;
    }
    EXPECT_EQ(Compter(img(), QRect(0, 200, 800, 70), Bleu), 186 * 44);
}

TEST_F(Graphe1, ReadingWithADifferenceAbove50HasAnOrangeBar)
{
    Ecrire(tableau, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Ecrire(tableau, 100,
           {.maxima = QStringLiteral("150"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Ecrire(tableau, 101,
           {.maxima = QStringLiteral("115"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Ecrire(tableau, 102,
           {.maxima = QStringLiteral("0"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    ouvrir(186);
    const int x = 4 * 100 + 17;
    EXPECT_TRUE(ColonneDe(img(), x, 201, 261, Orange)); // R(14 x 4.375) = 61 pixels
    EXPECT_NE(px(x, 200), Orange);
    EXPECT_EQ(Compter(img(), Orange), 61);
    // 115/80: difference 35, aqua, R(7 x 4.375) = 31 pixels.
    EXPECT_TRUE(ColonneDe(img(), x + 4, 231, 261, Aqua));
    EXPECT_NE(px(x + 4, 230), Aqua);
    // Maxima missing: 0 - 80, an aqua bar of 70 pixels down from the line of 100.
    EXPECT_TRUE(ColonneDe(img(), x + 8, 261, 330, Aqua));
    EXPECT_NE(px(x + 8, 331), Aqua);
    EXPECT_EQ(Texte(fenetre.get(), "PaZ"), "1");
}

TEST_F(Graphe1, HugeImportedValuesAreDrawnAsFarAsTheImageGoes)
{
    Ecrire(tableau, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Ecrire(
        tableau, 100,
        {.maxima = QStringLiteral("2147483647"), .minima = QStringLiteral("999"), .pulsation = QStringLiteral("70")});
    ouvrir(186);
    // The difference bar runs off the top of the image; the redraw ends as usual.
    EXPECT_GE(Compter(img(), QRect(417, 0, 1, 262), Orange), 250);
    EXPECT_FALSE(Texte(fenetre.get(), "PaEvMax").empty());
    EXPECT_EQ(Texte(fenetre.get(), "PaZ"), "0");
}

TEST_F(Graphe1, SmoothingDrawsRawCurvesInSilverAndALevelFirstSegment)
{
    // Maxima 130, 120, 110, 100 on the first four rows, everything else empty.
    const char* maxima[] = {"130", "120", "110", "100"};
    for (int l = 1; l <= 4; ++l)
        Ecrire(tableau, l, {.maxima = QString::fromLatin1(maxima[l - 1])});
    ouvrir(1);
    EXPECT_TRUE(RangeeDe(img(), 100, 760, 349, Noir));
    EXPECT_EQ(Compter(img(), QRect(29, 138, 4, 2), Noir), 0);

    fenetre->findChild<QCheckBox*>("CkL1")->setChecked(true);
    EXPECT_TRUE(RangeeDe(img(), 100, 760, 349, Argent));
    EXPECT_TRUE(RangeeDe(img(), 100, 760, 437, Argent));
    // Lisser(0.15, 261, 218, 174, 130) = R(97.78) = 98, plus the offset 40: the
    // segment from reading 3 to reading 4 is level, two pixels thick.
    EXPECT_TRUE(RangeeDe(img(), 29, 32, 138, Noir));
    EXPECT_TRUE(RangeeDe(img(), 29, 32, 139, Noir));
    EXPECT_EQ(Compter(img(), QRect(25, 136, 4, 6), Noir), 0); // nothing smoothed before reading 3
    // Minima and Pulsation smoothed at R(349 x 0.478) + 185 = 352 and R(437 x 0.478) + 255 = 464.
    EXPECT_TRUE(RangeeDe(img(), 29, 760, 352, Noir));
    EXPECT_TRUE(RangeeDe(img(), 29, 760, 353, Noir));
    EXPECT_TRUE(RangeeDe(img(), 29, 760, 464, Noir));
    EXPECT_EQ(Texte(fenetre.get(), "PaLgFin"), "186"); // redrawn in place

    fenetre->findChild<QCheckBox*>("CkL1")->setChecked(false);
    EXPECT_TRUE(RangeeDe(img(), 100, 760, 349, Noir));
    EXPECT_EQ(Compter(img(), QRect(29, 138, 4, 2), Noir), 0);
}

TEST_F(Graphe1, MouseReadOutShowsRowAndValue)
{
    ouvrir(1705);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "");
    souris(20, 139);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1520/128");
    souris(19, 139);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "-");
    souris(23, 261);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1520/100");
    souris(24, 261);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1521/100");
    souris(799, 650);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1714/11"); // beyond the window's last row
    // The position bar lies over the image's foot and keeps the mouse moves to itself.
    souris(400, 695);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1714/11");
}

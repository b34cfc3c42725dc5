/*
 * Checks the window of three separate strips for maxima, minima and pulsations through the
 * EssaiGraphe fixture. Each test writes rows into the fixture's table with Ecrire and opens the
 * window with ouvrir. It then compares the places and texts of named child widgets, or the pixels
 * of each strip's image, against the fixture's colour constants. The helpers img and dans read
 * from fenetre, so every test calls them only after ouvrir.
 */
#include "graphs/TWdGraphe3.h"
#include "EssaiGraphe.h"
#include "support/JournalExemple.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

// The separate graphs' own controls and pixels; what they share with the combined
// graph is tested over both windows in FenetreGrapheTest.cpp.

namespace {
// Series numbers handed to fenetre->image; the first test reaches them as k + 1, so panel index 0
// to 2 maps onto 1 to 3.
constexpr int Maxi = 1;
constexpr int Mini = 2;
constexpr int Pulse = 3;

class Graphe3 : public EssaiGraphe<TWdGraphe3> {
protected:
    const QImage& img(int serie) const { return fenetre->image(serie); }
    // Place of a control inside the panel of its strip.
    QRect dans(const char* panneau, const char* nom) const
    {
        // Both names are searched anywhere under the window; a missing widget, or a control
        // outside the named panel, gives an empty QRect, so a wrong name fails the comparison
        // instead of dereferencing null.
        const QWidget* p = fenetre->findChild<QWidget*>(QString::fromLatin1(panneau));
        const QWidget* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
        if (!p || !w || !p->isAncestorOf(w))
            return {};
        // mapTo gives the control's corner in the panel's coordinates even through nested widgets,
        // which is what the expected places are written in.
        return QRect(w->mapTo(p, QPoint(0, 0)), w->size());
    }
};
} // namespace

TEST_F(Graphe3, StripsControlsCaptionsAndPlaces)
{
    ouvrir(1);
    const char* titres[] = {" Maxima ", " Minima ", " Pulsations "};
    const char* panneaux[] = {"PaMaxi", "PaMini", "PaPulse"};
    const char* images[] = {"ImgMaxi", "ImgMini", "ImgPulse"};
    for (int k = 0; k < 3; ++k) {
        const QWidget* panneau = fenetre->findChild<QWidget*>(QString::fromLatin1(panneaux[k]));
        ASSERT_NE(panneau, nullptr);
        auto* groupe = qobject_cast<QGroupBox*>(panneau->parentWidget());
        ASSERT_NE(groupe, nullptr);
        EXPECT_EQ(groupe->title(), QString::fromLatin1(titres[k]));
        // Strips are stacked 224 pixels apart: k = 2 expects the group at QRect(2, 450, 808, 224).
        EXPECT_EQ(Place(fenetre.get(), groupe->objectName().toLatin1().constData()), QRect(2, 2 + 224 * k, 808, 224));
        EXPECT_EQ(panneau->size(), QSize(804, 204));
        EXPECT_EQ(dans(panneaux[k], images[k]), QRect(2, 2, 800, 200));
        EXPECT_EQ(img(k + 1).size(), QSize(800, 200));
    }
    const struct {
        const char* panneau;
        const char* nom;
        QRect place; // an empty size: only the corner is checked
        const char* texte;
    } controles[] = {
        {"PaMaxi", "LaDeb", QRect(6, 12, 0, 0), "Début"},
        {"PaMaxi", "PaLgDeb", QRect(40, 8, 36, 23), "1"},
        {"PaMaxi", "EdDeb", QRect(80, 8, 120, 23), " "},
        {"PaMaxi", "PaXY", QRect(204, 8, 60, 23), ""},
        {"PaMaxi", "Label1", QRect(269, 12, 0, 0), "Valeurs à 0"},
        {"PaMaxi", "PaZ", QRect(328, 8, 30, 23), "558"},
        {"PaMaxi", "PaT", QRect(366, 6, 147, 26), ""},
        {"PaMaxi", "SpeedButton1", QRect(521, 8, 46, 23), "cp écr."},
        {"PaMaxi", "SpeedButton2", QRect(573, 8, 41, 22), "Sortie"},
        {"PaMaxi", "LaFin", QRect(618, 12, 0, 0), "Fin"},
        {"PaMaxi", "PaLgFin", QRect(638, 8, 36, 23), "186"},
        {"PaMaxi", "EdFin", QRect(678, 8, 120, 23), " "},
        {"PaMaxi", "CkL3", QRect(597, 35, 58, 19), "Lissage"},
        {"PaMaxi", "Label2", QRect(688, 39, 0, 0), "Eval. Max."},
        {"PaMaxi", "PaEvMax", QRect(744, 35, 32, 23), ""},
        {"PaMini", "Label3", QRect(693, 14, 0, 0), "Eval. Min."},
        {"PaMini", "PaEvMin", QRect(744, 10, 32, 23), ""},
        {"PaPulse", "Label4", QRect(672, 14, 0, 0), "Eval. Pulse"},
        {"PaPulse", "PaEvPulse", QRect(744, 10, 32, 23), ""},
        {"PaPulse", "PaPos", QRect(2, 190, 800, 12), ""},
    };
    for (const auto& c : controles) {
        const QRect place = dans(c.panneau, c.nom);
        EXPECT_EQ(place.topLeft(), c.place.topLeft()) << c.nom;
        // Labels are listed with a zero size, so only their corner is compared for them.
        if (!c.place.size().isEmpty()) {
            EXPECT_EQ(place.size(), c.place.size()) << c.nom;
        }
        EXPECT_EQ(Texte(fenetre.get(), c.nom), c.texte) << c.nom;
    }
    // With no size check, each label must at least end before its right-hand neighbour: PaZ starts
    // at 328 and PaEvMax at 744.
    EXPECT_LE(dans("PaMaxi", "Label1").right(), 327);
    EXPECT_LE(dans("PaMaxi", "Label2").right(), 743);
}

TEST_F(Graphe3, CopyButtonKeepsItsHintButShowsNoTooltip)
{
    ouvrir(1);
    auto* copie = fenetre->findChild<QToolButton*>("SpeedButton1");
    EXPECT_EQ(copie->toolTip(), QStringLiteral(" Copie écran "));
    // A synthetic tooltip request at local (5, 5) with its global counterpart; sendEvent delivers
    // it at once, so the visibility check can follow directly.
    QHelpEvent demande(QEvent::ToolTip, QPoint(5, 5), copie->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(copie, &demande);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Graphe3, EmptyTableDrawsFlatCurvesAndARowOfTealPixels)
{
    ouvrir(1);
    // With no readings, each strip draws a flat line from reading 1 (x 21) up to x 760; the rows
    // are those of the values 120, 80 and 60 in the grid test below.
    EXPECT_TRUE(RangeeDe(img(Maxi), 21, 760, 119, Noir));
    EXPECT_TRUE(RangeeDe(img(Mini), 21, 760, 99, Noir));
    EXPECT_TRUE(RangeeDe(img(Pulse), 21, 760, 139, Noir));
    // Reading 186 sits at x 4 × 186 + 17 = 761, the end point of the line, which is left
    // unpainted.
    EXPECT_NE(img(Maxi).pixel(761, 119), Noir);
    // Difference 0 at every reading: one teal pixel at y 190 per reading, nothing else.
    for (int i = 1; i <= 186; ++i)
        EXPECT_EQ(img(Mini).pixel(4 * i + 17, 190), Sarcelle) << i;
    // The count proves there is no teal anywhere else; x 23 lies between readings 1 and 2 and
    // keeps the cream background.
    EXPECT_EQ(Compter(img(Mini), Sarcelle), 186);
    EXPECT_EQ(img(Mini).pixel(23, 190), Creme);
}

TEST_F(Graphe3, GridOfEachStripWithItsBlueReferenceLine)
{
    ouvrir(1);
    const struct {
        int serie;
        int premiere; // lowest value with a line
        int derniere;
        int reference;
    } bandes[] = {{Maxi, 90, 160, 130}, {Mini, 50, 110, 80}, {Pulse, 40, 120, 60}};
    for (const auto& b : bandes) {
        const QImage& image = img(b.serie);
        // Two pixels per unit from the bottom row: Maxi's reference 130 gives y = 199 − 2 × 50 =
        // 99, Pulse's 60 gives 199 − 60 = 139.
        const int base = b.serie == Maxi ? 80 : 30; // value of the bottom row
        for (int v = base; v <= base + 90; v += 10) {
            const int y = 199 - 2 * (v - base);
            const bool ligne = v >= b.premiere && v <= b.derniere;
            const QRgb couleur = v == b.reference ? Bleu : Argent;
            // Values outside a strip's range must leave the 760-pixel row free of silver.
            if (!ligne) {
                EXPECT_EQ(Compter(image, QRect(20, y, 760, 1), Argent), 0) << b.serie << " " << v;
                continue;
            }
            // This is the row of the empty table's flat curve (120, 80 or 60), which covers the
            // grid line in the middle, so only its right end is checked there.
            const bool sousLaCourbe = y == 199 - 2 * ((b.serie == Maxi ? 120 : b.serie == Mini ? 80 : 60) - base);
            if (!sousLaCourbe) {
                EXPECT_TRUE(RangeeDe(image, 100, 200, y, couleur)) << b.serie << " " << v;
            }
            EXPECT_TRUE(RangeeDe(image, 761, 778, y, couleur)) << b.serie << " " << v;
            EXPECT_NE(image.pixel(779, y), couleur) << b.serie << " " << v;
            // Three-digit values start further left: x 3 for every Maxi value and from 100 on, x
            // 11 otherwise; the box's corner stays white with black text inside.
            const int xGauche = (b.serie == Maxi || v >= 100) ? 3 : 11;
            EXPECT_EQ(image.pixel(xGauche, y - 8), Blanc) << b.serie << " " << v;
            EXPECT_GT(Compter(image, QRect(xGauche, y - 8, 16, 14), Noir), 0) << b.serie << " " << v;
            EXPECT_GT(Compter(image, QRect(779, y - 8, 21, 14), Noir), 0) << b.serie << " " << v;
        }
        // The blue line is drawn after the left text, across its box.
        EXPECT_EQ(image.pixel(20, 199 - 2 * (b.reference - base)), Bleu) << b.serie;
    }
    // Maxi's bottom row is 80, below its first line at 90, so nothing is drawn there.
    EXPECT_EQ(img(Maxi).pixel(400, 199), Creme);
}

TEST_F(Graphe3, DifferenceBarsAtTheFootOfTheMinimaStrip)
{
    Ecrire(tableau, 1,
           {.maxima = QStringLiteral("130"),
            .minima = QStringLiteral("80"),
            .pulsation = QStringLiteral("70")}); // 50: blue
    Ecrire(tableau, 2,
           {.maxima = QStringLiteral("130"),
            .minima = QStringLiteral("120"),
            .pulsation = QStringLiteral("70")});                                             // 10: aqua
    Ecrire(tableau, 3, {.minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")}); // -80: teal
    Ecrire(tableau, 4,
           {.maxima = QStringLiteral("150"),
            .minima = QStringLiteral("80"),
            .pulsation = QStringLiteral("70")}); // 70: orange
    ouvrir(1);
    const QImage& mini = img(Mini);
    EXPECT_TRUE(ColonneDe(mini, 21, 160, 190, Bleu)); // up to 199 - 40 = 159, not painted
    EXPECT_NE(mini.pixel(21, 159), Bleu);
    EXPECT_EQ(mini.pixel(25, 190), Aqua); // from 190 to 191: the single pixel at 190
    EXPECT_EQ(Compter(mini, QRect(25, 150, 1, 50), Aqua), 1);
    EXPECT_EQ(mini.pixel(29, 190), Sarcelle);
    EXPECT_TRUE(ColonneDe(mini, 33, 144, 190, Orange)); // up to 199 - 56 = 143
    EXPECT_NE(mini.pixel(33, 143), Orange);
    EXPECT_EQ(Compter(mini, Sarcelle), 1 + 182); // the reading 0/80 and the empty rows 5 to 186
    // PaZ counts zero values in the window: row 3's missing maxima plus the three empty values of
    // rows 5 to 186 give 1 + 546 = 547, as the empty table gives 3 × 186 = 558.
    EXPECT_EQ(Texte(fenetre.get(), "PaZ"), std::to_string(1 + 3 * 182));
}

TEST_F(Graphe3, ConstantSeriesGiveTwoPixelTrendLinesOnTheirReferenceLines)
{
    Ecrire(tableau, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    ouvrir(186);
    // Constant values on their reference rows: 130 and 80 both give y 99, and pulsation 70 gives
    // 199 − 2 × 40 = 119.
    const std::pair<int, int> lignes[] = {{Maxi, 99}, {Mini, 99}, {Pulse, 119}};
    for (const auto& [serie, y] : lignes) {
        EXPECT_TRUE(RangeeDe(img(serie), 20, 778, y, Fuchsia)) << serie;
        EXPECT_TRUE(RangeeDe(img(serie), 20, 778, y + 1, Fuchsia)) << serie;
        // Exactly two rows of 759 pixels, x 20 to 778, so no other fuchsia exists in the strip.
        EXPECT_EQ(Compter(img(serie), Fuchsia), 2 * 759) << serie;
    }
    EXPECT_TRUE(ColonneDe(img(Mini), 21, 160, 190, Bleu));
}

TEST_F(Graphe3, SmoothingStartsWithALevelSegmentInEachStrip)
{
    const char* maxima[] = {"130", "120", "110", "100"};
    for (int l = 1; l <= 4; ++l)
        Ecrire(tableau, l, {.maxima = QString::fromLatin1(maxima[l - 1])});
    ouvrir(1);
    // Checking the box redraws at once; the images are read with no further call.
    fenetre->findChild<QCheckBox*>("CkL3")->setChecked(true);
    // Maxima y = 99, 119, 139, 159: Lisser(0.15, 159, 139, 119, 99) = R(63.59) = 64, plus 50.
    // Minima and Pulsation at their normal values: R(99 x 0.478) + 50 = 97, R(139 x 0.478) + 67 = 133.
    const std::pair<int, int> premiers[] = {{Maxi, 114}, {Mini, 97}, {Pulse, 133}};
    for (const auto& [serie, y] : premiers) {
        EXPECT_TRUE(RangeeDe(img(serie), 29, 32, y, Noir)) << serie;
        EXPECT_TRUE(RangeeDe(img(serie), 29, 32, y + 1, Noir)) << serie;
        EXPECT_EQ(Compter(img(serie), QRect(26, y, 3, 2), Noir), 0) << serie; // nothing before reading 3
    }
    // With smoothing on, the flat unsmoothed curves of Mini and Pulse are drawn in silver.
    EXPECT_TRUE(RangeeDe(img(Mini), 100, 760, 99, Argent));
    EXPECT_TRUE(RangeeDe(img(Pulse), 100, 760, 139, Argent));
}

TEST_F(Graphe3, ABottomRowCurveDoesNotStayAfterTheWindowMoves)
{
    Ecrire(tableau, 1, 300,
           {.maxima = QStringLiteral("120"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("60")});
    // Only row 1 is overwritten, putting its maxima 80 on Maxi's bottom row, y 199 at x 21.
    Ecrire(tableau, 1,
           {.maxima = QStringLiteral("80"),
            .minima = QStringLiteral("70"),
            .pulsation = QStringLiteral("60")}); // on the bottom row
    ouvrir(186);
    EXPECT_EQ(img(Maxi).pixel(21, 199), Noir);
    cliquer("SpP20"); // rows 21 to 206
    // The whole bottom row is cream after the move, so no pixel of the earlier curve is left.
    EXPECT_EQ(Compter(img(Maxi), QRect(0, 199, 800, 1), Creme), 800);
    EXPECT_TRUE(RangeeDe(img(Maxi), 20, 778, 119, Fuchsia)); // the level trend line of 120
}

TEST_F(Graphe3, MouseReadOutOfEachStrip)
{
    ouvrir(1705);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "");
    souris("ImgMaxi", 100, 98);
    // The window opened at 1705 starts at row 1520 from x 20, one row every 4 pixels: x 100 gives
    // 1520 + 80 / 4 = 1540, and y 98 gives 80 + 101 / 2 = 130.5.
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1540/130"); // 130.5
    souris("ImgMaxi", 100, 96);
    // y 96 gives 131.5 shown as 132 while 130.5 gave 130, so halves go to the even neighbour.
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1540/132"); // 131.5
    souris("ImgMini", 20, 99);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1520/80");
    souris("ImgPulse", 19, 139);
    // x 19 lies left of the first reading, so no row is read and "-" is shown.
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "-");
    souris("ImgPulse", 27, 139);
    EXPECT_EQ(Texte(fenetre.get(), "PaXY"), "1521/60");
}

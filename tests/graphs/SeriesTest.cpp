/*
 * Unit tests of the arithmetic behind both graphs, run without showing a window. They cover how
 * values round and map to pixels and back in the combined and the three-strip drawing, how
 * readings are parsed, smoothed, colour-classed and fitted by a line over a 186-row window, and
 * how that window's position stays between rows 186 and 4000. Expected pixels come from fixed
 * dimensions read by prendreDimensions. The table-based cases write rows with Ecrire or
 * setCellule.
 */
#include "graphs/core/Series.h"
#include "graphs/core/DessinGraphe.h"
#include "graphs/core/DessinGraphe3.h"
#include "graphs/core/PositionFenetre.h"
#include "support/JournalExemple.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Same values as in OutilsGraphe.h, kept local because that header is not included here.
constexpr QRgb Aqua = 0xFF00FFFF;
constexpr QRgb Bleu = 0xFF0000FF;
constexpr QRgb Orange = 0xFFFF8000;
constexpr QRgb Sarcelle = 0xFF008080;
} // namespace

TEST(Arrondi, HalvesGoToTheEvenNeighbour)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Arrondir(2.5), 2);
    EXPECT_EQ(Arrondir(3.5), 4);
    EXPECT_EQ(Arrondir(-2.5), -2);
    EXPECT_EQ(Arrondir(43.75), 44);
    EXPECT_EQ(Arrondir(1e12), INT_MAX); // bounded, never undefined
    EXPECT_EQ(Arrondir(std::nan("")), 0);
}

TEST(YPixel, CombinedGraphMapsZeroTo160OntoTheImage)
{
    DessinGraphe d;
    d.prendreDimensions();
    EXPECT_EQ(d.XMax(), 799);
    EXPECT_EQ(d.YMax(), 699);
    EXPECT_DOUBLE_EQ(d.Echelle(), 4.375);
    // Every case fits y = 699 − Arrondir(v × 4.375). For 100: 437.5 rounds to 438, giving 261. All
    // three series share this one scale.
    const std::pair<int, int> cas[] = {{10, 655},  {60, 437},  {80, 349}, {100, 261},
                                       {120, 174}, {130, 130}, {140, 87}, {150, 43}};
    for (const auto& [valeur, y] : cas)
        for (int serie = SerieMaxi; serie <= SeriePulse; ++serie)
            EXPECT_EQ(d.YPixel(serie, valeur), y) << valeur;
}

TEST(YPixel, SeparateGraphsHaveTheirOwnBasePerStrip)
{
    DessinGraphe3 d;
    d.prendreDimensions();
    // Each strip puts its base value on its bottom row at 2 pixels per unit. For Maxima, 199 − 2 ×
    // (v − 80): 130 gives 99 and 179 gives 1. The Pulse strip's bottom row is 139.
    EXPECT_EQ(d.YPixel(SerieMaxi, 80), 199);
    EXPECT_EQ(d.YPixel(SerieMaxi, 130), 99);
    EXPECT_EQ(d.YPixel(SerieMaxi, 179), 1);
    EXPECT_EQ(d.YPixel(SerieMini, 30), 199);
    EXPECT_EQ(d.YPixel(SerieMini, 80), 99);
    EXPECT_EQ(d.YPixel(SeriePulse, 60), 139);
    EXPECT_EQ(d.YPixel(SeriePulse, 129), 1);
}

TEST(YPixel, AbsurdValuesStayFarOutsideTheImageWithoutOverflow)
{
    DessinGraphe d;
    // A value of INT_MAX maps far above the picture instead of wrapping into it.
    EXPECT_LT(d.YPixel(SerieMaxi, 2147483647), -30000);
    DessinGraphe3 d3;
    EXPECT_LT(d3.YPixel(SerieMaxi, 2147483647), -30000);
}

TEST(Lisser, WeightsAddUpToALittleUnderHalf)
{
    // Each weight is 0.85 times the one before. The four add up to about 0.478, so equal readings
    // of 100 smooth to 48.
    EXPECT_EQ(Lisser(0.15, 100, 100, 100, 100), 48); // 47.799375
    EXPECT_EQ(Lisser(0.15, 0, 0, 0, 0), 0);
    // 0.15 a + 0.1275 b + 0.108375 c + 0.09211875 d: the newest reading weighs most.
    EXPECT_EQ(Lisser(0.15, 1000, 0, 0, 0), 150);
    EXPECT_EQ(Lisser(0.15, 0, 0, 0, 1000), 92);
    // 19.5 + 22.185 + 23.62575 + 24.04 gives the 89.35 that rounds down.
    EXPECT_EQ(Lisser(0.15, 130, 174, 218, 261), 89); // 89.3505
}

TEST(CouleurEcart, ClassesOfBothWindows)
{
    const struct {
        int ecart;
        QRgb combine;
        QRgb separe;
    } cas[] = {{39, Aqua, Aqua}, {40, Bleu, Bleu},    {50, Bleu, Bleu},     {51, Orange, Orange},
               {1, Aqua, Aqua},  {0, Aqua, Sarcelle}, {-80, Aqua, Sarcelle}};
    for (const auto& c : cas) {
        EXPECT_EQ(CouleurEcart(c.ecart, VarianteEcart::Combine).rgb(), c.combine) << c.ecart;
        EXPECT_EQ(CouleurEcart(c.ecart, VarianteEcart::Separe).rgb(), c.separe) << c.ecart;
        // Each drawing's own CouleurEcart gives the same colour as its variant of the free
        // function.
        EXPECT_EQ(DessinGraphe::CouleurEcart(c.ecart).rgb(), c.combine) << c.ecart;
        EXPECT_EQ(DessinGraphe3::CouleurEcart(c.ecart).rgb(), c.separe) << c.ecart;
    }
}

TEST(ValeursSerie, OnlyPlainDigitsCountAndTheRestIsMissing)
{
    TableauMesures t;
    // A leading space, a letter, a sign, a decimal point, emptiness and zero all count as missing.
    const char* manquantes[] = {" 120", "12a", "-5", "", "+5", "0", "12.5"};
    int ligne = 1;
    for (const char* texte : manquantes)
        Ecrire(
            t, ligne++,
            {.maxima = QString::fromLatin1(texte), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("60")});
    Ecrire(t, ligne,
           {.maxima = QStringLiteral("007"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("60")});
    for (int l = 1; l < ligne; ++l)
        EXPECT_EQ(ValeurSerie(t, SerieMaxi, l), 0) << l;
    EXPECT_EQ(ValeurSerie(t, SerieMaxi, ligne), 7);

    // The lambda returns the value unchanged, so y holds readings rather than pixel rows. Row 8 is
    // the only complete row.
    const Lectures lectures = LireSeries(t, 1, [](int, int v) { return v; });
    // The seven missing Maxima, and the three series of the 178 empty rows.
    EXPECT_EQ(lectures.NbZeros, 7 + 3 * (186 - 8));
    EXPECT_EQ(lectures.y[0][0], 120); // drawn at its normal value
    EXPECT_EQ(lectures.y[0][7], 7);
    // The gap uses the raw 0 and 80, even though y shows the missing Maxima at 120.
    EXPECT_EQ(lectures.ecart[0], -80); // from the raw values
    EXPECT_EQ(lectures.ecart[7], 7 - 80);
}

TEST(LireSeries, EmptyTableHas558MissingValuesAtTheirNormalValues)
{
    TableauMesures t;
    DessinGraphe d;
    const Lectures l = d.LireSeries(t, 1);
    EXPECT_EQ(l.NbZeros, 558);
    for (int i = 0; i < TailleFenetre; ++i) {
        // 174, 349 and 437 are the pixel rows of the normal values 120, 80 and 60 in the combined
        // mapping.
        EXPECT_EQ(l.y[0][static_cast<size_t>(i)], 174);
        EXPECT_EQ(l.y[1][static_cast<size_t>(i)], 349);
        EXPECT_EQ(l.y[2][static_cast<size_t>(i)], 437);
        EXPECT_EQ(l.ecart[static_cast<size_t>(i)], 0);
    }
}

TEST(EvaluerSerie, RisingSeriesGivesSlopeOneFrom100To285)
{
    TableauMesures t;
    for (int p = 0; p < 186; ++p)
        t.setCellule(TableauMesures::ColMaxi, 501 + p, QString::number(p + 100));
    // Rows 501 to 686 are positions 0 to 185. premier is the fitted line at position 0 and dernier
    // at position 185: 100 + 185 = 285.
    const Evaluation e = EvaluerSerie(t, SerieMaxi, 501, 686);
    EXPECT_NEAR(e.pente, 1.0, 1e-12);
    EXPECT_NEAR(e.ordonnee, 100.0, 1e-9);
    EXPECT_EQ(e.premier, 100);
    EXPECT_EQ(e.dernier, 285);
    // Other series of the same rows are empty: nothing to evaluate.
    EXPECT_EQ(EvaluerSerie(t, SeriePulse, 501, 686).dernier, 0);
}

TEST(EvaluerSerie, ConstantFallingAndGappedSeries)
{
    TableauMesures t;
    Ecrire(t, 1, 186,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Evaluation e = EvaluerSerie(t, SerieMaxi, 1, 186);
    EXPECT_DOUBLE_EQ(e.pente, 0.0);
    EXPECT_EQ(e.premier, 130);
    EXPECT_EQ(e.dernier, 130);
    EXPECT_EQ(EvaluerSerie(t, SerieMini, 1, 186).dernier, 80);

    // Falling: 300 - p.
    for (int p = 0; p < 186; ++p)
        t.setCellule(TableauMesures::ColPulse, 1 + p, QString::number(300 - p));
    e = EvaluerSerie(t, SeriePulse, 1, 186);
    EXPECT_LT(e.pente, 0.0);
    EXPECT_EQ(e.premier, 300);
    // 300 − 185 = 115 at the window's last position.
    EXPECT_EQ(e.dernier, 115);

    // Missing readings are left out of the fit, not counted as zeros.
    for (int p = 0; p < 186; ++p)
        t.setCellule(TableauMesures::ColMaxi, 1 + p, p % 3 == 1 ? QString() : QString::number(p + 100));
    e = EvaluerSerie(t, SerieMaxi, 1, 186);
    EXPECT_NEAR(e.pente, 1.0, 1e-12);
    EXPECT_EQ(e.premier, 100);
    EXPECT_EQ(e.dernier, 285);
}

TEST(EvaluerSerie, NoEvaluationWithoutTwoReadingsToFit)
{
    TableauMesures t;
    EXPECT_EQ(EvaluerSerie(t, SerieMaxi, 1, 186).dernier, 0); // empty window

    // Only row LgDeb filled: its mean position is 0.
    Ecrire(t, 101,
           {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    Evaluation e = EvaluerSerie(t, SerieMaxi, 101, 286);
    EXPECT_EQ(e.premier, 0);
    EXPECT_EQ(e.dernier, 0);

    // One valid reading elsewhere: no line can be fitted (no division by zero, no NaN).
    for (int ligne : {102, 286, 200}) {
        TableauMesures seul;
        Ecrire(seul, ligne,
               {.maxima = QStringLiteral("130"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
        e = EvaluerSerie(seul, SerieMaxi, 101, 286);
        EXPECT_EQ(e.premier, 0) << ligne;
        EXPECT_EQ(e.dernier, 0) << ligne;
        EXPECT_FALSE(std::isnan(e.pente) || std::isnan(e.ordonnee)) << ligne;
    }

    // Two readings are enough: the line through both.
    Ecrire(t, 102,
           {.maxima = QStringLiteral("132"), .minima = QStringLiteral("80"), .pulsation = QStringLiteral("70")});
    // Readings at positions 0 and 1 give slope 2, so dernier is 130 + 2 × 185 = 500.
    e = EvaluerSerie(t, SerieMaxi, 101, 286);
    EXPECT_NEAR(e.pente, 2.0, 1e-12);
    EXPECT_EQ(e.premier, 130);
    EXPECT_EQ(e.dernier, 130 + 2 * 185);
}

TEST(EvaluerSerie, HugeImportedValuesGiveBoundedIntegers)
{
    TableauMesures t;
    // Half the rows at 1 and half at INT_MAX give a steep rising fit. Its start falls below zero,
    // and its end must still fit in an int.
    for (int p = 0; p < 186; ++p)
        t.setCellule(TableauMesures::ColMaxi, 1 + p, QString::number(p < 93 ? 1 : 2147483647));
    const Evaluation e = EvaluerSerie(t, SerieMaxi, 1, 186);
    EXPECT_GT(e.pente, 0.0);
    EXPECT_LE(e.dernier, INT_MAX);
    EXPECT_LT(e.premier, 0);
}

TEST(PositionFenetre, OperationsStayBetween186And4000)
{
    PositionFenetre f;
    // Opening before row 186 keeps PosDepart at 10 but moves the end up to 186.
    f.ouvrir(10);
    EXPECT_EQ(f.PosDepart(), 10);
    EXPECT_EQ(f.PosFin(), 186);
    EXPECT_EQ(f.LgDeb(), 1);
    EXPECT_EQ(f.LgFin(), 186);

    f.ouvrir(190);
    f.reculer(20);
    EXPECT_EQ(f.PosFin(), 186);
    f.reculer(1);
    EXPECT_EQ(f.PosFin(), 186);

    f.ouvrir(3990);
    f.avancer(20);
    EXPECT_EQ(f.PosFin(), 4000);
    f.avancer(1);
    EXPECT_EQ(f.PosFin(), 4000);
    EXPECT_EQ(f.LgDeb(), 3815);
    f.reculer(1);
    EXPECT_EQ(f.PosFin(), 3999);
    f.premiere();
    EXPECT_EQ(f.PosFin(), 186);
    f.retour();
    EXPECT_EQ(f.PosFin(), 3990);

    // Retour goes to PosDepart, held to at least 186: opening at 50 comes back to 186, and 2500
    // comes back exactly.
    f.ouvrir(50);
    f.avancer(20);
    f.retour();
    EXPECT_EQ(f.PosFin(), 186);
    f.ouvrir(2500);
    f.premiere();
    f.retour();
    EXPECT_EQ(f.PosFin(), 2500);
    EXPECT_EQ(f.LgDeb(), 2315);
}

TEST(PositionFenetre, RowUnderTheMouse)
{
    // Columns left of x = 20 are no row. From there each row takes 4 pixels: row = LgDeb + (x −
    // 20) / 4.
    EXPECT_FALSE(LigneSouris(1, 19).has_value());
    EXPECT_FALSE(LigneSouris(1, 0).has_value());
    for (int x = 20; x <= 23; ++x)
        EXPECT_EQ(LigneSouris(1, x), 1) << x;
    for (int x = 24; x <= 27; ++x)
        EXPECT_EQ(LigneSouris(1, x), 2) << x;
    EXPECT_EQ(LigneSouris(1520, 20), 1520);
    // (799 − 20) / 4 = 194 rows past LgDeb, with no cap at the window's 186 rows.
    EXPECT_EQ(LigneSouris(3815, 799), 3815 + 194); // beyond the window's last row
}

TEST(PositionFenetre, CursorLeftEdgeInThePositionBar)
{
    EXPECT_EQ(BordGaucheCurseur(186), 1); // R(37.2) - 36
    EXPECT_EQ(BordGaucheCurseur(4000), 764);
    // 301 / 5 = 60.2 rounds to 60, and 60 − 36 = 24.
    EXPECT_EQ(BordGaucheCurseur(301), 24);
}

TEST(ValeurSouris, ValueUnderTheMouseInBothWindows)
{
    DessinGraphe d;
    // Inverse of the combined mapping: (699 − 261) / 4.375 ≈ 100.11 gives 100, and (699 − 139) /
    // 4.375 = 128.
    EXPECT_EQ(d.ValeurSouris(261), 100); // 100.11
    EXPECT_EQ(d.ValeurSouris(139), 128);
    EXPECT_EQ(d.ValeurSouris(699), 0);
    DessinGraphe3 d3;
    // Strip inverse: base + (bottom − y) / 2, with halves to the even neighbour. 80 + 101 / 2 =
    // 130.5 gives 130, and 131.5 gives 132.
    EXPECT_EQ(d3.ValeurSouris(SerieMaxi, 98), 130); // 130.5
    EXPECT_EQ(d3.ValeurSouris(SerieMaxi, 96), 132); // 131.5
    EXPECT_EQ(d3.ValeurSouris(SerieMini, 99), 80);
    EXPECT_EQ(d3.ValeurSouris(SeriePulse, 139), 60);
}

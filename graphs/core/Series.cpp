/*
 * Reads the three series from the table and derives what both graph windows draw: normal values
 * for missing readings, a least-squares trend, smoothing weights, the colour class of a
 * difference, and a window of pixel ordinates. LireSeries takes the window's YPixel as a function,
 * so one reading routine serves both scales.
 */
#include "graphs/core/Series.h"

#include "journal/core/TableauMesures.h"

#include <cmath>

int ValeurSerie(const TableauMesures& tableau, int serie, int ligne)
{
    // Series 1..3 are the three consecutive columns starting at ColMaxi.
    return ValeurNum(tableau.cellule(TableauMesures::ColMaxi + serie - 1, ligne));
}

int ValeurNormale(int serie)
{
    static constexpr int Normales[NbSeries] = {120, 80, 60};
    return Normales[serie - 1];
}

Evaluation EvaluerSerie(const TableauMesures& tableau, int serie, int lgDeb, int lgFin)
{
    const int nbPositions = lgFin - lgDeb + 1;
    std::array<double, TailleFenetre> valeurs{};
    int n = 0;
    double sommeP = 0.0;
    double sommeV = 0.0;
    // Positions count from 0 at lgDeb and stop at 186; a value <= 0 stays out of every sum.
    for (int p = 0; p < nbPositions && p < TailleFenetre; ++p) {
        valeurs[static_cast<size_t>(p)] = ValeurSerie(tableau, serie, lgDeb + p);
        if (valeurs[static_cast<size_t>(p)] > 0) {
            ++n;
            sommeP += p;
            sommeV += valeurs[static_cast<size_t>(p)];
        }
    }
    const double mx = n > 0 ? sommeP / n : 0.0;
    const double my = n > 0 ? sommeV / n : 0.0;
    // With no valid reading, or only the one at position 0, mx is 0 and the evaluation is empty.
    if (mx <= 0.0 || my <= 0.0)
        return {};

    double sxx = 0.0;
    double sxy = 0.0;
    for (int p = 0; p < nbPositions && p < TailleFenetre; ++p) {
        const double v = valeurs[static_cast<size_t>(p)];
        if (v > 0) {
            sxx += (p - mx) * (p - mx);
            sxy += (p - mx) * (v - my);
        }
    }
    // A single valid reading away from the first row leaves no line to fit.
    if (sxx <= 0.0)
        return {};

    Evaluation e;
    e.pente = sxy / sxx;
    e.ordonnee = my - e.pente * mx;
    e.premier = Arrondir(e.ordonnee);
    // Example: 100 at p 0, missing at p 1, 110 at p 2 gives mx 1, my 105, sxx 2, sxy 10, pente 5,
    // premier 100 and dernier 110.
    e.dernier = Arrondir(e.pente * (nbPositions - 1) + e.ordonnee);
    return e;
}

int Lisser(double t, int a, int b, int c, int d)
{
    const double u = 1.0 - t;
    // With t 0.15 the weights are 0.15, 0.1275, 0.108 and 0.092, about 0.478 in all: four readings
    // of 100 give 48.
    return Arrondir(a * t + b * t * u + c * t * u * u + d * t * u * u * u);
}

QColor CouleurEcart(int ecart, VarianteEcart variante)
{
    if (ecart > 50)
        return QColor(0xFF, 0x80, 0x00);
    if (ecart >= 40)
        return QColor(0x00, 0x00, 0xFF);
    if (ecart <= 0 && variante == VarianteEcart::Separe)
        return QColor(0x00, 0x80, 0x80);
    return QColor(0x00, 0xFF, 0xFF);
}

Lectures LireSeries(const TableauMesures& tableau, int lgDeb, const std::function<int(int, int)>& yPixel)
{
    Lectures l;
    for (int i = 1; i <= TailleFenetre; ++i) {
        const int ligne = lgDeb + i - 1;
        std::array<int, NbSeries> valeurs{};
        for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
            int v = ValeurSerie(tableau, serie, ligne);
            valeurs[static_cast<size_t>(serie - 1)] = v;
            // A missing value is drawn at its normal level and counted in NbZeros once per series,
            // so one row can add up to 3.
            if (v <= 0) {
                v = ValeurNormale(serie);
                ++l.NbZeros;
            }
            l.y[static_cast<size_t>(serie - 1)][static_cast<size_t>(i - 1)] = yPixel(serie, v);
        }
        // Both values are >= 0, so the difference cannot overflow.
        l.ecart[static_cast<size_t>(i - 1)] = valeurs[0] - valeurs[1];
    }
    return l;
}

#pragma once

#include "platform/core/Arrondi.h"

#include <QColor>

#include <array>
#include <functional>

class TableauMesures;

// The three series the graphs draw, read from the measurement table, and what
// both graph windows compute from them: least-squares evaluation, smoothing and
// the colour class of the difference Maxima - Minima.

inline constexpr int SerieMaxi = 1;
inline constexpr int SerieMini = 2;
inline constexpr int SeriePulse = 3;
inline constexpr int NbSeries = 3;
// Readings in one window of the graphs.
inline constexpr int TailleFenetre = 186;

// The series value of a row (ValeurNum of its Maxima, Minima or Pulsation cell).
// A value <= 0 is a missing value.
int ValeurSerie(const TableauMesures& tableau, int serie, int ligne);
// Drawn in place of a missing value: 120, 80, 60.
int ValeurNormale(int serie);

// Least-squares line over the valid readings of one series in rows lgDeb..lgFin.
// premier and dernier are the line's values at the first and last row; both are 0
// when there is nothing to evaluate.
struct Evaluation {
    double pente = 0.0;
    double ordonnee = 0.0;
    int premier = 0;
    int dernier = 0;
};
Evaluation EvaluerSerie(const TableauMesures& tableau, int serie, int lgDeb, int lgFin);

// Weighted sum of the four latest ordinates, newest in a (a little under half their level).
int Lisser(double t, int a, int b, int c, int d);
inline constexpr double CoefLissage = 0.15;

// Colour class of a difference Maxima - Minima; the two windows differ only for e <= 0.
enum class VarianteEcart { Combine, Separe };
QColor CouleurEcart(int ecart, VarianteEcart variante);

// Abscissa of reading i (1..186): 4 pixels per reading after a 20-pixel margin.
constexpr int XLecture(int i) { return 4 * i + 17; }

// One window of readings turned into pixel ordinates ("Points") and differences.
struct Lectures {
    // y[serie - 1][i - 1]: ordinate of reading i, a missing value at its normal value.
    std::array<std::array<int, TailleFenetre>, NbSeries> y{};
    // Maxima - Minima of reading i from the raw values (a missing value counts as 0).
    std::array<int, TailleFenetre> ecart{};
    int NbZeros = 0;
};
// Reads rows lgDeb..lgDeb+185, placing each value with the window's yPixel(serie, valeur).
Lectures LireSeries(const TableauMesures& tableau, int lgDeb, const std::function<int(int, int)>& yPixel);

/*
 * Binds this window's YPixel so the readings land on its own scale.
 */
#include "graphs/core/DessinSeries.h"

Lectures DessinSeries::LireSeries(const TableauMesures& tableau, int lgDeb) const
{
    return ::LireSeries(tableau, lgDeb, [this](int serie, int valeur) { return YPixel(serie, valeur); });
}

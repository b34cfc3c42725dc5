#pragma once

#include "graphs/core/Series.h"

#include <array>

class TableauMesures;

// What a graph window has drawn into its kept pictures, whatever their number and
// scale: the background and grid, the window of readings read from the table, the
// curves and difference bars, and the trend lines.
class DessinSeries {
public:
    // Every picture is as wide: a 20-pixel margin each side of 186 readings 4 pixels apart.
    static constexpr int Largeur = 800;

    // XMax, YMax (and a scale taken from them) from the pictures' sizes, done each time the window shows.
    virtual void prendreDimensions() = 0;
    // Ordinate of a series' value in its picture.
    virtual int YPixel(int serie, int valeur) const = 0;
    virtual void DessinerFond() = 0;
    // Rows lgDeb..lgDeb+185 as ordinates of these pictures (YPixel).
    Lectures LireSeries(const TableauMesures& tableau, int lgDeb) const;
    virtual void DessinerCourbes(const Lectures& lectures, bool lissage) = 0;
    // Trend line of each series whose last evaluated value (index 1..3) is > 0.
    virtual void DessinerEvaluation(const std::array<int, NbSeries + 1>& evalDeb,
                                    const std::array<int, NbSeries + 1>& evalFin) = 0;

protected:
    DessinSeries() = default;
    DessinSeries(const DessinSeries&) = default;
    DessinSeries& operator=(const DessinSeries&) = default;
    ~DessinSeries() = default;
};

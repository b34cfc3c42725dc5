#pragma once

#include "graphs/core/DessinSeries.h"

#include <QImage>

#include <array>

class Canevas;
class TableauMesures;

// The picture of the combined graph: the three series on one scale of 0 to 160
// in a kept 800 x 700 image, with the grid, the titles, the frame of the
// reference table, the difference bars and the trend lines.
class DessinGraphe final : public DessinSeries {
public:
    static constexpr int Hauteur = 700;
    // Offsets of the smoothed curves of Maxima, Minima and Pulsation.
    static constexpr std::array<int, NbSeries> Decalages{40, 185, 255};

    DessinGraphe();

    const QImage& image() const { return m_image; }
    // XMax, YMax and Echelle from the image's size (done each time the window shows).
    void prendreDimensions() override;
    int XMax() const { return m_xMax; }
    int YMax() const { return m_yMax; }
    double Echelle() const { return m_echelle; }

    // The same for the three series: YMax - R(valeur x Echelle).
    int YPixel(int serie, int valeur) const override;
    static QColor CouleurEcart(int ecart) { return ::CouleurEcart(ecart, VarianteEcart::Combine); }

    void DessinerFond() override;
    void DessinerCourbes(const Lectures& lectures, bool lissage) override;
    // Two lines side by side, the second one pixel longer.
    void DessinerEvaluation(const std::array<int, NbSeries + 1>& evalDeb,
                            const std::array<int, NbSeries + 1>& evalFin) override;
    // The value read out under the mouse at image ordinate y.
    int ValeurSouris(int y) const;

private:
    void dessinerBarre(Canevas& c, int i, int ecart);

    QImage m_image;
    int m_xMax = Largeur - 1;
    int m_yMax = Hauteur - 1;
    double m_echelle = Hauteur / 160.0;
};

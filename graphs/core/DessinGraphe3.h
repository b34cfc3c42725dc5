#pragma once

#include "graphs/core/DessinSeries.h"

#include <QImage>

#include <array>

class Canevas;
class TableauMesures;

// The pictures of the separate graphs: one kept 800 x 200 strip per series
// (Maxima, Minima, Pulsation), each with its own grid, reference line, curve and
// trend line; the difference bars stand at the foot of the Minima strip.
class DessinGraphe3 final : public DessinSeries {
public:
    static constexpr int Hauteur = 200;
    static constexpr double Echelle = 2.0;
    // Offsets of the smoothed curves of Maxima, Minima and Pulsation.
    static constexpr std::array<int, NbSeries> Decalages{50, 50, 67};
    // Base ordinate of the difference bars in the Minima strip: R(95 x 2.0).
    static constexpr int BaseBarres = 190;

    DessinGraphe3();

    // The strip of a series (1 Maxima, 2 Minima, 3 Pulsation).
    const QImage& image(int serie) const { return m_images[static_cast<size_t>(serie - 1)]; }
    // XMax and YMax of each strip from its image (done each time the window shows).
    void prendreDimensions() override;
    int XMax(int serie) const { return m_xMax[static_cast<size_t>(serie - 1)]; }
    int YMax(int serie) const { return m_yMax[static_cast<size_t>(serie - 1)]; }

    // YMax - R(valeur x 2.0) + 160 for the Maxima, + 60 for the other two.
    int YPixel(int serie, int valeur) const override;
    static QColor CouleurEcart(int ecart) { return ::CouleurEcart(ecart, VarianteEcart::Separe); }

    void DessinerFond() override;
    void DessinerCourbes(const Lectures& lectures, bool lissage) override;
    // Each trend line two pixels thick.
    void DessinerEvaluation(const std::array<int, NbSeries + 1>& evalDeb,
                            const std::array<int, NbSeries + 1>& evalFin) override;
    // The value read out under the mouse at ordinate y of a strip.
    int ValeurSouris(int serie, int y) const;

private:
    QImage& img(int serie) { return m_images[static_cast<size_t>(serie - 1)]; }
    void dessinerGrille(Canevas& c, int serie);
    void dessinerBarres(const Lectures& lectures);

    std::array<QImage, NbSeries> m_images;
    std::array<int, NbSeries> m_xMax{Largeur - 1, Largeur - 1, Largeur - 1};
    std::array<int, NbSeries> m_yMax{Hauteur - 1, Hauteur - 1, Hauteur - 1};
};

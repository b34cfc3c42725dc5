/*
 * Draws the combined graph into one RGB picture, with all three series on one scale of 160 value
 * units over the picture's height. DessinerFond clears the picture and lays out the grid, the
 * captions and the reference table frame. DessinerCourbes then adds the three curves and the
 * difference bars, and DessinerEvaluation adds the trend lines. prendreDimensions must run first,
 * because every pixel position depends on m_yMax and m_echelle. ValeurSouris turns a mouse row
 * back into a value.
 */
#include "graphs/core/DessinGraphe.h"

#include "graphs/core/CouleursGraphe.h"
#include "graphs/core/TraceSeries.h"
#include "platform/core/Canevas.h"

#include <cmath>

// Starts white and becomes cream at the first DessinerFond.
DessinGraphe::DessinGraphe() : m_image(Largeur, Hauteur, QImage::Format_RGB32) { m_image.fill(Qt::white); }

void DessinGraphe::prendreDimensions()
{
    m_xMax = m_image.width() - 1;
    m_yMax = m_image.height() - 1;
    // Pixels per value unit. For example, a height of 320 rows gives 2.0, so the value 80 lands
    // 160 rows above the bottom.
    m_echelle = (m_yMax + 1) / 160.0;
}

// The series is ignored because the scale is shared. The value 0 maps to row m_yMax, higher values
// go up, and the result is rounded and then kept in range by BornerOrdonnee.
int DessinGraphe::YPixel(int, int valeur) const
{
    return BornerOrdonnee(m_yMax - static_cast<long long>(std::nearbyint(valeur * m_echelle)));
}

void DessinGraphe::DessinerFond()
{
    Canevas c(&m_image);
    // The whole image, its last row included: curves of an earlier window that
    // reached that row must not stay on it.
    c.remplir(QRect(0, 0, m_xMax + 1, m_yMax + 1), CouleurCreme);

    // Grid lines every 10 units, with none at 0. The left labels shift from x 11 to x 3 once they
    // reach three digits (100 and above). The loop stops after 150, or once a line lies above row
    // 80.
    for (int v = 0;; v += 10) {
        const int y = YPixel(SerieMaxi, v);
        // The lines at 60, 80 and 130 stand out in the reference colour.
        c.setCrayon(v == 60 || v == 80 || v == 130 ? CouleurReference : CouleurArgent);
        if (v > 0) {
            c.ligne(20, y, m_xMax - 20, y);
            const QString texte = QString::number(v);
            if (v <= 90)
                c.texte(11, y - 8, texte);
            else if (v <= 160)
                c.texte(3, y - 8, texte);
            c.texte(m_xMax - 20, y - 8, texte);
        }
        if (!(v + 10 <= 150 && y - 40 >= 40))
            break;
    }

    c.texte(24, YPixel(SerieMaxi, 140), QStringLiteral("[Maxima]"));
    c.texte(24, YPixel(SerieMaxi, 90), QStringLiteral("[Minima]"));
    c.texte(24, YPixel(SerieMaxi, 70), QStringLiteral("[Pulsations]"));
    c.texte(340, YPixel(SerieMaxi, 100), QStringLiteral("Ecart \"Maxima/Minima\" (Div. 5)"));

    // Frame of the reference table; its texts are labels of the window above the image.
    c.setCrayon(CouleurArgent);
    // The table spans values 25 down to 4, with a row divider at 17 and a column divider at x 240.
    c.rectangle(160, YPixel(SerieMaxi, 25), m_xMax - 160, YPixel(SerieMaxi, 4));
    c.ligne(160, YPixel(SerieMaxi, 17), m_xMax - 160, YPixel(SerieMaxi, 17));
    c.ligne(240, YPixel(SerieMaxi, 25), 240, YPixel(SerieMaxi, 4));
}

void DessinGraphe::dessinerBarre(Canevas& c, int i, int ecart)
{
    const int base = YPixel(SerieMaxi, 100);
    // The bar rises from the line at value 100 by a fifth of the difference. For example, a
    // difference of 40 reaches 8 units higher, at value 108.
    const int haut = BornerOrdonnee(base - static_cast<long long>(std::nearbyint(ecart / 5.0 * m_echelle)));
    c.setCrayon(CouleurEcart(ecart));
    Tracer(c, XLecture(i), base, XLecture(i), haut);
}

void DessinGraphe::DessinerCourbes(const Lectures& lectures, bool lissage)
{
    Canevas c(&m_image);
    std::array<CourbeSerie, NbSeries> courbes{CourbeSerie(lectures.y[0], Decalages[0], lissage),
                                              CourbeSerie(lectures.y[1], Decalages[1], lissage),
                                              CourbeSerie(lectures.y[2], Decalages[2], lissage)};
    // The first reading has no curve segment, only its bar. From the second on, each curve draws
    // the segment ending at reading i.
    dessinerBarre(c, 1, lectures.ecart[0]);
    for (int i = 2; i <= TailleFenetre; ++i) {
        for (CourbeSerie& courbe : courbes)
            courbe.dessinerSegment(c, i);
        // The differences are indexed from 0, so reading i uses entry i - 1.
        dessinerBarre(c, i, lectures.ecart[static_cast<size_t>(i - 1)]);
    }
}

void DessinGraphe::DessinerEvaluation(const std::array<int, NbSeries + 1>& evalDeb,
                                      const std::array<int, NbSeries + 1>& evalFin)
{
    Canevas c(&m_image);
    c.setCrayon(CouleurTendance);
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        // A series whose end value is 0 or below gets no trend line.
        if (evalFin[static_cast<size_t>(serie)] <= 0)
            continue;
        const int y1 = YPixel(serie, evalDeb[static_cast<size_t>(serie)]);
        const int y2 = YPixel(serie, evalFin[static_cast<size_t>(serie)]);
        Tracer(c, 20, y1, m_xMax - 20, y2);
        // A second line, ending one pixel further right, thickens the trend line.
        Tracer(c, 20, y1, m_xMax - 19, y2);
    }
}

// The inverse of YPixel, rounded by Arrondir and not clamped.
int DessinGraphe::ValeurSouris(int y) const { return Arrondir((m_yMax - y) / m_echelle); }

/*
 * Draws the three separate strips, each at 2 pixels per unit and shifted by its series' Base.
 * DessinerFond fills each strip and draws its grid. DessinerCourbes then draws each series' curve
 * and, on the Minima strip just after its curve, the difference bars. DessinerEvaluation adds the
 * trend lines on top. YPixel and ValeurSouris are inverse mappings that share Base, and both
 * depend on the YMax values that prendreDimensions reads from the images.
 */
#include "graphs/core/DessinGraphe3.h"

#include "graphs/core/CouleursGraphe.h"
#include "graphs/core/TraceSeries.h"
#include "platform/core/Canevas.h"

#include <cmath>

namespace {
// Value at the foot of the 2-pixel-per-unit scale: what YPixel adds, in units of 0.5.
int Base(int serie) { return serie == SerieMaxi ? 160 : 60; }

// Grid of one strip: values between `min` and `max` (both excluded) get a line.
struct Grille {
    int depart;
    int min;
    int max;
    int reference;
    int xTexteCourt; // left text of the values below 100
    bool texteDroitApresReference;
};
constexpr Grille Grilles[NbSeries] = {
    {80, 80, 170, 130, 3, false},
    {30, 40, 120, 80, 11, false},
    {30, 30, 130, 60, 11, true},
};
} // namespace

DessinGraphe3::DessinGraphe3()
{
    // The strips are white until the first DessinerFond fills them.
    for (QImage& image : m_images) {
        image = QImage(Largeur, Hauteur, QImage::Format_RGB32);
        image.fill(Qt::white);
    }
}

void DessinGraphe3::prendreDimensions()
{
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        m_xMax[static_cast<size_t>(serie - 1)] = image(serie).width() - 1;
        m_yMax[static_cast<size_t>(serie - 1)] = image(serie).height() - 1;
    }
}

int DessinGraphe3::YPixel(int serie, int valeur) const
{
    // Example: Minima 80 with YMax 199 gives 199 - 160 + 60 = 99. The long long keeps the sum from
    // overflowing before BornerOrdonnee clamps it.
    return BornerOrdonnee(YMax(serie) - static_cast<long long>(std::nearbyint(valeur * Echelle)) + Base(serie));
}

void DessinGraphe3::dessinerGrille(Canevas& c, int serie)
{
    const Grille& g = Grilles[serie - 1];
    const int xMax = XMax(serie);
    // v and y move together, 10 units per 20 pixels, which matches Echelle 2.0; the loop ends once
    // y passes the top row.
    for (int v = g.depart, y = YMax(serie); y >= 0; v += 10, y -= 20) {
        if (v <= g.min || v >= g.max)
            continue;
        const QString texte = QString::number(v);
        c.setCrayon(CouleurArgent);
        c.ligne(20, y, xMax - 20, y);
        // Two-digit values start further right, at xTexteCourt, than three-digit ones.
        c.texte(v < 100 ? g.xTexteCourt : 3, y - 8, texte);
        if (!g.texteDroitApresReference)
            c.texte(xMax - 20, y - 8, texte);
        // The reference line is drawn a second time over the silver one, in the reference colour.
        if (v == g.reference) {
            c.setCrayon(CouleurReference);
            c.ligne(20, y, xMax - 20, y);
        }
        // For Pulsation the right label comes after the reference line, so that line does not
        // cover it.
        if (g.texteDroitApresReference)
            c.texte(xMax - 20, y - 8, texte);
    }
}

void DessinGraphe3::DessinerFond()
{
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        Canevas c(&img(serie));
        // The whole strip, its last row included: curves of an earlier window that
        // reached that row must not stay on it.
        c.remplir(QRect(0, 0, XMax(serie) + 1, YMax(serie) + 1), CouleurCreme);
        dessinerGrille(c, serie);
    }
}

void DessinGraphe3::dessinerBarres(const Lectures& lectures)
{
    Canevas c(&img(SerieMini));
    const int yMax = YMax(SerieMini);
    for (int i = 1; i <= TailleFenetre; ++i) {
        const int ecart = lectures.ecart[static_cast<size_t>(i - 1)];
        c.setCrayon(CouleurEcart(ecart));
        // A positive difference gets a vertical bar from BaseBarres to yMax - R(ecart x 0.8); with
        // yMax 199, ecart 50 reaches 159. A zero or negative difference, a missing Maxima
        // included, leaves one pixel at the base.
        if (ecart > 0)
            Tracer(c, XLecture(i), BaseBarres, XLecture(i),
                   BornerOrdonnee(yMax - static_cast<long long>(std::nearbyint(ecart * 0.8))));
        else
            c.setPixel(XLecture(i), BaseBarres, CouleurSarcelle);
    }
}

void DessinGraphe3::DessinerCourbes(const Lectures& lectures, bool lissage)
{
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        Canevas c(&img(serie));
        CourbeSerie courbe(lectures.y[static_cast<size_t>(serie - 1)], Decalages[static_cast<size_t>(serie - 1)],
                           lissage);
        for (int i = 2; i <= TailleFenetre; ++i)
            courbe.dessinerSegment(c, i);
        // The bars are drawn after the Minima curve, so they lie over it.
        if (serie == SerieMini)
            dessinerBarres(lectures);
    }
}

void DessinGraphe3::DessinerEvaluation(const std::array<int, NbSeries + 1>& evalDeb,
                                       const std::array<int, NbSeries + 1>& evalFin)
{
    for (int serie = SerieMaxi; serie <= SeriePulse; ++serie) {
        // Both arrays are indexed by series number, with index 0 unused; a last value <= 0 means
        // there is no line to draw.
        if (evalFin[static_cast<size_t>(serie)] <= 0)
            continue;
        Canevas c(&img(serie));
        c.setCrayon(CouleurTendance);
        const int y1 = YPixel(serie, evalDeb[static_cast<size_t>(serie)]);
        const int y2 = YPixel(serie, evalFin[static_cast<size_t>(serie)]);
        Tracer(c, 20, y1, XMax(serie) - 20, y2);
        // The copy one pixel lower makes the line two pixels thick.
        Tracer(c, 20, y1 + 1, XMax(serie) - 20, y2 + 1);
    }
}

// This inverts YPixel: Maxima at y 119 with YMax 199 gives (199 - 119 + 160) x 0.5 = 120.
int DessinGraphe3::ValeurSouris(int serie, int y) const { return Arrondir((YMax(serie) - y + Base(serie)) * 0.5); }

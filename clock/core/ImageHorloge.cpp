/*
 * Keeps the clock's picture and paints into it through one Canevas, with the geometry supplying
 * every square's centre. ConstruireCadran paints the face once. Each tick then erases the hands at
 * the remembered time, stores the new time with MemoriserHeure and draws the hands at it.
 */
#include "clock/core/ImageHorloge.h"

// m_image is declared before m_canevas, so the image exists when the canvas is bound to it.
ImageHorloge::ImageHorloge() : m_image(Taille, Taille, QImage::Format_RGB32), m_canevas(&m_image)
{
    m_image.fill(Fond);
}

// A square of side 2 × demiCote around `centre`, filled with `couleur` and outlined in the current
// pen.
void ImageHorloge::carre(const QPoint& centre, int demiCote, const QColor& couleur)
{
    m_canevas.setPinceau(couleur);
    m_canevas.rectangle(centre.x() - demiCote, centre.y() - demiCote, centre.x() + demiCote, centre.y() + demiCote);
}

void ImageHorloge::ConstruireCadran()
{
    // The pen keeps this colour for good: every outline of the clock is the face's colour.
    m_canevas.setCrayon(Fond);
    // One vertical line per column, full height, in the face's colour, covers the whole picture as
    // its background.
    for (int x = 0; x <= m_image.width(); ++x)
        m_canevas.ligne(x, 0, x, m_image.height());
    carre({GeometrieHorloge::Centre, GeometrieHorloge::Centre}, 10, Bleu);
    m_canevas.setPinceau(Bleu);
    for (const QPointF& p : m_geometrie.Cadran())
        m_canevas.rectangle(Arrondir(p.x() - 2), Arrondir(p.y() - 2), Arrondir(p.x() + 2), Arrondir(p.y() + 2));
    DessinerGraduations();
}

void ImageHorloge::DessinerGraduations()
{
    // Every fifth dial point is an hour mark. Points 0, 15, 30 and 45 are the quarters, drawn as
    // 16 px orange squares; the other eight are 10 px lavender squares.
    for (int k = 0; k < GeometrieHorloge::NbPositions; k += 5) {
        const QPointF p = m_geometrie.Cadran()[k];
        const bool quart = k % 15 == 0;
        const int d = quart ? 8 : 5;
        m_canevas.setPinceau(quart ? Orange : Lavande);
        m_canevas.rectangle(Arrondir(p.x() - d), Arrondir(p.y() - d), Arrondir(p.x() + d), Arrondir(p.y() + d));
    }
}

void ImageHorloge::DessinerHeure(int heure, int minute, const QColor& couleur)
{
    // The hub is painted again each time, also under a hand being overdrawn.
    carre({GeometrieHorloge::Centre, GeometrieHorloge::Centre}, 10, Bleu);
    // For 14:36 the position is 5 × 2 + 36 / 12 = 13.
    for (const QPoint& p : m_geometrie.AiguilleHeure(GeometrieHorloge::PositionHeure(heure, minute)))
        carre(p, 6, couleur);
}

void ImageHorloge::DessinerMinute(int minute, const QColor& couleur)
{
    for (const QPoint& p : m_geometrie.AiguilleMinute(minute))
        carre(p, 6, couleur);
}

void ImageHorloge::DessinerSeconde(int seconde, const QColor& couleur, const QColor& couleurPointe)
{
    const GeometrieHorloge::Aiguille7& points = m_geometrie.AiguilleSeconde(seconde);
    // The first six points are squares; the seventh, the tip, is a circle of radius 12.
    for (int n = 0; n < GeometrieHorloge::NbPointsSeconde - 1; ++n)
        carre(points[n], 6, couleur);
    const QPoint pointe = points.back();
    m_canevas.setPinceau(couleurPointe);
    m_canevas.ellipse(pointe.x() - 12, pointe.y() - 12, pointe.x() + 12, pointe.y() + 12);
}

void ImageHorloge::MemoriserHeure(int heure, int minute, int seconde)
{
    m_heurePrec = heure;
    m_minutePrec = minute;
    m_secondePrec = seconde;
}

void ImageHorloge::EffacerAiguilles()
{
    // Overdrawn at the remembered time, so the white squares land exactly where DessinerAiguilles
    // put the coloured ones.
    DessinerHeure(m_heurePrec, m_minutePrec, Blanc);
    DessinerMinute(m_minutePrec, Blanc);
    DessinerSeconde(m_secondePrec, Blanc, Blanc);
}

void ImageHorloge::DessinerAiguilles()
{
    DessinerHeure(m_heurePrec, m_minutePrec, Orange);
    DessinerMinute(m_minutePrec, Lavande);
    DessinerSeconde(m_secondePrec, Rose, Violet);
}

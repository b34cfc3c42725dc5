/*
 * Clamps ordinates, skips lines that cannot show, and draws a series one reading at a time,
 * carrying the last smoothed ordinate from one segment to the next in m_lisse.
 */
#include "graphs/core/TraceSeries.h"

#include "graphs/core/CouleursGraphe.h"
#include "platform/core/Canevas.h"

#include <algorithm>

namespace {
constexpr long long LimiteOrdonnee = 32767;
const QColor Noir(0x00, 0x00, 0x00);
} // namespace

int BornerOrdonnee(long long y) { return static_cast<int>(std::clamp(y, -LimiteOrdonnee, LimiteOrdonnee)); }

void Tracer(Canevas& canevas, int x1, int y1, int x2, int y2)
{
    if ((y1 < 0 && y2 < 0) || (y1 >= canevas.hauteur() && y2 >= canevas.hauteur()))
        return;
    canevas.ligne(x1, y1, x2, y2);
}

// m_y is kept by reference, so the Lectures must outlive the curve. The first smoothed value
// equals the one computed at reading 4, so the first smoothed segment is flat.
CourbeSerie::CourbeSerie(const Ordonnees& y, int decalage, bool lissage)
    : m_y(y), m_decalage(decalage), m_lissage(lissage),
      m_lisse(Lisser(CoefLissage, this->y(4), this->y(3), this->y(2), this->y(1)))
{
}

void CourbeSerie::dessinerSegment(Canevas& canevas, int i)
{
    canevas.setCrayon(m_lissage ? CouleurArgent : Noir);
    Tracer(canevas, XLecture(i - 1), y(i - 1), XLecture(i), y(i));
    // Calls must come with i rising from 2, since each smoothed segment starts where the previous
    // one ended.
    if (!m_lissage || i < 4)
        return;
    const int nouveau = Lisser(CoefLissage, y(i), y(i - 1), y(i - 2), y(i - 3));
    canevas.setCrayon(Noir);
    Tracer(canevas, XLecture(i - 1), m_lisse + m_decalage, XLecture(i), nouveau + m_decalage);
    Tracer(canevas, XLecture(i - 1), m_lisse + m_decalage + 1, XLecture(i), nouveau + m_decalage + 1);
    m_lisse = nouveau;
}

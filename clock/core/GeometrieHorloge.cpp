#include "clock/core/GeometrieHorloge.h"

#include <cmath>

namespace {
constexpr double Rayon = 120.0;
constexpr double AngleDepart = 9.44;
constexpr double PasAngle = 0.1045;
constexpr double AngleFin = 3.24;
constexpr double DiviseurPas = 11.0;

// Direction of the steps of a hand by quarter of the dial.
QPoint Signes(int k)
{
    if (k <= 15)
        return {1, -1};
    if (k <= 30)
        return {1, 1};
    if (k <= 45)
        return {-1, 1};
    return {-1, -1};
}

// Points 1 to N of a hand: N steps from the centre toward dial point k.
template <std::size_t N> std::array<QPoint, N> Aiguille(const QPointF& point, int k)
{
    const int dx = Arrondir(std::abs(GeometrieHorloge::Centre - point.x()) / DiviseurPas);
    const int dy = Arrondir(std::abs(GeometrieHorloge::Centre - point.y()) / DiviseurPas);
    const QPoint pas(Signes(k).x() * dx, Signes(k).y() * dy);
    std::array<QPoint, N> points{};
    for (std::size_t n = 0; n < N; ++n)
        points[n] = QPoint(GeometrieHorloge::Centre, GeometrieHorloge::Centre) + static_cast<int>(n + 1) * pas;
    return points;
}
} // namespace

GeometrieHorloge::GeometrieHorloge()
{
    // The angle is decreased step by step, as the dial was designed; with these
    // constants the loop always makes its 60 points.
    double b = AngleDepart;
    for (int j = 0; j < NbPositions; ++j) {
        m_cadran[j] = QPointF(Centre + Rayon * std::sin(b), Centre + Rayon * std::cos(b));
        b -= PasAngle;
        if (b < AngleFin)
            break;
    }
    for (int k = 0; k < NbPositions; ++k) {
        m_minute[k] = Aiguille<NbPointsMinute>(m_cadran[k], k);
        m_seconde[k] = Aiguille<NbPointsSeconde>(m_cadran[k], k);
        for (int n = 0; n < NbPointsHeure; ++n)
            m_heure[k][n] = m_minute[k][n];
    }
}

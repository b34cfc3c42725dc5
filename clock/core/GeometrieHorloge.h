#pragma once

#include "platform/core/Arrondi.h"

#include <QPoint>
#include <QPointF>

#include <array>

// The clock's fixed geometry in the 300 x 300 picture: the 60 dial points and,
// for each of the 60 positions, the squares' centres of the three hands.
class GeometrieHorloge {
public:
    static constexpr int NbPositions = 60;
    static constexpr int NbPointsMinute = 6;
    static constexpr int NbPointsSeconde = 7;
    static constexpr int NbPointsHeure = 4;
    static constexpr int Centre = 150;

    using Aiguille6 = std::array<QPoint, NbPointsMinute>;
    using Aiguille7 = std::array<QPoint, NbPointsSeconde>;
    using Aiguille4 = std::array<QPoint, NbPointsHeure>;

    GeometrieHorloge();

    // Dial point j (0 at the top, then clockwise), at radius 120.
    const std::array<QPointF, NbPositions>& Cadran() const { return m_cadran; }
    const Aiguille6& AiguilleMinute(int k) const { return m_minute.at(k); }
    const Aiguille7& AiguilleSeconde(int k) const { return m_seconde.at(k); }
    const Aiguille4& AiguilleHeure(int k) const { return m_heure.at(k); }

    // The hour hand's position: five per hour, moving on every 12 minutes.
    static int PositionHeure(int heure, int minute) { return 5 * (heure % 12) + minute / 12; }

private:
    std::array<QPointF, NbPositions> m_cadran{};
    std::array<Aiguille6, NbPositions> m_minute{};
    std::array<Aiguille7, NbPositions> m_seconde{};
    std::array<Aiguille4, NbPositions> m_heure{};
};

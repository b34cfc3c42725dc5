#pragma once

#include "platform/core/Horloge.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

// A clock that shows what it is told, for tests and benchmarks.
class HorlogeFixe final : public Horloge {
public:
    explicit HorlogeFixe(QDateTime instant = QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)))
        : m_instant(std::move(instant))
    {
    }
    QDateTime maintenant() const override { return m_instant; }
    void regler(const QDateTime& instant) { m_instant = instant; }
    void avancer(int secondes) { m_instant = m_instant.addSecs(secondes); }

private:
    QDateTime m_instant;
};

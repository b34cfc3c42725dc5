#pragma once

#include <QDateTime>

// Source of the current local date and time; injected so that tests fix the time.
class Horloge {
public:
    virtual ~Horloge() = default;
    virtual QDateTime maintenant() const = 0;
};

// The machine's local clock.
class HorlogeSysteme final : public Horloge {
public:
    QDateTime maintenant() const override { return QDateTime::currentDateTime(); }
};

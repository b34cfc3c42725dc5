#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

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

// The French short date "dd/MM/yyyy" (10 characters), whatever the machine's locale.
inline QString TexteDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }
// The French long time "HH:mm:ss" (8 characters, 24-hour clock), whatever the locale.
inline QString TexteHeure(const QTime& heure) { return heure.toString(QStringLiteral("HH:mm:ss")); }

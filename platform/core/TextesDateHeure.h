#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Dates and times as the program writes them everywhere, in the journal's cells as
// on the screen and in the reports, whatever the machine's locale.

// The French short date "dd/MM/yyyy" (10 characters).
inline QString TexteDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }
// The French long time "HH:mm:ss" (8 characters, 24-hour clock).
inline QString TexteHeure(const QTime& heure) { return heure.toString(QStringLiteral("HH:mm:ss")); }

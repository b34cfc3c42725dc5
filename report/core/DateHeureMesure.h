#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The date and time cells of a reading as the report reads them.
// A date is "dd/MM/yyyy" and must be a real day ("00/00/0000" is not); a time is
// "HH:mm:ss" with ':' or '/' between the fields, since a time corrected by hand is
// written "hh/mm/ss". Blanks around the text are ignored; anything else is unreadable.
std::optional<QDate> LireDateMesure(const QString& texte);
std::optional<QTime> LireHeureMesure(const QString& texte);

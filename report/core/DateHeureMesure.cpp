/*
 * Reads the date and time cells against fixed two-digit patterns, then lets QDate and QTime reject
 * values that match the pattern but are no real day or time, which come back as nullopt.
 */
#include "report/core/DateHeureMesure.h"

#include <QRegularExpression>

std::optional<QDate> LireDateMesure(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month, day, hence the captures in reverse order.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<QTime> LireHeureMesure(const QString& texte)
{
    // Single-digit fields such as "8:05:00" do not match and are unreadable.
    static const QRegularExpression forme(QStringLiteral("^(\\d{2})[:/](\\d{2})[:/](\\d{2})$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime heure(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return heure.isValid() ? std::optional<QTime>(heure) : std::nullopt;
}

/*
 * Converts the reminder settings between the settings file's words and their typed values, and
 * states the rules a set of values must keep. Times and dates are matched against fixed patterns,
 * then built with QTime and QDate, which turn impossible values such as 24:00 or 31/02 into
 * invalid ones. The same morning and evening windows serve both the file reader and
 * ErreurReglagesRappels.
 */
#include "reminders/core/ConfigRappels.h"

#include <QRegularExpression>

namespace {
const QString FormatHeure = QStringLiteral("HH:mm");
const QString FormatDate = QStringLiteral("dd/MM/yyyy");

bool MatinPermis(const QTime& t) { return t >= QTime(4, 0) && t < QTime(12, 0); }
// The evening window wraps past midnight: 23:30 and 02:30 pass, while 14:00 and 04:00 do not.
bool SoirPermis(const QTime& t) { return t >= QTime(18, 0) || t < QTime(4, 0); }

std::optional<bool> BooleenDepuisTexte(const QString& texte)
{
    if (texte == QLatin1String("1"))
        return true;
    if (texte == QLatin1String("0"))
        return false;
    return std::nullopt;
}
} // namespace

QTime HeureRappelDepuisTexte(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch())
        return {};
    // The pattern admits surrounding blanks, one or two hour digits and exactly two minute digits.
    // "7:5" fails the pattern, while "7:60" matches but gives an invalid QTime.
    return QTime(m.captured(1).toInt(), m.captured(2).toInt());
}

QDate DateRappelDepuisTexte(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch())
        return {};
    // The captures come as day, month, year, while QDate takes year, month, day.
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

LectureRappels LireReglagesRappels(const ReglagesRappelsIni& ini)
{
    LectureRappels lecture;
    ReglagesRappels& r = lecture.reglages;
    const auto illisible = [&lecture](const char* cle) { lecture.illisibles << QLatin1String(cle); };
    if (!ini.matin.isEmpty()) {
        const QTime t = HeureRappelDepuisTexte(ini.matin);
        // A time that reads but falls outside the morning window, such as "14:00", is reported
        // like an unreadable one and keeps the default. The void casts give both arms of the
        // conditional the same type.
        t.isValid() && MatinPermis(t) ? void(r.matin = t) : illisible("Matin");
    }
    if (!ini.soir.isEmpty()) {
        const QTime t = HeureRappelDepuisTexte(ini.soir);
        t.isValid() && SoirPermis(t) ? void(r.soir = t) : illisible("Soir");
    }
    if (!ini.actifs.isEmpty()) {
        const std::optional<bool> b = BooleenDepuisTexte(ini.actifs);
        b ? void(r.actifs = *b) : illisible("Actifs");
    }
    if (!ini.session.isEmpty()) {
        const std::optional<bool> b = BooleenDepuisTexte(ini.session);
        b ? void(r.session = *b) : illisible("Session");
    }
    if (!ini.semaine.isEmpty()) {
        const QDate d = DateRappelDepuisTexte(ini.semaine);
        d.isValid() ? void(r.debutSemaine = d) : illisible("Semaine");
    }
    if (!ini.visite.isEmpty()) {
        const QDate d = DateRappelDepuisTexte(ini.visite);
        d.isValid() ? void(r.visite = d) : illisible("Visite");
    }
    return lecture;
}

ReglagesRappelsIni TexteReglagesRappels(const ReglagesRappels& r)
{
    const auto date = [](const QDate& d) { return d.isValid() ? d.toString(FormatDate) : QString(); };
    const auto booleen = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return {r.matin.toString(FormatHeure),
            r.soir.toString(FormatHeure),
            booleen(r.actifs),
            booleen(r.session),
            date(r.debutSemaine),
            date(r.visite)};
}

// Only the first broken rule is given, checked morning, then evening, then visit. A visit on the
// week's first day is refused too, and when either date is missing the order is not checked.
QString ErreurReglagesRappels(const ReglagesRappels& r)
{
    if (!r.matin.isValid() || !MatinPermis(r.matin))
        return QStringLiteral("L'heure du rappel du matin doit être entre 04:00 et 11:59 : "
                              "les mesures du matin sont celles de 04:00 à 11:59.");
    if (!r.soir.isValid() || !SoirPermis(r.soir))
        return QStringLiteral("L'heure du rappel du soir doit être entre 18:00 et 03:59 : "
                              "les mesures du soir sont celles de 18:00 à 03:59.");
    if (r.visite.isValid() && r.debutSemaine.isValid() && r.visite <= r.debutSemaine)
        return QStringLiteral("La date de la visite doit suivre le premier jour de la semaine de mesures.");
    return {};
}

/*
 * Turns a date-and-time cell from an imported file into a DateHeureLue. A run of 9 to 14 digits is
 * taken as a Unix time. Otherwise a clock time is found by pattern and removed, and the rest is
 * split into numbers and words that LireDate turns into a day. Month names in seven languages are
 * matched after SansAccents has removed accents and lowercased, so "Février" finds "fevrier". When
 * the day and month could come in either order, the date stays DeuxOrdres, and dateSelon settles
 * it once the caller picks an OrdreDate.
 */
#include "journal/core/ImportDates.h"

#include <QDateTime>
#include <QRegularExpression>

#include <array>

namespace {
// Full month names; an abbreviation is any beginning of three letters or more.
constexpr std::array<const char16_t*, 12 * 7> NomsMois = {
    // English, French, German, Spanish, Italian, Dutch, Swedish
    u"january",   u"janvier",   u"januar",    u"enero",      u"gennaio",   u"januari",   u"januari",
    u"february",  u"fevrier",   u"februar",   u"febrero",    u"febbraio",  u"februari",  u"februari",
    u"march",     u"mars",      u"marz",      u"marzo",      u"marzo",     u"maart",     u"mars",
    u"april",     u"avril",     u"april",     u"abril",      u"aprile",    u"april",     u"april",
    u"may",       u"mai",       u"mai",       u"mayo",       u"maggio",    u"mei",       u"maj",
    u"june",      u"juin",      u"juni",      u"junio",      u"giugno",    u"juni",      u"juni",
    u"july",      u"juillet",   u"juli",      u"julio",      u"luglio",    u"juli",      u"juli",
    u"august",    u"aout",      u"august",    u"agosto",     u"agosto",    u"augustus",  u"augusti",
    u"september", u"septembre", u"september", u"septiembre", u"settembre", u"september", u"september",
    u"october",   u"octobre",   u"oktober",   u"octubre",    u"ottobre",   u"oktober",   u"oktober",
    u"november",  u"novembre",  u"november",  u"noviembre",  u"novembre",  u"november",  u"november",
    u"december",  u"decembre",  u"dezember",  u"diciembre",  u"dicembre",  u"december",  u"december",
};

// Words a date cell may hold besides the date: the ISO separator, zone names, weekdays.
bool EstMotIgnore(QStringView mot)
{
    // Compared whole and exactly; LireDate passes each word through SansAccents first, so "Lundi"
    // arrives as "lundi".
    static constexpr std::array<const char16_t*, 34> Mots = {
        u"t",        u"z",        u"utc",      u"gmt",    u"cet",     u"cest",    u"mon",
        u"tue",      u"wed",      u"thu",      u"fri",    u"sat",     u"sun",     u"monday",
        u"tuesday",  u"wednesday", u"thursday", u"friday", u"saturday", u"sunday", u"lundi",
        u"mardi",    u"mercredi", u"jeudi",    u"vendredi", u"samedi", u"dimanche", u"um",
        u"de",       u"del",      u"of",       u"at",     u"a",       u"le"};
    for (const char16_t* m : Mots)
        if (mot == QStringView(m))
            return true;
    return false;
}

// One or two digits pivot at 70: 5 gives 2005, 69 gives 2069 and 70 gives 1970. Three digits or
// more are taken as written.
int Annee(int nombre, qsizetype chiffres)
{
    if (chiffres <= 2)
        return nombre < 70 ? 2000 + nombre : 1900 + nombre;
    return nombre;
}

// True only for a non-empty run of ASCII digits; used to spot a bare Unix time.
bool EstChiffres(QStringView t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Up to 11 digits the number counts seconds, and more digits count milliseconds, so 1700000000
// becomes 1700000000000 ms. The time is cut to whole seconds in the given zone.
void LireUnix(QStringView chiffres, const QTimeZone& fuseau, DateHeureLue& lu)
{
    const qint64 nombre = chiffres.toLongLong();
    const qint64 ms = chiffres.size() <= 11 ? nombre * 1000 : nombre;
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(ms, fuseau);
    if (!instant.isValid()) {
        lu.date = DateHeureLue::Date::Illisible;
        return;
    }
    lu.date = DateHeureLue::Date::Lue;
    lu.jour = instant.date();
    lu.heure = DateHeureLue::Heure::Lue;
    const QTime t = instant.time();
    lu.temps = QTime(t.hour(), t.minute(), t.second());
}

// Fills lu.date from the date part. The pattern keeps only digit runs and letter runs, so
// "12/03/2025", "12-03-2025" and "12 03 2025" read alike. At most three numbers of up to 8 digits
// and one month name are accepted, and any other word makes the date Illisible.
void LireDate(QStringView partie, DateHeureLue& lu)
{
    static const QRegularExpression Morceaux(QStringLiteral("\\d+|\\p{L}+"));
    struct Nombre {
        int valeur;
        qsizetype chiffres;
    };
    std::array<Nombre, 3> nombres{};
    int nbNombres = 0;
    int mois = 0;
    bool point = false;
    bool morceau = false;
    for (const QRegularExpressionMatch& m : Morceaux.globalMatch(partie)) {
        morceau = true;
        const QStringView t = m.capturedView();
        if (t.front().isDigit()) {
            if (nbNombres == 3 || t.size() > 8) {
                lu.date = DateHeureLue::Date::Illisible;
                return;
            }
            nombres[static_cast<size_t>(nbNombres++)] = {t.toInt(), t.size()};
            const qsizetype apres = m.capturedEnd();
            // A dot right after the first or second number marks the day-first dotted form; a dot
            // after the third number does not count.
            if (apres < partie.size() && partie[apres] == u'.' && nbNombres < 3)
                point = true;
            continue;
        }
        const QString mot = SansAccents(t);
        if (EstMotIgnore(mot))
            continue;
        const int n = MoisDuNom(mot);
        if (n == 0 || mois != 0) {
            lu.date = DateHeureLue::Date::Illisible;
            return;
        }
        mois = n;
    }
    if (!morceau)
        return; // no date in the cell
    // Accepts only a real calendar day in the years 1900 to 2199, so QDate refuses 31/04 or 29/02
    // of a common year.
    auto lue = [&lu](int a, int m, int j) {
        const QDate d(a, m, j);
        lu.date = d.isValid() && a >= 1900 && a <= 2199 ? DateHeureLue::Date::Lue : DateHeureLue::Date::Illisible;
        lu.jour = d;
    };
    // Assumed unreadable until one of the rules below succeeds; each early return leaves it so.
    lu.date = DateHeureLue::Date::Illisible;
    if (mois != 0) {
        if (nbNombres != 2)
            return;
        // "Jan 12 2025", "04 juli 2024", "12 jan 25": the year is the four-digit one, else the last.
        const bool anneeEnPremier = nombres[0].chiffres == 4 && nombres[1].chiffres <= 2;
        const Nombre& a = anneeEnPremier ? nombres[0] : nombres[1];
        const Nombre& j = anneeEnPremier ? nombres[1] : nombres[0];
        // The day must have one or two digits and the year two or four, so "12 jan 125" is
        // refused.
        if (j.chiffres > 2 || (a.chiffres != 2 && a.chiffres != 4))
            return;
        lue(Annee(a.valeur, a.chiffres), mois, j.valeur);
        return;
    }
    if (nbNombres == 1 && nombres[0].chiffres == 8) { // yyyyMMdd
        const int v = nombres[0].valeur;
        // 20250312 gives 2025, 3 and 12 by integer division.
        lue(v / 10000, v / 100 % 100, v % 100);
        return;
    }
    if (nbNombres != 3)
        return;
    // A four-digit first number means year first, as in "2025-03-12", always read as year, month,
    // day.
    if (nombres[0].chiffres == 4) {
        if (nombres[1].chiffres <= 2 && nombres[2].chiffres <= 2)
            lue(nombres[0].valeur, nombres[1].valeur, nombres[2].valeur);
        return;
    }
    if (nombres[0].chiffres > 2 || nombres[1].chiffres > 2 || (nombres[2].chiffres != 2 && nombres[2].chiffres != 4))
        return;
    const int annee = Annee(nombres[2].valeur, nombres[2].chiffres);
    if (point) { // dd.MM.yyyy is never month first
        lue(annee, nombres[1].valeur, nombres[0].valeur);
        return;
    }
    // Neither order is chosen here, since "03/04/2025" could mean 3 April or 4 March. The numbers
    // are kept for dateSelon, and the date is unreadable only when neither order gives a valid
    // day, as with "13/13/2025".
    lu.date = DateHeureLue::Date::DeuxOrdres;
    lu.premier = nombres[0].valeur;
    lu.second = nombres[1].valeur;
    lu.annee = annee;
    if (!lu.dateSelon(OrdreDate::JourMois).isValid() && !lu.dateSelon(OrdreDate::MoisJour).isValid())
        lu.date = DateHeureLue::Date::Illisible;
}
} // namespace

QString SansAccents(QStringView texte)
{
    // Form D splits an accented letter into its base and a combining mark, and the loop drops the
    // mark: "août" becomes "aout".
    const QString decompose = texte.toString().normalized(QString::NormalizationForm_D);
    QString resultat;
    resultat.reserve(decompose.size());
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            resultat.append(c.toLower());
    return resultat;
}

int MoisDuNom(QStringView nom)
{
    // The Dutch abbreviation is not a beginning of "maart", so the prefix search below would miss
    // it.
    if (nom == u"mrt") // Dutch
        return 3;
    // Fewer than three letters cannot name one month; "ma" could be March or May.
    if (nom.size() < 3)
        return 0;
    int trouve = 0;
    for (size_t i = 0; i < NomsMois.size(); ++i) {
        const int mois = static_cast<int>(i / 7) + 1;
        // Several languages may agree on one month, but a beginning that fits two months, such as
        // "jui" for juin and juillet, gives 0.
        if (QStringView(NomsMois[i]).startsWith(nom)) {
            if (trouve != 0 && trouve != mois)
                return 0;
            trouve = mois;
        }
    }
    return trouve;
}

// For a date read outright, gives that day. For DeuxOrdres, gives the day in the chosen order;
// under JourMois the first number is the day. Otherwise, or for a year outside 1900 to 2199, gives
// an invalid QDate.
QDate DateHeureLue::dateSelon(OrdreDate ordre) const
{
    if (date == Date::Lue)
        return jour;
    if (date != Date::DeuxOrdres)
        return {};
    const QDate d = ordre == OrdreDate::JourMois ? QDate(annee, second, premier) : QDate(annee, premier, second);
    return d.isValid() && annee >= 1900 && annee <= 2199 ? d : QDate();
}

DateHeureLue LireDateHeure(QStringView texte, const QTimeZone& fuseau)
{
    // A time is one or two hour digits not preceded by a digit, then two minute digits, optional
    // seconds, and an optional fraction, which is dropped. An optional am/pm marker may follow,
    // but not when more letters come after it, so the "Am" of "12:30 Amsterdam" is not a marker.
    static const QRegularExpression Heure(
        QStringLiteral("(?<!\\d)(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?:[.,]\\d+)?(?:\\s*([aApP])\\.?\\s*[mM]\\.?(?!\\p{L}))?"));
    DateHeureLue lu;
    texte = texte.trimmed();
    if (texte.isEmpty())
        return lu;
    // A shorter digit run such as "20250312" goes on to LireDate, which reads it as yyyyMMdd.
    if (EstChiffres(texte) && texte.size() >= 9 && texte.size() <= 14) {
        LireUnix(texte, fuseau, lu);
        return lu;
    }
    const QRegularExpressionMatch m = Heure.match(texte);
    QStringView partieDate = texte;
    if (m.hasMatch()) {
        const int h = m.capturedView(1).toInt();
        const int mi = m.capturedView(2).toInt();
        const int s = m.capturedView(3).isEmpty() ? 0 : m.capturedView(3).toInt();
        int h24 = h;
        const QStringView ampm = m.capturedView(4);
        bool valable = true;
        // With am or pm the hour must be 1 to 12: 12 am becomes 0, 12 pm stays 12, and 1 pm
        // becomes 13.
        if (!ampm.isEmpty()) {
            valable = h >= 1 && h <= 12;
            h24 = h % 12 + (ampm.compare(u"p", Qt::CaseInsensitive) == 0 ? 12 : 0);
        }
        const QTime t(h24, mi, s);
        // An impossible time such as 25:00 is marked Illisible but still stored.
        lu.heure = valable && t.isValid() ? DateHeureLue::Heure::Lue : DateHeureLue::Heure::Illisible;
        lu.temps = t;
        partieDate = texte.left(m.capturedStart()).trimmed();
        // What follows the time is a zone or an offset, dropped; a date after the time is kept.
        const QStringView apres = texte.mid(m.capturedEnd()).trimmed();
        if (partieDate.isEmpty() && !apres.isEmpty() && apres.front() != u'+' && apres.front() != u'-')
            partieDate = apres;
    }
    // "25.06.2015 - 19:14": separators between the date and the time.
    while (!partieDate.isEmpty() && !partieDate.back().isLetterOrNumber())
        partieDate.chop(1);
    // When the cell holds a time but no date, LireDate finds no piece and leaves lu.date
    // untouched.
    LireDate(partieDate, lu);
    return lu;
}

/*
 * Reads the date and time of a cell written in many styles and languages, without a fixed format.
 * LireDateHeure reads 9 to 14 digits as a Unix time. Otherwise ChercherTemps finds the first hh:mm
 * time with its seconds, fraction and AM/PM, and the remaining text goes to LireDate. LireDate
 * splits that text into runs of digits and of letters, matches month names through MoisDuNom and
 * decides the order of the fields. When day and month can be read both ways the result is
 * DeuxOrdres, and dateSelon gives the date once an order is chosen. SansAccents is the shared
 * normalisation of words.
 */
#include "importer/core/ImportDates.h"

#include <QDateTime>

#include <array>

namespace {
// Full month names; an abbreviation is any beginning of three letters or more.
constexpr std::array<QStringView, 12 * 7> NomsMois = {
    // English, French, German, Spanish, Italian, Dutch, Swedish
    u"january",   u"janvier",   u"januar",    u"enero",      u"gennaio",   u"januari",   u"januari",   u"february",
    u"fevrier",   u"februar",   u"febrero",   u"febbraio",   u"februari",  u"februari",  u"march",     u"mars",
    u"marz",      u"marzo",     u"marzo",     u"maart",      u"mars",      u"april",     u"avril",     u"april",
    u"abril",     u"aprile",    u"april",     u"april",      u"may",       u"mai",       u"mai",       u"mayo",
    u"maggio",    u"mei",       u"maj",       u"june",       u"juin",      u"juni",      u"junio",     u"giugno",
    u"juni",      u"juni",      u"july",      u"juillet",    u"juli",      u"julio",     u"luglio",    u"juli",
    u"juli",      u"august",    u"aout",      u"august",     u"agosto",    u"agosto",    u"augustus",  u"augusti",
    u"september", u"septembre", u"september", u"septiembre", u"settembre", u"september", u"september", u"october",
    u"octobre",   u"oktober",   u"octubre",   u"ottobre",    u"oktober",   u"oktober",   u"november",  u"novembre",
    u"november",  u"noviembre", u"novembre",  u"november",   u"november",  u"december",  u"decembre",  u"dezember",
    u"diciembre", u"dicembre",  u"december",  u"december",
};

// Words a date cell may hold besides the date: the ISO separator, zone names, weekdays.
bool EstMotIgnore(QStringView mot)
{
    // Any of these words, after MotNormalise, may sit beside a date and is read as nothing; any
    // other word that is not a month makes the date unreadable.
    static constexpr std::array<QStringView, 34> Mots = {
        u"t",        u"z",      u"utc",   u"gmt",   u"cet",      u"cest",    u"mon",       u"tue",      u"wed",
        u"thu",      u"fri",    u"sat",   u"sun",   u"monday",   u"tuesday", u"wednesday", u"thursday", u"friday",
        u"saturday", u"sunday", u"lundi", u"mardi", u"mercredi", u"jeudi",   u"vendredi",  u"samedi",   u"dimanche",
        u"um",       u"de",     u"del",   u"of",    u"at",       u"a",       u"le"};
    for (const QStringView m : Mots)
        if (mot == m)
            return true;
    return false;
}

// Two-digit years pivot at 70, so 25 gives 2025 and 85 gives 1985; three or more digits stand as
// written.
int Annee(int nombre, qsizetype chiffres)
{
    if (chiffres <= 2)
        return nombre < 70 ? 2000 + nombre : 1900 + nombre;
    return nombre;
}

bool EstChiffres(QStringView t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// 11 digits or fewer are seconds and 12 to 14 are milliseconds, so 10 digits such as 1700000000
// are multiplied by 1000. The instant is shown in `fuseau`, and the time is cut to whole seconds.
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

bool EstChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// The value of a run of at most nine ASCII digits.
int Valeur(QStringView chiffres)
{
    int v = 0;
    for (const QChar c : chiffres)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

// The word in lower case without accents; most are plain ASCII and need no more.
QString MotNormalise(QStringView mot)
{
    // Any non-ASCII character sends the word through SansAccents; plain ASCII only needs lowering,
    // which gives the same result more cheaply.
    for (const QChar c : mot)
        if (c.unicode() >= 0x80)
            return SansAccents(mot);
    return mot.toString().toLower();
}

void LireDate(QStringView partie, DateHeureLue& lu)
{
    struct Nombre {
        int valeur;
        qsizetype chiffres;
    };
    // At most three numbers, each kept with its digit count, because the widths decide which
    // number is the year.
    std::array<Nombre, 3> nombres{};
    int nbNombres = 0;
    int mois = 0;
    bool point = false;
    // Set once any digit or letter run is seen; if none is seen, the date state is left as it was.
    bool morceau = false;
    // Runs of digits and runs of letters; anything else separates them.
    for (qsizetype i = 0; i < partie.size();) {
        const QChar c = partie[i];
        qsizetype fin = i + 1;
        if (EstChiffre(c)) {
            while (fin < partie.size() && EstChiffre(partie[fin]))
                ++fin;
            morceau = true;
            // A fourth number, or a run of more than 8 digits, cannot be part of a date.
            if (nbNombres == 3 || fin - i > 8) {
                lu.date = DateHeureLue::Date::Illisible;
                return;
            }
            nombres[static_cast<size_t>(nbNombres++)] = {Valeur(partie.mid(i, fin - i)), fin - i};
            // A dot after the first or second number marks the day-first dotted style; a dot after
            // the third number does not count.
            if (fin < partie.size() && partie[fin] == u'.' && nbNombres < 3)
                point = true;
        } else if (c.isLetter() || c.isMark()) {
            while (fin < partie.size() && (partie[fin].isLetter() || partie[fin].isMark()))
                ++fin;
            morceau = true;
            const QString mot = MotNormalise(partie.mid(i, fin - i));
            const int n = MoisDuNom(mot);
            // Each letter run must be a month name or an ignored word, and a second month name
            // makes the date unreadable.
            if (n == 0 && !EstMotIgnore(mot)) {
                lu.date = DateHeureLue::Date::Illisible;
                return;
            }
            if (n != 0) {
                if (mois != 0) {
                    lu.date = DateHeureLue::Date::Illisible;
                    return;
                }
                mois = n;
            }
        }
        i = fin;
    }
    if (!morceau)
        return; // no date in the cell
    auto lue = [&lu](int a, int m, int j) {
        const QDate d(a, m, j);
        lu.date = d.isValid() && a >= 1900 && a <= 2199 ? DateHeureLue::Date::Lue : DateHeureLue::Date::Illisible;
        lu.jour = d;
    };
    // From here on, any return that does not reach `lue` leaves the date Illisible.
    lu.date = DateHeureLue::Date::Illisible;
    if (mois != 0) {
        if (nbNombres != 2)
            return;
        // "Jan 12 2025", "04 juli 2024", "12 jan 25": the year is the four-digit one, else the last.
        const bool anneeEnPremier = nombres[0].chiffres == 4 && nombres[1].chiffres <= 2;
        const Nombre& a = anneeEnPremier ? nombres[0] : nombres[1];
        const Nombre& j = anneeEnPremier ? nombres[1] : nombres[0];
        // The day may have at most two digits and the year two or four, so "12 jan 125" is
        // refused.
        if (j.chiffres > 2 || (a.chiffres != 2 && a.chiffres != 4))
            return;
        lue(Annee(a.valeur, a.chiffres), mois, j.valeur);
        return;
    }
    if (nbNombres == 1 && nombres[0].chiffres == 8) { // yyyyMMdd
        // 20250412 gives year 2025, month 4 and day 12; the date must still be valid and fall
        // within 1900–2199.
        const int v = nombres[0].valeur;
        lue(v / 10000, v / 100 % 100, v % 100);
        return;
    }
    if (nbNombres != 3)
        return;
    // A four-digit first number is the year, read as year-month-day. If the month or the day has
    // more than two digits, nothing is read.
    if (nombres[0].chiffres == 4) {
        if (nombres[1].chiffres <= 2 && nombres[2].chiffres <= 2)
            lue(nombres[0].valeur, nombres[1].valeur, nombres[2].valeur);
        return;
    }
    // Otherwise day and month come first with at most two digits each, and the year comes last
    // with two or four digits.
    if (nombres[0].chiffres > 2 || nombres[1].chiffres > 2 || (nombres[2].chiffres != 2 && nombres[2].chiffres != 4))
        return;
    const int annee = Annee(nombres[2].valeur, nombres[2].chiffres);
    if (point) { // dd.MM.yyyy is never month first
        lue(annee, nombres[1].valeur, nombres[0].valeur);
        return;
    }
    // Slash or dash forms keep both numbers for dateSelon to order later. The state stays
    // DeuxOrdres even when only one order is valid, as with 31/12/25; it becomes Illisible only
    // when neither order gives a date.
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
    // Canonical decomposition splits "é" into "e" and a combining accent; the accent is then
    // dropped along with every other non-spacing mark, and the rest is lowered.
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
    // The Dutch abbreviation is not a prefix of "maart", so it is matched on its own.
    if (nom == u"mrt") // Dutch
        return 3;
    if (nom.size() < 3)
        return 0;
    // The names come seven per month, so index / 7 + 1 is the month. A word of fewer than three
    // letters gives 0, and so does a word that begins the names of two different months; "mar"
    // begins only March names here, so it gives 3.
    int trouve = 0;
    for (size_t i = 0; i < NomsMois.size(); ++i) {
        const int mois = static_cast<int>(i / 7) + 1;
        if (NomsMois[i].front() == nom.front() && NomsMois[i].startsWith(nom)) {
            if (trouve != 0 && trouve != mois)
                return 0;
            trouve = mois;
        }
    }
    return trouve;
}

QDate DateHeureLue::dateSelon(OrdreDate ordre) const
{
    // An unambiguous date is returned as read. For DeuxOrdres, with premier 3 and second 4,
    // JourMois gives day 3 of month 4 and MoisJour gives day 4 of month 3. A date that is invalid
    // in the chosen order or outside 1900–2199 gives a null date.
    if (date == Date::Lue)
        return jour;
    if (date != Date::DeuxOrdres)
        return {};
    const QDate d = ordre == OrdreDate::JourMois ? QDate(annee, second, premier) : QDate(annee, premier, second);
    return d.isValid() && annee >= 1900 && annee <= 2199 ? d : QDate();
}

namespace {
// The first time of the text, "8:05", "08:05:30", "08:05:30.000", "6:10 AM", "6:10 p.m.":
// where it begins and ends; false when there is none.
struct TempsTrouve {
    qsizetype debut = 0, fin = 0;
    int heure = 0, minute = 0, seconde = 0;
    QChar ampm; // 'a', 'p' or null
};

bool ChercherTemps(QStringView t, TempsTrouve& trouve)
{
    // Scans for the first colon with a digit before it and two digits after. One or two hour
    // digits are allowed; with three digits before the colon, that colon is skipped and the search
    // goes on.
    const qsizetype n = t.size();
    for (qsizetype p = 1; p + 2 < n; ++p) {
        if (t[p] != u':' || !EstChiffre(t[p - 1]) || !EstChiffre(t[p + 1]) || !EstChiffre(t[p + 2]))
            continue;
        qsizetype debut = p - 1;
        if (debut > 0 && EstChiffre(t[debut - 1]))
            --debut;
        if (debut > 0 && EstChiffre(t[debut - 1]))
            continue; // three digits before the colon: no time
        trouve.debut = debut;
        trouve.heure = Valeur(t.mid(debut, p - debut));
        trouve.minute = Valeur(t.mid(p + 1, 2));
        trouve.seconde = 0;
        qsizetype fin = p + 3;
        // Seconds are read only as a second colon followed by exactly two digits.
        if (fin + 2 < n + 0 && t[fin] == u':' && EstChiffre(t[fin + 1]) && EstChiffre(t[fin + 2])) {
            trouve.seconde = Valeur(t.mid(fin + 1, 2));
            fin += 3;
        }
        // A fraction after a dot or comma is skipped, whatever its length, and not kept.
        if (fin + 1 < n && (t[fin] == u'.' || t[fin] == u',') && EstChiffre(t[fin + 1])) {
            fin += 2;
            while (fin < n && EstChiffre(t[fin]))
                ++fin;
        }
        trouve.ampm = QChar();
        // "AM", "pm", "a.m.", "P. M." not followed by another letter.
        qsizetype q = fin;
        while (q < n && t[q] == u' ')
            ++q;
        // A letter right after the marker stops the match, so "6:10 amber" gets no AM. The time's
        // end moves past the marker only when the marker is taken.
        if (q < n && (t[q].toLower() == u'a' || t[q].toLower() == u'p')) {
            const QChar lettre = t[q].toLower();
            qsizetype r = q + 1;
            if (r < n && t[r] == u'.')
                ++r;
            while (r < n && t[r] == u' ')
                ++r;
            if (r < n && t[r].toLower() == u'm') {
                ++r;
                if (r < n && t[r] == u'.')
                    ++r;
                if (r >= n || !t[r].isLetter()) {
                    trouve.ampm = lettre;
                    fin = r;
                }
            }
        }
        trouve.fin = fin;
        return true;
    }
    return false;
}
} // namespace

DateHeureLue LireDateHeure(QStringView texte, const QTimeZone& fuseau)
{
    DateHeureLue lu;
    texte = texte.trimmed();
    if (texte.isEmpty())
        return lu;
    // Plain digits of Unix-time length are tried first; 8 digits fall through to LireDate as
    // yyyyMMdd.
    if (EstChiffres(texte) && texte.size() >= 9 && texte.size() <= 14) {
        LireUnix(texte, fuseau, lu);
        return lu;
    }
    TempsTrouve m;
    QStringView partieDate = texte;
    if (ChercherTemps(texte, m)) {
        int h24 = m.heure;
        bool valable = true;
        // With AM/PM the hour must be 1–12: 12 AM gives 0, 12 PM gives 12, 6 PM gives 18, and 13
        // PM is unreadable.
        if (!m.ampm.isNull()) {
            valable = m.heure >= 1 && m.heure <= 12;
            h24 = m.heure % 12 + (m.ampm == u'p' ? 12 : 0);
        }
        // QTime rejects an hour above 23 or minutes above 59, and the time is then marked
        // unreadable while `temps` keeps the invalid value.
        const QTime t(h24, m.minute, m.seconde);
        lu.heure = valable && t.isValid() ? DateHeureLue::Heure::Lue : DateHeureLue::Heure::Illisible;
        lu.temps = t;
        partieDate = texte.left(m.debut).trimmed();
        // What follows the time is a zone or an offset, dropped; a date after the time is kept.
        const QStringView apres = texte.mid(m.fin).trimmed();
        // A time written first, as in "08:05 12/03/2025", leaves the date after it. Text after the
        // time that starts with + or - is an offset, not a date.
        if (partieDate.isEmpty() && !apres.isEmpty() && apres.front() != u'+' && apres.front() != u'-')
            partieDate = apres;
    }
    // "25.06.2015 - 19:14": separators between the date and the time.
    while (!partieDate.isEmpty() && !partieDate.back().isLetterOrNumber())
        partieDate.chop(1);
    // An empty date part leaves the date state untouched, so a lone time reads as a time with no
    // date.
    LireDate(partieDate, lu);
    return lu;
}

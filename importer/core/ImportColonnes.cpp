/*
 * Decides which column of a delimited export holds the date, time, pressures and pulse, and which
 * program the export comes from. With a title row, RolesEnTete first rejects rows that look like
 * data, then asks RoleDuTitre for each title; RoleDuTitre matches the title's accent-free words
 * against word lists in several languages. Without titles, RolesDesValeurs classifies each cell
 * with SorteDe and assigns roles from what most cells of a column are and from the columns'
 * averages. FormatDesTitres names the source from whole-title matches. Mots, UnMot and UnDebut are
 * the shared matching helpers.
 */
#include "importer/core/ImportColonnes.h"

#include "importer/core/ImportDates.h"
#include "importer/core/ImportValeurs.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {
// The words of a title in lower case without accents: "Pulse (bpm)" -> pulse, bpm.
QStringList Mots(const QString& titre)
{
    // Any run of characters other than letters and digits separates words, so "SYS(mmHg)" gives
    // sys and mmhg, and dots and underscores split words too.
    static const QRegularExpression NonLettres(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return SansAccents(titre).split(NonLettres, Qt::SkipEmptyParts);
}

// True when some word equals one of the names exactly.
bool UnMot(const QStringList& mots, std::initializer_list<QStringView> noms)
{
    for (const QString& m : mots)
        for (const QStringView n : noms)
            if (m == n)
                return true;
    return false;
}

// True when some word starts with one of the prefixes, so "systolic", "systolisch" and
// "systoliskt" all match syst.
bool UnDebut(const QStringList& mots, std::initializer_list<QStringView> debuts)
{
    for (const QString& m : mots)
        for (const QStringView d : debuts)
            if (m.startsWith(d))
                return true;
    return false;
}
} // namespace

// A value outside the listed cases also falls through to "ignorée".
QString NomRole(RoleColonne role)
{
    switch (role) {
    case RoleColonne::Date:
        return QStringLiteral("date");
    case RoleColonne::Heure:
        return QStringLiteral("heure");
    case RoleColonne::DateHeure:
        return QStringLiteral("date et heure");
    case RoleColonne::Maxima:
        return QStringLiteral("Maxima");
    case RoleColonne::Minima:
        return QStringLiteral("Minima");
    case RoleColonne::Pulsation:
        return QStringLiteral("Pulsation");
    case RoleColonne::Ignoree:
        break;
    }
    return QStringLiteral("ignorée");
}

RoleColonne RoleDuTitre(const QString& titre)
{
    const QStringList mots = Mots(titre);
    // A title with no letters or digits is ignored.
    if (mots.isEmpty())
        return RoleColonne::Ignoree;
    // Zones, offsets and the times a record was created or changed are not the reading's.
    if (UnMot(mots, {u"offset", u"zone", u"timezone", u"fuseau", u"zeitzone", u"tidszon", u"tijdzone", u"create",
                     u"created", u"update", u"updated", u"modified", u"end", u"mean", u"map", u"moyenne"}) ||
        UnDebut(mots, {u"zeitzone", u"tidszon", u"tijdzone"}))
        return RoleColonne::Ignoree;
    // The tests run in this order and the first match wins. The exclusions come first, so "Mean
    // systolic" is ignored rather than taken as Maxima. Pulse comes before the pressures, so "Max
    // pulse" is Pulsation. "heart" alone is not enough without "rate".
    if (UnMot(mots, {u"bpm", u"pouls", u"pulsation", u"pulsations", u"hr", u"pols", u"hartslag", u"battito", u"battiti",
                     u"frequenza", u"frecuencia", u"hjartfrekvens", u"herzfrequenz"}) ||
        UnDebut(mots, {u"puls", u"heartrate"}) || (UnMot(mots, {u"heart"}) && UnMot(mots, {u"rate"})))
        return RoleColonne::Pulsation;
    // Whole words and prefixes both count: "SYS(mmHg)" matches sys, and "Systolic" matches the
    // prefix syst.
    if (UnMot(mots, {u"sys", u"max", u"maxi", u"maxima", u"massima", u"maximale", u"bovendruk", u"haute"}) ||
        UnDebut(mots, {u"syst", u"sist", u"maxim", u"massim"}))
        return RoleColonne::Maxima;
    if (UnMot(mots, {u"dia", u"min", u"mini", u"minima", u"minimale", u"onderdruk", u"basse"}) ||
        UnDebut(mots, {u"diast", u"minim"}))
        return RoleColonne::Minima;
    // Date and time words are only gathered here; "tidpunkt" sits in both lists and in the
    // date-and-time list below.
    const bool date = UnMot(mots, {u"date", u"datum", u"fecha", u"data", u"day", u"jour", u"tag", u"dag", u"datetime",
                                   u"timestamp", u"zeitstempel", u"horodatage", u"tidpunkt", u"tidsstampel"}) ||
                      UnDebut(mots, {u"timestamp", u"datetime", u"datum"});
    const bool heure = UnMot(mots, {u"time", u"heure", u"uhrzeit", u"zeit", u"hora", u"ora", u"orario", u"tijd", u"tid",
                                    u"klockslag", u"tidpunkt"});
    // A single word naming both, such as timestamp, makes a combined column; so does a date word
    // together with a time word in one title, as in "Date/Time".
    if (UnMot(mots, {u"datetime", u"timestamp", u"zeitstempel", u"horodatage", u"tidpunkt", u"tidsstampel"}) ||
        UnDebut(mots, {u"timestamp", u"datetime"}) || (date && heure))
        return RoleColonne::DateHeure;
    if (date)
        return RoleColonne::Date;
    if (heure)
        return RoleColonne::Heure;
    return RoleColonne::Ignoree;
}

std::vector<RoleColonne> RolesEnTete(const QStringList& titres)
{
    // Titles do not begin with a digit, and most rows of data do: those go no further.
    for (const QString& titre : titres) {
        const QStringView t = QStringView(titre).trimmed();
        if (!t.isEmpty() && t.front().isDigit())
            return {};
    }
    // Nor is any a number: looked at before the dates, which take longer to read.
    for (const QString& titre : titres)
        if (LireValeur(titre).etat == ValeurLue::Etat::Lue)
            return {};
    std::vector<RoleColonne> roles;
    bool maxi = false, mini = false, date = false, pulse = false, heure = false;
    for (const QString& titre : titres) {
        // A title that reads as a full date marks a data row. Only a fully read date counts here,
        // not one open to two orders.
        if (LireDateHeure(titre, QTimeZone::utc()).date == DateHeureLue::Date::Lue)
            return {};
        // A role already given becomes Ignoree for later columns, so the first column keeps it.
        // Date and DateHeure share one flag, so a second date column of either kind is ignored.
        RoleColonne role = RoleDuTitre(titre);
        bool* vu = nullptr;
        switch (role) {
        case RoleColonne::Maxima:
            vu = &maxi;
            break;
        case RoleColonne::Minima:
            vu = &mini;
            break;
        case RoleColonne::Pulsation:
            vu = &pulse;
            break;
        case RoleColonne::Heure:
            vu = &heure;
            break;
        case RoleColonne::Date:
        case RoleColonne::DateHeure:
            vu = &date;
            break;
        case RoleColonne::Ignoree:
            break;
        }
        if (vu != nullptr && *vu)
            role = RoleColonne::Ignoree;
        else if (vu != nullptr)
            *vu = true;
        roles.push_back(role);
    }
    // MediLog's typed rows: value1 to value3 hold the two pressures and the pulse.
    if (!maxi && !mini) {
        // Applies only when no title named a pressure. A title that is exactly "value1", "value2"
        // or "value3", once case and accents are dropped, takes Maxima, Minima or Pulsation,
        // overriding what RoleDuTitre gave.
        for (size_t c = 0; c < roles.size(); ++c) {
            const QString t = SansAccents(titres[static_cast<qsizetype>(c)]).trimmed();
            if (t == u"value1")
                roles[c] = RoleColonne::Maxima, maxi = true;
            else if (t == u"value2")
                roles[c] = RoleColonne::Minima, mini = true;
            else if (t == u"value3")
                roles[c] = RoleColonne::Pulsation;
        }
    }
    // A row is accepted when it names both pressures and at least a date or a time; anything less
    // is not a title row and gives an empty vector.
    if (!maxi || !mini || (!date && !heure))
        return {};
    return roles;
}

namespace {
// What a cell of a file without titles looks like.
enum class Sorte { Vide, DateHeure, Date, Heure, Unix, Nombre, Texte };

// The order matters: 9 to 14 plain digits are a Unix time before they can be a number, and a
// number is tested before a date, so "120" is never taken as part of a date.
Sorte SorteDe(const QString& cellule)
{
    const QString t = cellule.trimmed();
    if (t.isEmpty())
        return Sorte::Vide;
    bool chiffres = true;
    for (const QChar c : t)
        chiffres = chiffres && c >= u'0' && c <= u'9';
    if (chiffres && t.size() >= 9 && t.size() <= 14)
        return Sorte::Unix;
    if (LireValeur(t).etat == ValeurLue::Etat::Lue)
        return Sorte::Nombre;
    const DateHeureLue lu = LireDateHeure(t, QTimeZone::utc());
    const bool date = lu.date == DateHeureLue::Date::Lue || lu.date == DateHeureLue::Date::DeuxOrdres;
    const bool heure = lu.heure == DateHeureLue::Heure::Lue;
    if (date && heure)
        return Sorte::DateHeure;
    if (date)
        return Sorte::Date;
    // A time found beside text that is not a date makes the cell Texte, not Heure.
    if (heure && lu.date == DateHeureLue::Date::Absente)
        return Sorte::Heure;
    return Sorte::Texte;
}
} // namespace

std::vector<RoleColonne> RolesDesValeurs(const std::vector<QStringList>& lignes)
{
    // Rows may differ in length; the widest row sets the column count, and shorter rows simply
    // have no cell there.
    qsizetype colonnes = 0;
    for (const QStringList& l : lignes)
        colonnes = std::max(colonnes, l.size());
    std::vector<RoleColonne> roles(static_cast<size_t>(colonnes), RoleColonne::Ignoree);
    struct Colonne {
        Sorte sorte = Sorte::Vide;
        double somme = 0;
        int nombres = 0;
        bool mmHg = false, bpm = false;
    };
    std::vector<Colonne> infos(static_cast<size_t>(colonnes));
    for (qsizetype c = 0; c < colonnes; ++c) {
        std::array<int, 7> comptes{};
        // A kind is kept only when strictly more than half the filled cells have it, so 10 filled
        // cells need 6 of one kind. Empty cells are not counted, and index 0 (Vide) is skipped.
        int pleines = 0;
        Colonne& info = infos[static_cast<size_t>(c)];
        for (const QStringList& l : lignes) {
            if (c >= l.size())
                continue;
            const Sorte s = SorteDe(l[c]);
            if (s == Sorte::Vide)
                continue;
            ++pleines;
            ++comptes[static_cast<size_t>(s)];
            if (s == Sorte::Nombre) {
                // The sum and count feed the averages that order the two pressures. A unit written
                // in any one cell marks the whole column.
                info.somme += LireValeur(l[c]).valeur;
                ++info.nombres;
                const QString unite = SansAccents(l[c]);
                info.mmHg = info.mmHg || unite.contains(u"mmhg");
                info.bpm = info.bpm || unite.contains(u"bpm") || unite.contains(u"/min");
            }
        }
        // The kind of most of the column's filled cells.
        for (size_t s = 1; s < comptes.size(); ++s)
            if (pleines > 0 && comptes[s] * 2 > pleines)
                info.sorte = static_cast<Sorte>(s);
    }
    // The first column of the given kind that has no role yet, or -1 when there is none.
    auto premiere = [&](Sorte s) -> qsizetype {
        for (size_t c = 0; c < infos.size(); ++c)
            if (infos[c].sorte == s && roles[c] == RoleColonne::Ignoree)
                return static_cast<qsizetype>(c);
        return -1;
    };
    // Only one date source is chosen. A combined date-time column comes first; failing that, a
    // date column plus an optional time column; failing that, a Unix-time column read as date and
    // time.
    if (const qsizetype c = premiere(Sorte::DateHeure); c >= 0) {
        roles[static_cast<size_t>(c)] = RoleColonne::DateHeure;
    } else if (const qsizetype d = premiere(Sorte::Date); d >= 0) {
        roles[static_cast<size_t>(d)] = RoleColonne::Date;
        if (const qsizetype h = premiere(Sorte::Heure); h >= 0)
            roles[static_cast<size_t>(h)] = RoleColonne::Heure;
    } else if (const qsizetype u = premiere(Sorte::Unix); u >= 0) {
        roles[static_cast<size_t>(u)] = RoleColonne::DateHeure;
    }
    // Only columns made mostly of numbers can become pressures or pulse; Unix-time columns are not
    // among them.
    std::vector<size_t> nombres;
    for (size_t c = 0; c < infos.size(); ++c)
        if (infos[c].sorte == Sorte::Nombre)
            nombres.push_back(c);
    // A unit names the pulse; the pressures are the first two other columns.
    std::vector<size_t> pressions;
    size_t pulse = infos.size();
    // A column with bpm and no mmHg is the pulse wherever it stands. Otherwise the first two
    // numeric columns are the pressures, and the next one is the pulse if none is set yet; later
    // ones stay ignored. Example: columns of 120, 80 and 70 give pressures in columns 0 and 1 and
    // the pulse in column 2.
    for (const size_t c : nombres) {
        if (infos[c].bpm && !infos[c].mmHg && pulse == infos.size())
            pulse = c;
        else if (pressions.size() < 2)
            pressions.push_back(c);
        else if (pulse == infos.size())
            pulse = c;
    }
    // The column with the greater average is Maxima, so averages of 120 and 80 make the first
    // column Maxima; on equal averages the first column wins. With fewer than two numeric columns,
    // no pressure role is given.
    if (pressions.size() == 2) {
        auto moyenne = [&](size_t c) { return infos[c].nombres > 0 ? infos[c].somme / infos[c].nombres : 0.0; };
        const bool ordre = moyenne(pressions[0]) >= moyenne(pressions[1]);
        roles[ordre ? pressions[0] : pressions[1]] = RoleColonne::Maxima;
        roles[ordre ? pressions[1] : pressions[0]] = RoleColonne::Minima;
    }
    if (pulse < infos.size())
        roles[pulse] = RoleColonne::Pulsation;
    return roles;
}

// Titles are compared whole after trimming and dropping case and accents. Each test needs all of
// its names present, in any order or position.
QString FormatDesTitres(const QStringList& titres)
{
    QStringList t;
    for (const QString& titre : titres)
        t.append(SansAccents(titre).trimmed());
    auto a = [&t](std::initializer_list<const char16_t*> noms) {
        for (const char16_t* n : noms)
            if (!t.contains(QStringView(n).toString()))
                return false;
        return true;
    };
    auto commence = [&t](const char16_t* debut) {
        for (const QString& titre : t)
            if (titre.startsWith(QStringView(debut)))
                return true;
        return false;
    };
    // The first matching test wins, so a title row that meets two tests gets the earlier test's
    // name.
    if (a({u"date", u"heure", u"maxima", u"minima", u"pulsation"}))
        return QStringLiteral("SyDiCardo");
    if (commence(u"com.samsung.health.blood_pressure"))
        return QStringLiteral("Samsung Health");
    if (a({u"timestampunixms", u"systolic", u"diastolic"}) || a({u"datum", u"systole", u"diastole"}))
        return QStringLiteral("blood-pressure-monitor");
    if (a({u"date", u"heart rate", u"systolic", u"diastolic"}))
        return QStringLiteral("Withings");
    if (a({u"sys", u"dia", u"map"}) || a({u"sys", u"dia", u"added manually"}))
        return QStringLiteral("Sanitas / Silvercrest (HealthForYou)");
    if (a({u"user", u"date", u"time", u"sys", u"dia", u"bpm"}))
        return QStringLiteral("OBPM");
    if (a({u"datetime", u"dia", u"sys", u"bpm"}))
        return QStringLiteral("omblepy");
    if (a({u"timestamp", u"profile_id", u"type", u"value1"}))
        return QStringLiteral("MediLog");
    if (a({u"datum", u"uhrzeit", u"sys", u"dia"}))
        return QStringLiteral("Beurer HealthManager");
    // When no set matches, a unit written "(mmHg)" in any title names OMRON connect; otherwise the
    // result is the generic "tableur".
    for (const QString& titre : t)
        if (titre.contains(u"(mmhg)") || titre.endsWith(u"mmhg)"))
            return QStringLiteral("OMRON connect");
    return QStringLiteral("tableur");
}

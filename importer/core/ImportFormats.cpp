/*
 * Holds the table of known export formats and two lookups over it. FormatsImport builds the table
 * once, on its first call, as a function-local static, so FormatImportNomme and every caller share
 * the same entries and may keep pointers to them. RolesDesTitresDuFormat tests one row against a
 * format's titles. It yields column roles only when the row names both pressures and a date or
 * time.
 */
#include "importer/core/ImportFormats.h"

#include <algorithm>

// Entries use designated initializers, which must follow FormatImport's member order (nom, xml,
// separateur, encodage, ordreDate, titres, titresTraduits, colonnes) or the table does not
// compile. Each title is matched on its own, so one format may list several title sets. colonnes
// is read from the first column, Ignoree filling columns without a reading, as in Samsung Health's
// eight. Medisana VitaDock, Apple Health and tableur have no titres; tableur, with every field
// left empty, is the only libre() entry.
const std::vector<FormatImport>& FormatsImport()
{
    using R = RoleColonne;
    // In the order the preview lists them.
    static const std::vector<FormatImport> formats = {
        // The US and Asian apps write English titles; the European one translates them.
        {.nom = u"OMRON connect"_qs,
         .separateur = u',',
         .titres = {{u"date"_qs, R::Date},
                    {u"time"_qs, R::Heure},
                    {u"systolic (mmhg)"_qs, R::Maxima},
                    {u"diastolic (mmhg)"_qs, R::Minima},
                    {u"pulse (bpm)"_qs, R::Pulsation},
                    {u"measurement date"_qs, R::DateHeure},
                    {u"sys(mmhg)"_qs, R::Maxima},
                    {u"dia(mmhg)"_qs, R::Minima},
                    {u"pulse(bpm)"_qs, R::Pulsation},
                    {u"datum"_qs, R::Date},
                    {u"tid"_qs, R::Heure},
                    {u"systoliskt tryck (mmhg)"_qs, R::Maxima},
                    {u"diastoliskt tryck (mmhg)"_qs, R::Minima},
                    {u"puls (slag/min)"_qs, R::Pulsation}},
         .titresTraduits = true,
         .colonnes = {R::Date, R::Heure, R::Maxima, R::Minima, R::Pulsation}},
        {.nom = u"Withings"_qs,
         .separateur = u',',
         .titres = {{u"date"_qs, R::DateHeure},
                    {u"heart rate"_qs, R::Pulsation},
                    {u"systolic"_qs, R::Maxima},
                    {u"diastolic"_qs, R::Minima}},
         .colonnes = {R::DateHeure, R::Pulsation, R::Maxima, R::Minima}},
        {.nom = u"Apple Health"_qs, .xml = true},
        {.nom = u"Samsung Health"_qs,
         .separateur = u',',
         .titres = {{u"com.samsung.health.blood_pressure.start_time"_qs, R::DateHeure},
                    {u"com.samsung.health.blood_pressure.systolic"_qs, R::Maxima},
                    {u"com.samsung.health.blood_pressure.diastolic"_qs, R::Minima},
                    {u"com.samsung.health.blood_pressure.pulse"_qs, R::Pulsation}},
         .colonnes = {R::Ignoree, R::Ignoree, R::Ignoree, R::DateHeure, R::Ignoree, R::Maxima, R::Minima,
                      R::Pulsation}},
        // ";" in recent versions, "," in older ones; a German preset with its own titles.
        {.nom = u"blood-pressure-monitor"_qs,
         .titres = {{u"timestampunixms"_qs, R::DateHeure},
                    {u"systolic"_qs, R::Maxima},
                    {u"diastolic"_qs, R::Minima},
                    {u"pulse"_qs, R::Pulsation},
                    {u"datum"_qs, R::DateHeure},
                    {u"systole"_qs, R::Maxima},
                    {u"diastole"_qs, R::Minima}},
         .colonnes = {R::DateHeure, R::Maxima, R::Minima, R::Pulsation}},
        {.nom = u"Sanitas / Silvercrest (HealthForYou)"_qs,
         .separateur = u';',
         .ordreDate = OrdreDate::JourMois,
         .titres = {{u"date"_qs, R::Date},
                    {u"time"_qs, R::Heure},
                    {u"sys"_qs, R::Maxima},
                    {u"dia"_qs, R::Minima},
                    {u"pulse"_qs, R::Pulsation}},
         .colonnes = {R::Date, R::Heure, R::Maxima, R::Minima, R::Pulsation}},
        {.nom = u"Beurer HealthManager"_qs,
         .separateur = u';',
         .encodage = Encodage::Windows1252,
         .ordreDate = OrdreDate::JourMois,
         .titres = {{u"datum"_qs, R::Date},
                    {u"uhrzeit"_qs, R::Heure},
                    {u"sys"_qs, R::Maxima},
                    {u"dia"_qs, R::Minima},
                    {u"puls"_qs, R::Pulsation}},
         .colonnes = {R::Date, R::Heure, R::Maxima, R::Minima, R::Pulsation}},
        // No titles: "25.06.2015 - 19:14";"104 mmHg";"68 mmHg";"72 bpm".
        {.nom = u"Medisana VitaDock"_qs,
         .separateur = u';',
         .ordreDate = OrdreDate::JourMois,
         .colonnes = {R::DateHeure, R::Maxima, R::Minima, R::Pulsation}},
        {.nom = u"OBPM"_qs,
         .separateur = u';',
         .ordreDate = OrdreDate::JourMois,
         .titres = {{u"date"_qs, R::Date},
                    {u"time"_qs, R::Heure},
                    {u"sys"_qs, R::Maxima},
                    {u"dia"_qs, R::Minima},
                    {u"bpm"_qs, R::Pulsation}},
         .colonnes = {R::Ignoree, R::Date, R::Heure, R::Maxima, R::Minima, R::Pulsation}},
        // Typed rows: value1 to value3 hold the pressures and the pulse.
        {.nom = u"MediLog"_qs,
         .separateur = u',',
         .titres = {{u"timestamp"_qs, R::DateHeure},
                    {u"value1"_qs, R::Maxima},
                    {u"value2"_qs, R::Minima},
                    {u"value3"_qs, R::Pulsation}},
         .colonnes = {R::DateHeure, R::Ignoree, R::Ignoree, R::Maxima, R::Minima, R::Pulsation}},
        {.nom = u"omblepy"_qs,
         .separateur = u',',
         .titres = {{u"datetime"_qs, R::DateHeure},
                    {u"dia"_qs, R::Minima},
                    {u"sys"_qs, R::Maxima},
                    {u"bpm"_qs, R::Pulsation}},
         .colonnes = {R::DateHeure, R::Minima, R::Maxima, R::Pulsation}},
        // The program's own CSV export.
        {.nom = u"SyDiCardo"_qs,
         .separateur = u';',
         .encodage = Encodage::Utf8,
         .ordreDate = OrdreDate::JourMois,
         .titres = {{u"date"_qs, R::Date},
                    {u"heure"_qs, R::Heure},
                    {u"maxima"_qs, R::Maxima},
                    {u"minima"_qs, R::Minima},
                    {u"pulsation"_qs, R::Pulsation}},
         .colonnes = {R::Date, R::Heure, R::Maxima, R::Minima, R::Pulsation}},
        // Any spreadsheet, read as the reader guesses.
        {.nom = u"tableur"_qs},
    };
    // The reference stays valid for the program's life; the const vector is never changed after it
    // is built.
    return formats;
}

const FormatImport* FormatImportNomme(QStringView nom)
{
    const std::vector<FormatImport>& formats = FormatsImport();
    // Names compare exactly, case included; with two equal names the first listed wins.
    const auto f = std::find_if(formats.begin(), formats.end(), [nom](const FormatImport& f) { return f.nom == nom; });
    return f == formats.end() ? nullptr : &*f;
}

std::vector<RoleColonne> RolesDesTitresDuFormat(const FormatImport& format, const QStringList& champs)
{
    // Formats without titles have no title row: Medisana VitaDock, Apple Health and tableur return
    // here.
    if (format.titres.empty())
        return {};
    std::vector<RoleColonne> roles;
    roles.reserve(static_cast<size_t>(champs.size()));
    for (const QString& champ : champs) {
        // Titles are compared after SansAccents lowers them and drops accents and simplified trims
        // and collapses blanks: "Systolic  (mmHg) " becomes "systolic (mmhg)", OMRON connect's
        // Maxima title.
        const QString titre = SansAccents(champ).simplified();
        const auto connu = std::find_if(format.titres.begin(), format.titres.end(),
                                        [&titre](const auto& t) { return t.first == titre; });
        RoleColonne role = connu == format.titres.end() ? RoleColonne::Ignoree : connu->second;
        // A role already given to an earlier column is ignored here, so each role goes to its
        // first column: a blood-pressure-monitor row with both timestampunixms and datum keeps
        // only the first as DateHeure.
        if (role != RoleColonne::Ignoree && std::find(roles.begin(), roles.end(), role) != roles.end())
            role = RoleColonne::Ignoree;
        roles.push_back(role);
    }
    auto a = [&roles](RoleColonne role) { return std::find(roles.begin(), roles.end(), role) != roles.end(); };
    // A row lacking either pressure, or lacking all of Date, DateHeure and Heure, is not a title
    // row; a time column alone with both pressures is enough.
    if (!a(RoleColonne::Maxima) || !a(RoleColonne::Minima) ||
        !(a(RoleColonne::Date) || a(RoleColonne::DateHeure) || a(RoleColonne::Heure)))
        return {};
    // roles has one entry per field, in field order, with Ignoree for unknown titles.
    return roles;
}

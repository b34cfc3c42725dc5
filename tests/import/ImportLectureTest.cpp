// The pieces of the reader one by one: dates, values, titles, delimiters, records, encodings.
#include "ImportTestCommun.h"

#include "importer/core/ImportEnregistrements.h"
#include "importer/core/ImportValeurs.h"

namespace {
// Renders what LireDateHeure read as "date time": '-' for absent, '?' for unreadable, and '~'
// before a date that reads in both day and month orders, where ordre picks the one shown. The zone
// is a fixed offset of 3600 seconds, one hour east of UTC, and only Unix times use it.
std::string DateTexte(const char* cellule, OrdreDate ordre = OrdreDate::JourMois)
{
    const DateHeureLue lu = LireDateHeure(QString::fromUtf8(cellule), QTimeZone(3600));
    QString t;
    switch (lu.date) {
    case DateHeureLue::Date::Absente:
        t = QStringLiteral("-");
        break;
    case DateHeureLue::Date::Illisible:
        t = QStringLiteral("?");
        break;
    case DateHeureLue::Date::Lue:
        t = lu.jour.toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case DateHeureLue::Date::DeuxOrdres:
        t = QStringLiteral("~") + lu.dateSelon(ordre).toString(QStringLiteral("yyyy-MM-dd"));
        break;
    }
    t += u' ';
    switch (lu.heure) {
    case DateHeureLue::Heure::Absente:
        t += u'-';
        break;
    case DateHeureLue::Heure::Illisible:
        t += u'?';
        break;
    case DateHeureLue::Heure::Lue:
        t += lu.temps.toString(QStringLiteral("HH:mm:ss"));
        break;
    }
    return t.toStdString();
}
} // namespace

TEST(ImportDates, ReadsEveryDateAndTimeFormOfTheKnownExports)
{
    // Each pair is a cell and its expected rendering. Offsets in the text are dropped and the wall
    // clock is kept. "24:00" and "13:00 PM" are unreadable times, and "31/02/2025" is no day.
    // "03/04/2025" is ambiguous and is shown day first by default. The Unix cases are 08:00 UTC,
    // so at one hour east both the ten-digit seconds and the thirteen-digit milliseconds give
    // 09:00.
    const std::vector<std::pair<const char*, const char*>> cas = {
        {"2025-11-28 06:19:58", "2025-11-28 06:19:58"},
        {"2025-11-28T06:19:58", "2025-11-28 06:19:58"},
        {"2025-11-28T06:19:58+01:00", "2025-11-28 06:19:58"}, // offset dropped: wall clock
        {"2017-03-30 09:29:00 +0200", "2017-03-30 09:29:00"},
        {"2025-03-02 08:00:41.000", "2025-03-02 08:00:41"},
        {"2024/11/21 11:40", "2024-11-21 11:40:00"},
        {"2024/11/21 11:40 Z", "2024-11-21 11:40:00"},
        {"25.06.2015 - 19:14", "2015-06-25 19:14:00"},
        {"12.01.2025", "2025-01-12 -"},
        {"02.03.24", "2024-03-02 -"},
        {"20250112", "2025-01-12 -"},
        {"Jan 12 2025", "2025-01-12 -"},
        {"Dec 25, 2025", "2025-12-25 -"},
        {"Dec 25, 2025 6:10 PM", "2025-12-25 18:10:00"},
        {"04 juli 2024", "2024-07-04 -"},
        {"25 nov. 2026", "2026-11-25 -"},
        {"3 déc. 2026", "2026-12-03 -"},
        {"1 août 2025", "2025-08-01 -"},
        {"7. März 2025", "2025-03-07 -"},
        {"12 mrt 2025", "2025-03-12 -"},
        {"2 gennaio 2025", "2025-01-02 -"},
        {"15 de agosto de 2025", "2025-08-15 -"},
        {"9 maj 2025", "2025-05-09 -"},
        {"Mon, Jan 6 2025", "2025-01-06 -"},
        {"6:10 AM", "- 06:10:00"},
        {"12:05 AM", "- 00:05:00"},
        {"12:05 p.m.", "- 12:05:00"},
        {"07:15 am", "- 07:15:00"},
        {"09:40 pm", "- 21:40:00"},
        {"8:00:30", "- 08:00:30"},
        {"23:59", "- 23:59:00"},
        {"24:00", "- ?"},
        {"13:00 PM", "- ?"},
        {"03/04/2025", "~2025-04-03 -"},
        {"03/04/25 8:05", "~2025-04-03 08:05:00"},
        {"1735718400", "2025-01-01 09:00:00"},    // Unix seconds, one hour east
        {"1735718400000", "2025-01-01 09:00:00"}, // Unix milliseconds
        {"", "- -"},
        {"hier", "? -"},
        {"31/02/2025", "? -"},
        {"2025-13-01", "? -"},
        {"Foo 12 2025", "? -"},
        {"1 2 3 4", "? -"},
    };
    for (const auto& [cellule, attendu] : cas)
        EXPECT_EQ(DateTexte(cellule), attendu) << cellule;
    // The same ambiguous cell read month first gives 4 March instead of 3 April.
    EXPECT_EQ(DateTexte("03/04/2025", OrdreDate::MoisJour), "~2025-03-04 -");
    // This cell is still marked '~' although 14 cannot be a month: the cell only reports that two
    // orders are possible, and choosing one is left to the caller.
    EXPECT_EQ(DateTexte("03/14/2025", OrdreDate::MoisJour), "~2025-03-14 -");
}

TEST(ImportDates, UnixTimesAreShownInTheZoneGiven)
{
    // 1719820800000 milliseconds is 08:00 UTC, and Paris in July is two hours ahead of UTC, so the
    // time is 10:00.
    const DateHeureLue paris = LireDateHeure(u"1719820800000", QTimeZone("Europe/Paris")); // 2024-07-01 08:00 UTC
    EXPECT_EQ(paris.temps, QTime(10, 0));
    // This is the same instant in seconds; New York in July is four hours behind UTC, so the time
    // is 04:00 on the same day.
    const DateHeureLue newYork = LireDateHeure(u"1719820800", QTimeZone("America/New_York"));
    EXPECT_EQ(newYork.jour, QDate(2024, 7, 1));
    EXPECT_EQ(newYork.temps, QTime(4, 0));
}

TEST(ImportDates, MonthNamesInTheSevenLanguages)
{
    // Names are matched without accents and by their start, as with "fevr", "aout" and "marz".
    // "ju" gives 0 because it begins both juin and juil, and an unknown name gives 0 too.
    const std::vector<std::pair<const char16_t*, int>> cas = {
        {u"jan", 1},  {u"janv", 1},      {u"enero", 1}, {u"gen", 1},  {u"feb", 2}, {u"fevr", 2},
        {u"mars", 3}, {u"marz", 3},      {u"mrt", 3},   {u"avr", 4},  {u"abr", 4}, {u"mai", 5},
        {u"mei", 5},  {u"maj", 5},       {u"mag", 5},   {u"juin", 6}, {u"giu", 6}, {u"juil", 7},
        {u"lug", 7},  {u"aout", 8},      {u"ago", 8},   {u"sept", 9}, {u"set", 9}, {u"okt", 10},
        {u"ott", 10}, {u"novembre", 11}, {u"dez", 12},  {u"dic", 12}, {u"ju", 0},  {u"xyz", 0},
    };
    for (const auto& [nom, mois] : cas)
        EXPECT_EQ(MoisDuNom(nom), mois) << QString::fromUtf16(nom).toStdString();
}

TEST(ImportValeurs, ReadsNumbersUnitsDecimalCommasAndMissingValues)
{
    using Et = ValeurLue::Etat;
    // Halves round to the even neighbour: 82,5 gives 82, 83,5 gives 84 and 127.5 gives 128. A unit
    // such as mmHg, bpm or a per-minute form is dropped, and a leading zero is ignored. Dashes and
    // "null" in either case mean absent, and valeur is 0 whenever the state is not Lue. A minus
    // sign, two numbers, a date or a ten-digit number make the cell unreadable.
    const std::vector<std::tuple<const char16_t*, Et, int>> cas = {
        {u"135", Et::Lue, 135},
        {u"078", Et::Lue, 78},
        {u" 82 ", Et::Lue, 82},
        {u"82,4", Et::Lue, 82},
        {u"82,5", Et::Lue, 82},
        {u"83,5", Et::Lue, 84},
        {u"127.5", Et::Lue, 128},
        {u"104 mmHg", Et::Lue, 104},
        {u"72 bpm", Et::Lue, 72},
        {u"70 slag/min", Et::Lue, 70},
        {u"70 1/min", Et::Lue, 70},
        {u"", Et::Absente, 0},
        {u"-", Et::Absente, 0},
        {u"\u2013", Et::Absente, 0},
        {u"null", Et::Absente, 0},
        {u"NULL", Et::Absente, 0},
        {u"abc", Et::Illisible, 0},
        {u"-5", Et::Illisible, 0},
        {u"12 34", Et::Illisible, 0},
        {u"12.5.2025", Et::Illisible, 0},
        {u"9999999999", Et::Illisible, 0},
    };
    for (const auto& [texte, etat, valeur] : cas) {
        const ValeurLue v = LireValeur(texte);
        EXPECT_EQ(v.etat, etat) << QString::fromUtf16(texte).toStdString();
        EXPECT_EQ(v.valeur, valeur) << QString::fromUtf16(texte).toStdString();
    }
}

TEST(ImportColonnes, RolesFromTitlesInTheSevenLanguages)
{
    using R = RoleColonne;
    // Titles match whatever their case and ignore units in parentheses. "Date" alone is a date,
    // but "Date et heure", "datetime" and "timestamp" name both date and time. Of the dotted long
    // names, start_time is the time, systolic and pulse are values, and create_time and
    // time_offset are ignored. Titles with no known role, like "Notes" or "MAP", are Ignoree.
    const std::vector<std::pair<const char*, R>> cas = {
        // French
        {"Date", R::Date},
        {"Heure", R::Heure},
        {"Systolique", R::Maxima},
        {"Diastolique", R::Minima},
        {"Pouls", R::Pulsation},
        {"Maxima", R::Maxima},
        {"Minima", R::Minima},
        {"Pulsation", R::Pulsation},
        {"Date et heure", R::DateHeure},
        {"Produit 1", R::Ignoree},
        // English
        {"Time", R::Heure},
        {"Systolic (mmHg)", R::Maxima},
        {"Diastolic (mmHg)", R::Minima},
        {"Pulse (bpm)", R::Pulsation},
        {"Heart rate", R::Pulsation},
        {"SYS(mmHg)", R::Maxima},
        {"DIA(mmHg)", R::Minima},
        {"Measurement Date", R::Date},
        {"Timezone", R::Ignoree},
        {"IHB detection counts(times)", R::Ignoree},
        {"Irregular heartbeat detected", R::Ignoree},
        {"datetime", R::DateHeure},
        {"timestampUnixMs", R::DateHeure},
        {"timestamp", R::DateHeure},
        {"bpm", R::Pulsation},
        {"MAP", R::Ignoree},
        {"Notes", R::Ignoree},
        // German
        {"Datum", R::Date},
        {"Uhrzeit", R::Heure},
        {"SYSTOLE", R::Maxima},
        {"DIASTOLE", R::Minima},
        {"Puls", R::Pulsation},
        {"Zeitzone", R::Ignoree},
        // Spanish
        {"Fecha", R::Date},
        {"Hora", R::Heure},
        {"Sistólica", R::Maxima},
        {"Diastólica", R::Minima},
        {"Pulso", R::Pulsation},
        {"Pulsaciones", R::Pulsation},
        // Italian
        {"Data", R::Date},
        {"Ora", R::Heure},
        {"Massima", R::Maxima},
        {"Sistolica", R::Maxima},
        {"Minima", R::Minima},
        {"Battito", R::Pulsation},
        // Dutch
        {"Tijd", R::Heure},
        {"Bovendruk", R::Maxima},
        {"Onderdruk", R::Minima},
        {"Hartslag", R::Pulsation},
        {"Systolische", R::Maxima},
        // Swedish
        {"Tid", R::Heure},
        {"Systoliskt tryck (mmHg)", R::Maxima},
        {"Diastoliskt tryck (mmHg)", R::Minima},
        {"Puls (slag/min)", R::Pulsation},
        {"Mätläge", R::Ignoree},
        // Samsung's long names
        {"com.samsung.health.blood_pressure.start_time", R::Heure},
        {"com.samsung.health.blood_pressure.create_time", R::Ignoree},
        {"com.samsung.health.blood_pressure.time_offset", R::Ignoree},
        {"com.samsung.health.blood_pressure.systolic", R::Maxima},
        {"com.samsung.health.blood_pressure.pulse", R::Pulsation},
    };
    // Roles are compared through NomRole, so a failed case prints two role names.
    for (const auto& [titre, role] : cas)
        EXPECT_EQ(NomRole(RoleDuTitre(QString::fromUtf8(titre))), NomRole(role)) << titre;
}

TEST(ImportColonnes, ATitleRowNeedsBothPressuresAndADateAndNoNumbers)
{
    // RolesEnTete answers an empty list when the row is not a title row. A title row needs a date,
    // both pressures and no numeric or date cell, so dropping Dia, dropping Date, or a cell like
    // "72" or "12/01/2025" each rejects the row.
    EXPECT_FALSE(RolesEnTete({u"Date"_qs, u"Sys"_qs, u"Dia"_qs, u"Pulse"_qs}).empty());
    EXPECT_TRUE(RolesEnTete({u"Date"_qs, u"Sys"_qs, u"Pulse"_qs}).empty());
    EXPECT_TRUE(RolesEnTete({u"Sys"_qs, u"Dia"_qs}).empty());
    EXPECT_TRUE(RolesEnTete({u"Date"_qs, u"Sys"_qs, u"Dia"_qs, u"72"_qs}).empty());
    EXPECT_TRUE(RolesEnTete({u"12/01/2025"_qs, u"Sys"_qs, u"Dia"_qs}).empty());
    // A role named twice stays with its first column.
    const std::vector<RoleColonne> roles = RolesEnTete({u"Date"_qs, u"Sys"_qs, u"Dia"_qs, u"Systolic"_qs});
    ASSERT_EQ(roles.size(), 4u);
    // "Systolic" names Maxima a second time, so Sys keeps the role and the fourth column stays
    // Ignoree.
    EXPECT_EQ(roles[3], RoleColonne::Ignoree);
}

TEST(ImportColonnes, RolesFromValuesWithoutTitles)
{
    using R = RoleColonne;
    // Column 0 holds text or nothing and is ignored. Of the numbers, 72 is less than 81, so the
    // first is Minima and the second Maxima; 129 is the pulse even though it is larger than both.
    const std::vector<QStringList> lignes = {{u"note"_qs, u"01/02/2025"_qs, u"07:30"_qs, u"72"_qs, u"81"_qs, u"129"_qs},
                                             {u""_qs, u"02/02/2025"_qs, u"07:35"_qs, u"64"_qs, u"79"_qs, u"131"_qs}};
    // The first two numbers are the pressures, the greater Maxima; the third the pulse.
    EXPECT_EQ(RolesDesValeurs(lignes),
              (std::vector<R>{R::Ignoree, R::Date, R::Heure, R::Minima, R::Maxima, R::Pulsation}));
    // A unit tells the pulse wherever it stands; Unix times make the date and time.
    const std::vector<QStringList> unites = {{u"72 bpm"_qs, u"1735718400"_qs, u"130 mmHg"_qs, u"80 mmHg"_qs}};
    // The bpm unit makes column 0 the pulse, and the ten-digit number is a Unix time that fills
    // DateHeure. 130 and 80 are then the pressures, greater first.
    EXPECT_EQ(RolesDesValeurs(unites), (std::vector<R>{R::Pulsation, R::DateHeure, R::Maxima, R::Minima}));
}

TEST(ImportEnregistrements, SeparatorIsTheOneFoundAlikeOnMostLines)
{
    EXPECT_EQ(DetecterSeparateur(u"a;b;c\n1;2;3\n"), u';');
    EXPECT_EQ(DetecterSeparateur(u"a,b,c\n1,2,3\n"), u',');
    EXPECT_EQ(DetecterSeparateur(u"a\tb\tc\n1\t2\t3\n"), u'\t');
    // Decimal commas in a ";" file, and commas inside quotes, do not count.
    EXPECT_EQ(DetecterSeparateur(u"Datum;Sys;Dia\n1;82,5;70,5\n2;80,5;71,5\n"), u';');
    // Outside the quotes each line has exactly one comma; the semicolons inside the note are not
    // counted.
    EXPECT_EQ(DetecterSeparateur(u"Date,Note\n\"Dec 25, 2025\",\"a, b; c; d\"\n"), u',');
}

TEST(ImportEnregistrements, QuotedFieldsDoubledQuotesLineBreaksAndLineNumbers)
{
    LecteurEnregistrements lecteur(u',');
    // Spaces before an opening quote are dropped, but those after the closing quote stay in the
    // field, and a doubled quote inside quotes becomes one quote. A quoted line break stays in its
    // field, and a lone \r ends a record just as \r\n does. An empty line gives one empty field,
    // and a quote still open at the end is closed by terminer.
    lecteur.ajouter(u"a, \"b,\"\"c\"\"\" ,d\r\n\"x\ny\",2\r3\n\n\"open");
    lecteur.terminer();
    std::vector<Enregistrement> e;
    while (lecteur.disponible())
        e.push_back(lecteur.prendre());
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].champs, (QStringList{u"a"_qs, u"b,\"c\" "_qs, u"d"_qs}));
    EXPECT_EQ(e[0].ligne, 1);
    EXPECT_EQ(e[1].champs, (QStringList{u"x\ny"_qs, u"2"_qs}));
    EXPECT_EQ(e[1].ligne, 2);
    EXPECT_EQ(e[2].champs, (QStringList{u"3"_qs}));
    EXPECT_EQ(e[2].ligne, 4);
    EXPECT_EQ(e[3].champs, (QStringList{u""_qs}));
    EXPECT_EQ(e[4].champs, (QStringList{u"open"_qs}));
    EXPECT_EQ(e[4].ligne, 6);
}

TEST(ImportEnregistrements, TextCutAnywhereGivesTheSameRecords)
{
    const QString texte = u"Date;\"Note\"\"s\"\r\n01/02/2025;\"a\r\nb\"\r\n;\r\n"_qs;
    auto lire = [&texte](qsizetype morceau) {
        LecteurEnregistrements lecteur(u';');
        // Feeds the text in pieces of morceau characters. Sizes 1 to 7 cut through the \r\n pairs,
        // the doubled quote and the quoted break, and each size must give the same records as
        // reading the text in one piece.
        for (qsizetype i = 0; i < texte.size(); i += morceau)
            lecteur.ajouter(QStringView(texte).mid(i, morceau));
        lecteur.terminer();
        std::vector<std::pair<int, QStringList>> e;
        while (lecteur.disponible()) {
            Enregistrement r = lecteur.prendre();
            e.push_back({r.ligne, r.champs});
        }
        return e;
    };
    const auto entier = lire(texte.size());
    // The three records are the title row, the date row with its quoted two-line note, and the row
    // holding one ';'.
    ASSERT_EQ(entier.size(), 3u);
    for (qsizetype morceau = 1; morceau < 8; ++morceau)
        EXPECT_EQ(lire(morceau), entier) << morceau;
}

TEST(ImportEnregistrements, ALongRecordIsGivenBackWithoutItsFields)
{
    LecteurEnregistrements lecteur(u';');
    const QString longue(LecteurEnregistrements::LimiteEnregistrement + 10, u'x');
    // No terminer is called here: records that end in a line break are available without it. The
    // second record is ten characters past LimiteEnregistrement.
    lecteur.ajouter(u"a;b\n"_qs + longue + u"\n\""_qs + longue + u"\nc;d\n"_qs);
    std::vector<Enregistrement> e;
    while (lecteur.disponible())
        e.push_back(lecteur.prendre());
    ASSERT_EQ(e.size(), 4u);
    EXPECT_FALSE(e[0].tropLong);
    EXPECT_TRUE(e[1].tropLong);
    // Past the limit the record is flagged tropLong and its fields are dropped.
    EXPECT_TRUE(e[1].champs.isEmpty());
    // A quote left open ends at the first line break past the limit.
    EXPECT_TRUE(e[2].tropLong);
    EXPECT_EQ(e[3].champs, (QStringList{u"c"_qs, u"d"_qs}));
    EXPECT_EQ(e[3].ligne, 4);
}

TEST(ImportEncodage, MarksDecideElseUtf8ElseWindows1252)
{
    // The second argument says whether the bytes reach the end of the file. A byte order mark
    // decides the encoding before any content is checked.
    EXPECT_EQ(DetecterEncodage("\xEF\xBB\xBF"
                               "a",
                               true),
              Encodage::Utf8);
    EXPECT_EQ(DetecterEncodage("\xFF\xFE"
                               "a\0",
                               true),
              Encodage::Utf16LE);
    EXPECT_EQ(DetecterEncodage("\xFE\xFF\0a", true), Encodage::Utf16BE);
    EXPECT_EQ(DetecterEncodage("M\xC3\xA4tl\xC3\xA4ge", true), Encodage::Utf8);
    // Bytes that do not form valid UTF-8 fall back to Windows-1252.
    EXPECT_EQ(DetecterEncodage("M\xE4tl\xE4ge", true), Encodage::Windows1252);
    // A character cut by the end of the first bytes read is still UTF-8, not at the file's end.
    EXPECT_EQ(DetecterEncodage("abc\xC3", false), Encodage::Utf8);
    // At the end of the file the cut character can never be completed, so the bytes no longer
    // count as valid UTF-8.
    EXPECT_EQ(DetecterEncodage("abc\xC3", true), Encodage::Windows1252);
    DecodeurImport cp1252(Encodage::Windows1252);
    EXPECT_EQ(cp1252.decoder("\x80 \x96 M\xFC"
                             "ller"),
              u"€ – Müller"_qs);
    DecodeurImport utf8(Encodage::Utf8);
    // The mark is not output, and the lone lead byte at the end is held back. The next call's
    // single byte completes it, so the decoder keeps state between calls.
    EXPECT_EQ(utf8.decoder("\xEF\xBB\xBF"
                           "a\xC3"),
              u"a"_qs);
    EXPECT_EQ(utf8.decoder("\xA4"), u"ä"_qs);
}

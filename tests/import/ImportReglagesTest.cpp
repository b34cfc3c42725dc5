// What the preview lets the user change: encoding, delimiter, a column's role, the
// date order; and what the file shows before: titles, roles, first rows.
#include "ImportTestCommun.h"

#include "journal/core/FichierCsv.h"
#include "support/LectureMemoire.h"

TEST(ImportReglages, TitlesRolesAndFirstRowsForThePreview)
{
    const AnalyseImport a = Analyser(OctetsFixture("withings_bp.csv"));
    // ligneTitres is the line number of the title row, and the titles are kept as written.
    EXPECT_EQ(a.ligneTitres, 1);
    EXPECT_EQ(a.titres, (QStringList{u"Date"_qs, u"Heart rate"_qs, u"Systolic"_qs, u"Diastolic"_qs, u"Comments"_qs}));
    // The "Date" column holds times too.
    EXPECT_EQ(a.roles, (std::vector<RoleColonne>{RoleColonne::DateHeure, RoleColonne::Pulsation, RoleColonne::Maxima,
                                                 RoleColonne::Minima, RoleColonne::Ignoree}));
    // exemples holds rows as raw cells, empty ones included, before any reading is made from them.
    ASSERT_EQ(a.exemples.size(), 4u);
    EXPECT_EQ(a.exemples[0], (QStringList{u"2025-11-28 06:20:41"_qs, u"64"_qs, u"131"_qs, u"84"_qs, u""_qs}));

    const AnalyseImport sansTitres = Analyser(OctetsFixture("medisana.csv"));
    // Without a title row, ligneTitres is 0 and the columns are named "Colonne" followed by their
    // number, counting from 1.
    EXPECT_EQ(sansTitres.ligneTitres, 0);
    EXPECT_EQ(sansTitres.titres,
              (QStringList{u"Colonne 1"_qs, u"Colonne 2"_qs, u"Colonne 3"_qs, u"Colonne 4"_qs, u"Colonne 5"_qs}));
}

TEST(ImportReglages, AColumnGivenARoleTakesItFromTheOtherColumn)
{
    // omblepy writes diastolic first; told the other way round, the values swap.
    ReglagesImport reglages;
    // Keys are column indexes counted from 0. Giving column 1 Maxima and column 2 Minima reverses
    // the roles found in the file, so 124/79 reads as 79/124.
    reglages.roles = {{1, RoleColonne::Maxima}, {2, RoleColonne::Minima}};
    const AnalyseImport a = Analyser(OctetsFixture("omblepy.csv"), reglages);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"10/09/2023 06:55:00 79/124/63", "11/09/2023 07:01:00 83/133/66"}));
    // a.roles reports the roles after the overrides are applied.
    EXPECT_EQ(a.roles[1], RoleColonne::Maxima);
    EXPECT_EQ(a.roles[2], RoleColonne::Minima);

    // A column ignored: the pulse is gone from every reading.
    reglages.roles = {{3, RoleColonne::Ignoree}};
    EXPECT_EQ(Textes(Analyser(OctetsFixture("omblepy.csv"), reglages)),
              (std::vector<std::string>{"10/09/2023 06:55:00 124/79/", "11/09/2023 07:01:00 133/83/"}));

    // Maxima given to the pulse column leaves no Maxima column where it was.
    reglages.roles = {{3, RoleColonne::Maxima}};
    const AnalyseImport pouls = Analyser(OctetsFixture("omblepy.csv"), reglages);
    EXPECT_EQ(Textes(pouls), (std::vector<std::string>{"10/09/2023 06:55:00 63/79/", "11/09/2023 07:01:00 66/83/"}));
}

TEST(ImportReglages, DateOrderChosenForAnAmbiguousFile)
{
    ReglagesImport reglages;
    // The order is forced to month first; ordreAmbigu stays true because the rows alone could not
    // decide.
    reglages.ordreDate = OrdreDate::MoisJour;
    const AnalyseImport a = Analyser(OctetsFixture("tableur_ambigu.csv"), reglages);
    EXPECT_EQ(a.ordreDate, OrdreDate::MoisJour);
    EXPECT_TRUE(a.ordreAmbigu);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"04/03/2025 08:00:00 130/80/70", "04/05/2025 08:10:00 128/79/68"}));
    // Forced against what the rows say, a date that is no day is refused.
    reglages.ordreDate = OrdreDate::JourMois;
    const AnalyseImport contre = Analyser(OctetsFixture("tableur_utf16le.tsv"), reglages);
    EXPECT_EQ(Textes(contre), (std::vector<std::string>{"03/04/2025 08:00:30 130/80/70"}));
    EXPECT_EQ(TextesRefus(contre), (std::vector<std::string>{"ligne 3 : date illisible"}));
}

TEST(ImportReglages, DateOrderDecidedByTheRowsWhenADayIsAbove12)
{
    // 31 cannot be a month, so "12/31/2025" settles month first for the whole file. 01/02 is then
    // read as 2 January and shown day first as 02/01.
    const AnalyseImport moisJour = Analyser("Date,Sys,Dia\n01/02/2025 8:00,120,80\n12/31/2025 9:00,121,81\n");
    EXPECT_EQ(moisJour.ordreDate, OrdreDate::MoisJour);
    EXPECT_FALSE(moisJour.ordreAmbigu);
    EXPECT_EQ(Textes(moisJour),
              (std::vector<std::string>{"02/01/2025 08:00:00 120/80/", "31/12/2025 09:00:00 121/81/"}));
    // Here "31/12/2025" settles day first, so 01/02 stays 1 February.
    const AnalyseImport jourMois = Analyser("Date,Sys,Dia\n01/02/2025 8:00,120,80\n31/12/2025 9:00,121,81\n");
    EXPECT_EQ(jourMois.ordreDate, OrdreDate::JourMois);
    EXPECT_EQ(Textes(jourMois),
              (std::vector<std::string>{"01/02/2025 08:00:00 120/80/", "31/12/2025 09:00:00 121/81/"}));
}

TEST(ImportReglages, EncodingChosenOverTheGuess)
{
    ReglagesImport reglages;
    reglages.encodage = Encodage::Windows1252;
    // UTF-8 read as Windows-1252: the accented titles change, and the dash of
    // three bytes is no longer "missing".
    const AnalyseImport a = Analyser(OctetsFixture("omron_eu_suedois.csv"), reglages);
    EXPECT_EQ(a.encodage, Encodage::Windows1252);
    EXPECT_EQ(a.mesures.size(), 3u);
    EXPECT_EQ(TextesRefus(a), (std::vector<std::string>{"ligne 5 : Pulsation illisible"}));
    EXPECT_EQ(a.titres.last(), u"MÃ¤tlÃ¤ge"_qs);
    // Windows-1252 read as UTF-8: the bad bytes become U+FFFD.
    reglages.encodage = Encodage::Utf8;
    const AnalyseImport b = Analyser(OctetsFixture("beurer.csv"), reglages);
    EXPECT_EQ(b.mesures.size(), 2u);
    // The readings are unaffected; only text cells, such as the last one of the first example,
    // show the replacement character.
    EXPECT_TRUE(b.exemples[0].last().contains(QChar(0xFFFD)));
}

TEST(ImportReglages, DelimiterChosenOverTheGuess)
{
    ReglagesImport reglages;
    reglages.separateur = u',';
    // a.separateur gives the delimiter in force. Split on ',' the file yields no reading, so the
    // analysis ends in AucuneMesure.
    const AnalyseImport a = Analyser(OctetsFixture("sanitas.csv"), reglages);
    EXPECT_EQ(a.separateur, u',');
    EXPECT_EQ(a.etat, AnalyseImport::Etat::AucuneMesure);
    EXPECT_TRUE(a.mesures.empty());
}

TEST(ImportReglages, TheProgramsOwnExportComesBack)
{
    // A full table of NbLignes rows is exported with most rows empty. The empty rows give no
    // refusals, and the product cell holding a ';' and quotes does not shift the other columns.
    std::vector<TableauMesures::Ligne> lignes(TableauMesures::NbLignes);
    lignes[0] = {u"05/03/2024"_qs, u"07:04:09"_qs, u"135"_qs, u"82"_qs, u"71"_qs, u"Kardégic; 75 \"mg\""_qs};
    lignes[1] = {u"04/03/2024"_qs, u"21:00:00"_qs, u"128"_qs, u"80"_qs, u""_qs};
    lignes[3] = {u"06/03/2024"_qs, u"08:00:00"_qs, u"131"_qs, u"84"_qs, u"66"_qs};
    const AnalyseImport a = Analyser(ExporterCsv(lignes));
    EXPECT_EQ(a.format, u"SyDiCardo"_qs);
    EXPECT_EQ(a.ligneTitres, 1);
    EXPECT_EQ(a.ordreAmbigu, true); // no day above 12: the user is asked, day first proposed
    // Readings come back sorted by date, so row 1, dated 4 March, comes first.
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"04/03/2024 21:00:00 128/80/", "05/03/2024 07:04:09 135/82/71",
                                                   "06/03/2024 08:00:00 131/84/66"}));
    EXPECT_EQ(a.nbRefus, 0);
}

TEST(ImportSections, AnotherKindOfSectionEndsTheReadingsEvenWithoutABlankLine)
{
    // The second section's title row has no pressure columns, so its data row is neither a reading
    // nor a refusal. The third title row starts readings again.
    const AnalyseImport a = Analyser("Date;Time;Sys;Dia;Pulse\n13/01/2025;07:15;134;86;69\n"
                                     "Date;Time;Weight;BMI\n14/01/2025;07:10;72,5;23,1\n"
                                     "Date;Time;Sys;Dia;Pulse\n15/01/2025;07:20;130;84;66\n");
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"13/01/2025 07:15:00 134/86/69", "15/01/2025 07:20:00 130/84/66"}));
    EXPECT_EQ(a.nbRefus, 0);
}

TEST(ImportReglages, RolesChosenForAFileWithoutTitles)
{
    ReglagesImport reglages;
    // With no titles the roles come from the values, and the override on column 3 removes the
    // pulse from each reading.
    reglages.roles = {{3, RoleColonne::Ignoree}};
    const AnalyseImport a = Analyser(OctetsFixture("medisana.csv"), reglages);
    EXPECT_EQ(a.roles, (std::vector<RoleColonne>{RoleColonne::DateHeure, RoleColonne::Maxima, RoleColonne::Minima,
                                                 RoleColonne::Ignoree, RoleColonne::Ignoree}));
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"25/06/2015 19:14:00 104/68/", "26/06/2015 07:02:00 118/76/"}));
}

TEST(ImportReglages, ADeviceThatCannotSeekGivesTheSameReadings)
{
    // Each file is read from a read-only LectureMemoire and compared with Analyser on the same
    // bytes, with the zone fixed at one hour east of UTC.
    for (const char* fichier : {"omron_eu_suedois.csv", "tableur_utf16le.tsv", "sanitas.csv"}) {
        const QByteArray octets = OctetsFixture(fichier);
        LectureMemoire flux(octets);
        flux.open(QIODevice::ReadOnly);
        ReglagesImport reglages;
        reglages.fuseau = QTimeZone(3600);
        EXPECT_EQ(Textes(AnalyserImport(flux, reglages)), Textes(Analyser(octets))) << fichier;
    }
}

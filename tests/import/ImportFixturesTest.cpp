// Every known export read from its fixture: the format recognised, the encoding and
// the delimiter found, and every reading as it will be recorded.
#include "ImportTestCommun.h"

namespace {
struct Cas {
    const char* fichier;
    const char* format;
    Encodage encodage;
    char16_t separateur; // 0 for XML
    std::vector<std::string> mesures;
    int pulsationsSeules = 0;
    int doubles = 0;
    std::vector<std::string> refus = {};
    bool ordreAmbigu = false;
};

void PrintTo(const Cas& cas, std::ostream* sortie) { *sortie << cas.fichier; }

class Fixture : public testing::TestWithParam<Cas> {};

TEST_P(Fixture, ReadsEveryReadingOfTheExportInDateOrder)
{
    const Cas& cas = GetParam();
    const AnalyseImport a = Analyser(OctetsFixture(cas.fichier));
    EXPECT_EQ(a.etat, AnalyseImport::Etat::Reussie) << a.message.toStdString();
    EXPECT_EQ(a.format.toStdString(), cas.format);
    EXPECT_EQ(a.xml, cas.separateur == 0);
    if (!a.xml) {
        EXPECT_EQ(a.encodage, cas.encodage);
        EXPECT_EQ(a.separateur, QChar(cas.separateur));
    }
    EXPECT_EQ(Textes(a), cas.mesures);
    EXPECT_EQ(a.pulsationsSeules, cas.pulsationsSeules);
    EXPECT_EQ(a.doublesDansFichier, cas.doubles);
    EXPECT_EQ(TextesRefus(a), cas.refus);
    EXPECT_EQ(a.nbRefus, static_cast<int>(cas.refus.size()));
    EXPECT_EQ(a.ordreAmbigu, cas.ordreAmbigu);
}

using E = Encodage;
INSTANTIATE_TEST_SUITE_P(
    Import, Fixture,
    testing::Values(
        // BOM, "Jan 12 2025" and a separate 24 h time, "-" for empty, newest first.
        Cas{"omron_us.csv",
            "OMRON connect",
            E::Utf8,
            u',',
            {"12/01/2025 08:12:00 135/82/71", "13/01/2025 07:58:00 141/88/74", "14/01/2025 21:05:00 128/79/"}},
        // "Dec 25, 2025" quoted for its comma, 12 h clock, a note with doubled quotes.
        Cas{"omron_us_court.csv",
            "OMRON connect",
            E::Utf8,
            u',',
            {"25/12/2025 06:10:00 128/79/64", "25/12/2025 12:05:00 124/77/70", "26/12/2025 00:30:00 119/75/66",
             "26/12/2025 21:45:00 131/83/72"}},
        // Every field quoted, one date-time column, an IANA zone column ignored.
        Cas{"omron_asie.csv",
            "OMRON connect",
            E::Utf8,
            u',',
            {"21/11/2024 11:40:00 132/85/70", "22/11/2024 07:05:00 127/81/66"}},
        // BOM, CR LF, a preamble, two sections with their titles, Swedish month names
        // with and without a dot, decimal commas rounded half to even, "-" and "–".
        Cas{"omron_eu_suedois.csv",
            "OMRON connect",
            E::Utf8,
            u',',
            {"04/07/2024 10:31:00 129/82/70", "05/07/2024 07:02:00 131/84/", "25/11/2026 10:31:00 128/80/",
             "03/12/2026 18:15:00 122/78/65"}},
        // Minimal quoting, rows with a heart rate only, newest first.
        Cas{"withings_bp.csv",
            "Withings",
            E::Utf8,
            u',',
            {"27/11/2025 07:15:00 126/80/61", "28/11/2025 06:20:41 131/84/64"},
            2},
        // Sections: weight before, pulse oximeter after; "hh:mm am/pm"; a day above 12.
        Cas{"sanitas.csv",
            "Sanitas / Silvercrest (HealthForYou)",
            E::Utf8,
            u';',
            {"12/01/2025 07:15:00 134/86/69", "13/01/2025 21:40:00 127/82/73"}},
        // Windows-1252, preamble blocks, dd.MM.yyyy, decimal commas rounded half to even.
        Cas{"beurer.csv",
            "Beurer HealthManager",
            E::Windows1252,
            u';',
            {"12/01/2025 07:45:00 138/88/72", "12/01/2025 19:30:00 136/86/70"}},
        // No titles: roles from the values, units inside the cells.
        Cas{"medisana.csv",
            "Medisana VitaDock",
            E::Utf8,
            u';',
            {"25/06/2015 19:14:00 104/68/72", "26/06/2015 07:02:00 118/76/65"}},
        // A preamble line, the time offset ignored, an empty field ending every row,
        // a reading synced twice.
        Cas{"samsung.csv",
            "Samsung Health",
            E::Utf8,
            u',',
            {"02/03/2025 08:00:41 129/81/68", "03/03/2025 08:04:12 125/80/70"},
            0,
            1},
        // Unix milliseconds shown one hour east of UTC, "null" for missing, CR LF.
        Cas{"bpm_fl.csv",
            "blood-pressure-monitor",
            E::Utf8,
            u';',
            {"01/01/2025 09:00:00 132/84/71", "03/01/2025 09:00:00 125/79/"},
            0,
            0,
            {"ligne 3 : Minima manquante"}},
        Cas{"bpm_fl_ancien.csv",
            "blood-pressure-monitor",
            E::Utf8,
            u',',
            {"01/01/2024 10:06:40 140/90/80", "02/01/2024 13:53:20 135/85/76"}},
        Cas{"bpm_fl_allemand.csv",
            "blood-pressure-monitor",
            E::Utf8,
            u';',
            {"01/05/2024 07:30:00 133/87/70", "02/05/2024 07:31:00 129/83/68"}},
        // dd.MM.yy and zero-padded values.
        Cas{"obpm.csv", "OBPM", E::Utf8, u';', {"02/03/2024 07:05:00 128/78/66", "03/03/2024 19:40:00 141/89/72"}},
        // ", " between fields, the pressures in value1 and value2.
        Cas{"medilog.csv",
            "MediLog",
            E::Utf8,
            u',',
            {"19/01/2024 14:31:16 138/87/75", "20/01/2024 08:02:55 131/82/69"}},
        // Diastolic before systolic.
        Cas{"omblepy.csv",
            "omblepy",
            E::Utf8,
            u',',
            {"10/09/2023 06:55:00 124/79/63", "11/09/2023 07:01:00 133/83/66"}},
        // French titles after a preamble; no day above 12: read day first, said ambiguous.
        Cas{"tableur_ambigu.csv",
            "tableur",
            E::Utf8,
            u';',
            {"03/04/2025 08:00:00 130/80/70", "05/04/2025 08:10:00 128/79/68"},
            0,
            0,
            {},
            true},
        // UTF-16 LE with BOM, tabs, month first told by 03/14/2025, seconds.
        Cas{"tableur_utf16le.tsv",
            "tableur",
            E::Utf16LE,
            u'\t',
            {"04/03/2025 08:00:30 130/80/70", "14/03/2025 20:10:05 128/79/68"}},
        // UTF-16 BE with BOM, Spanish titles with accents.
        Cas{"tableur_utf16be.csv", "tableur", E::Utf16BE, u';', {"15/08/2025 07:00:00 127/82/66"}},
        // No titles, the smaller pressure first.
        Cas{"tableur_sans_titres.csv",
            "tableur",
            E::Utf8,
            u';',
            {"01/02/2025 07:30:00 129/76/61", "02/02/2025 07:35:00 134/81/64"}},
        // Each refusal reason once, with its line.
        Cas{"refus.csv",
            "SyDiCardo",
            E::Utf8,
            u';',
            {"01/02/2025 08:00:00 130/80/70"},
            1,
            0,
            {"ligne 3 : date illisible", "ligne 4 : heure illisible", "ligne 5 : date manquante",
             "ligne 6 : heure manquante", "ligne 7 : Maxima illisible", "ligne 8 : Minima manquante",
             "ligne 9 : Maxima hors limites", "ligne 10 : aucune mesure", "ligne 12 : Pulsation illisible",
             "ligne 13 : date illisible"},
            true},
        // Correlations, their records again at the top level, heart rates near and far,
        // a pair of records without a correlation; wall-clock times whatever the offset.
        Cas{"apple_health.xml",
            "Apple Health",
            E::Utf8,
            0,
            {"30/03/2017 09:29:00 132/84/72", "31/03/2017 20:00:00 127/79/", "01/04/2017 07:00:00 140/90/"}}),
    [](const testing::TestParamInfo<Cas>& info) {
        std::string nom = info.param.fichier;
        for (char& c : nom)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nom;
    });
} // namespace

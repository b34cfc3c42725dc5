// The known formats, each a way of reading a file that the preview can choose
// instead of the one recognised: its delimiter, encoding, date order and columns.
#include "ImportTestCommun.h"

#include <set>

namespace {
// Read as the format recognised, each export gives what it gives unguided.
class FormatDeLaFixture : public testing::TestWithParam<const char*> {};

TEST_P(FormatDeLaFixture, ReadAsItsOwnFormatItGivesWhatTheReaderRecognises)
{
    const QByteArray octets = OctetsFixture(GetParam());
    const AnalyseImport reconnue = Analyser(octets);
    ASSERT_EQ(reconnue.etat, AnalyseImport::Etat::Reussie) << reconnue.message.toStdString();
    ASSERT_NE(FormatImportNomme(reconnue.format), nullptr) << reconnue.format.toStdString();
    ReglagesImport reglages;
    reglages.format = reconnue.format;
    const AnalyseImport choisie = Analyser(octets, reglages);
    EXPECT_EQ(choisie.etat, AnalyseImport::Etat::Reussie) << choisie.message.toStdString();
    EXPECT_EQ(choisie.format, reconnue.format);
    EXPECT_EQ(choisie.xml, reconnue.xml);
    EXPECT_EQ(choisie.encodage, reconnue.encodage);
    EXPECT_EQ(choisie.separateur, reconnue.separateur);
    EXPECT_EQ(choisie.ligneTitres, reconnue.ligneTitres);
    EXPECT_EQ(choisie.roles, reconnue.roles);
    EXPECT_EQ(Textes(choisie), Textes(reconnue));
    EXPECT_EQ(TextesRefus(choisie), TextesRefus(reconnue));
    EXPECT_EQ(choisie.pulsationsSeules, reconnue.pulsationsSeules);
    EXPECT_EQ(choisie.doublesDansFichier, reconnue.doublesDansFichier);
}

INSTANTIATE_TEST_SUITE_P(Import, FormatDeLaFixture,
                         testing::Values("omron_us.csv", "omron_us_court.csv", "omron_asie.csv", "omron_eu_suedois.csv",
                                         "withings_bp.csv", "sanitas.csv", "beurer.csv", "medisana.csv", "samsung.csv",
                                         "bpm_fl.csv", "bpm_fl_ancien.csv", "bpm_fl_allemand.csv", "obpm.csv",
                                         "medilog.csv", "omblepy.csv", "tableur_ambigu.csv", "tableur_utf16le.tsv",
                                         "tableur_utf16be.csv", "tableur_sans_titres.csv", "refus.csv",
                                         "apple_health.xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string nom = info.param;
                             for (char& c : nom)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return nom;
                         });

TEST(ImportFormats, EachKnownFormatOnceWithTheSpreadsheetLast)
{
    const std::vector<FormatImport>& formats = FormatsImport();
    std::set<QString> noms;
    for (const FormatImport& f : formats) {
        EXPECT_TRUE(noms.insert(f.nom).second) << f.nom.toStdString();
        EXPECT_EQ(FormatImportNomme(f.nom), &f);
        // Every format but the spreadsheet says where its pressures are.
        if (!f.xml && !f.libre()) {
            EXPECT_NE(std::find(f.colonnes.begin(), f.colonnes.end(), RoleColonne::Maxima), f.colonnes.end());
            EXPECT_NE(std::find(f.colonnes.begin(), f.colonnes.end(), RoleColonne::Minima), f.colonnes.end());
        }
    }
    for (const char* nom : {"OMRON connect", "Withings", "Apple Health", "Samsung Health", "blood-pressure-monitor",
                            "Sanitas / Silvercrest (HealthForYou)", "Beurer HealthManager", "Medisana VitaDock", "OBPM",
                            "MediLog", "omblepy", "SyDiCardo"})
        EXPECT_NE(FormatImportNomme(QString::fromUtf8(nom)), nullptr) << nom;
    EXPECT_TRUE(formats.back().libre());
    EXPECT_EQ(formats.back().nom, QStringLiteral("tableur"));
    EXPECT_EQ(FormatImportNomme(u"Inconnu"), nullptr);
}

// A format that does not fit the file: its lines refused, each with its number and
// reason, or the file named as not of that kind; never a reading made up.
struct Inadapte {
    const char* fichier;
    const char* format;
    std::vector<std::string> mesures;
    std::vector<std::string> refus;
    const char* message = "";
};

void PrintTo(const Inadapte& cas, std::ostream* sortie) { *sortie << cas.fichier << " as " << cas.format; }

class FormatInadapte : public testing::TestWithParam<Inadapte> {};

TEST_P(FormatInadapte, RefusesTheLinesItCannotRead)
{
    const Inadapte& cas = GetParam();
    ReglagesImport reglages;
    reglages.format = QString::fromUtf8(cas.format);
    const AnalyseImport a = Analyser(OctetsFixture(cas.fichier), reglages);
    EXPECT_EQ(a.format.toStdString(), cas.format);
    EXPECT_EQ(Textes(a), cas.mesures);
    EXPECT_EQ(TextesRefus(a), cas.refus);
    EXPECT_EQ(a.nbRefus, static_cast<int>(cas.refus.size()));
    EXPECT_EQ(a.etat, cas.mesures.empty() ? AnalyseImport::Etat::AucuneMesure : AnalyseImport::Etat::Reussie);
    EXPECT_EQ(a.message.toStdString(), cas.message);
}

INSTANTIATE_TEST_SUITE_P(
    Import, FormatInadapte,
    testing::Values(
        // The titles are not Withings': its columns where Withings has them, the
        // title row and the dates without a time refused.
        Inadapte{"omron_us.csv",
                 "Withings",
                 {},
                 {"ligne 1 : date illisible", "ligne 2 : heure manquante", "ligne 3 : heure manquante",
                  "ligne 4 : heure manquante"},
                 "Aucune mesure de tension n'a été reconnue dans ce fichier. Première ligne refusée : ligne 1 : "
                 "date illisible."},
        // Another delimiter: each line is one field, no pressures in it.
        Inadapte{"omblepy.csv",
                 "SyDiCardo",
                 {},
                 {"ligne 1 : aucune mesure", "ligne 2 : aucune mesure", "ligne 3 : aucune mesure"},
                 "Aucune mesure de tension n'a été reconnue dans ce fichier. Première ligne refusée : ligne 1 : "
                 "aucune mesure."},
        // Same delimiter, other columns: the values land where omblepy has them, as
        // the preview shows; the rows of a pulse alone lack a Maxima.
        Inadapte{"withings_bp.csv",
                 "omblepy",
                 {"27/11/2025 07:15:00 126/61/80", "28/11/2025 06:20:41 131/64/84"},
                 {"ligne 1 : date illisible", "ligne 3 : Maxima manquante", "ligne 4 : Maxima manquante"}},
        // A file without titles read as one with a user column first.
        Inadapte{"medisana.csv",
                 "OBPM",
                 {},
                 {"ligne 1 : date illisible", "ligne 2 : date illisible"},
                 "Aucune mesure de tension n'a été reconnue dans ce fichier. Première ligne refusée : ligne 1 : "
                 "date illisible."},
        // XML against text, both ways: named, nothing read.
        Inadapte{"omron_us.csv",
                 "Apple Health",
                 {},
                 {},
                 "Ce fichier n'est pas un export XML : il ne se lit pas comme un fichier « Apple Health »."},
        Inadapte{"apple_health.xml",
                 "OMRON connect",
                 {},
                 {},
                 "Ce fichier est un export XML : il ne se lit pas comme un fichier « OMRON connect »."}));

TEST(ImportFormats, TheFormatsDateOrderRefusesADateThatIsNoDayInIt)
{
    // Sanitas writes the day first: 03/14/2025 is no date; the rows do not decide.
    const QByteArray octets = "Date;Time;Sys;Dia;Pulse\n13/03/2025;08:00;130;80;70\n03/14/2025;08:10;128;79;68\n"
                              "01/02/2025;08:20;127;78;67\n";
    ReglagesImport reglages;
    reglages.format = QStringLiteral("Sanitas / Silvercrest (HealthForYou)");
    const AnalyseImport a = Analyser(octets, reglages);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"01/02/2025 08:20:00 127/78/67", "13/03/2025 08:00:00 130/80/70"}));
    EXPECT_EQ(TextesRefus(a), (std::vector<std::string>{"ligne 3 : date illisible"}));
    EXPECT_EQ(a.ordreDate, OrdreDate::JourMois);
    EXPECT_FALSE(a.ordreAmbigu);
    // The order chosen in the preview goes over the format's.
    reglages.ordreDate = OrdreDate::MoisJour;
    const AnalyseImport choisie = Analyser(octets, reglages);
    EXPECT_EQ(Textes(choisie),
              (std::vector<std::string>{"02/01/2025 08:20:00 127/78/67", "14/03/2025 08:10:00 128/79/68"}));
    EXPECT_EQ(TextesRefus(choisie), (std::vector<std::string>{"ligne 2 : date illisible"}));
}

TEST(ImportFormats, TheFormatsEncodingAndDelimiterUnlessToldOtherwise)
{
    // Beurer writes Windows-1252: UTF-8 without a mark is read as such, with one as UTF-8.
    const QByteArray beurer =
        QStringLiteral("Datum;Uhrzeit;Sys;Dia;Puls;Kommentar\n12.01.2025;07:45;137;88;72;Frühstück\n").toUtf8();
    ReglagesImport reglages;
    reglages.format = QStringLiteral("Beurer HealthManager");
    EXPECT_EQ(Analyser(beurer, reglages).encodage, Encodage::Windows1252);
    EXPECT_EQ(Analyser("\xEF\xBB\xBF" + beurer, reglages).encodage, Encodage::Utf8);
    EXPECT_EQ(Analyser(beurer).encodage, Encodage::Utf8);
    reglages.encodage = Encodage::Utf8;
    EXPECT_EQ(Analyser(beurer, reglages).encodage, Encodage::Utf8);
    EXPECT_EQ(Textes(Analyser(beurer, reglages)), (std::vector<std::string>{"12/01/2025 07:45:00 137/88/72"}));

    // omblepy writes commas; a delimiter chosen in the preview goes over it.
    const QByteArray tabulations = "datetime\tdia\tsys\tbpm\n2023-09-10 06:55\t79\t124\t63\n";
    reglages = {};
    reglages.format = QStringLiteral("omblepy");
    const AnalyseImport virgules = Analyser(tabulations, reglages);
    EXPECT_EQ(virgules.separateur, QChar(u','));
    EXPECT_TRUE(virgules.mesures.empty());
    reglages.separateur = u'\t';
    EXPECT_EQ(Textes(Analyser(tabulations, reglages)), (std::vector<std::string>{"10/09/2023 06:55:00 124/79/63"}));
}

TEST(ImportFormats, AnUnknownNameIsNoChoice)
{
    ReglagesImport reglages;
    reglages.format = QStringLiteral("Tensiomètre inconnu");
    const AnalyseImport a = Analyser(OctetsFixture("omblepy.csv"), reglages);
    EXPECT_EQ(a.format, QStringLiteral("omblepy"));
    EXPECT_EQ(Textes(a), Textes(Analyser(OctetsFixture("omblepy.csv"))));
}
} // namespace

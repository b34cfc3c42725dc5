// Apple Health's export.xml read as a stream, from a file or a device that cannot seek.
#include "ImportTestCommun.h"

#include "importer/core/ImportAppleSante.h"
#include "support/LectureMemoire.h"

#include <QBuffer>

namespace {
QByteArray Entete() { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HealthData locale=\"fr_FR\">\n"; }

// One top-level heart-rate Record at the time debut with the value valeur.
QByteArray Pouls(const char* debut, const char* valeur)
{
    return QByteArray(" <Record type=\"HKQuantityTypeIdentifierHeartRate\" unit=\"count/min\" startDate=\"") + debut +
           "\" value=\"" + valeur + "\"/>\n";
}

// A blood-pressure Correlation holding a systolic and a diastolic Record at the same time; a null
// maxi or mini leaves that Record out.
QByteArray Correlation(const char* debut, const char* maxi, const char* mini)
{
    QByteArray x =
        QByteArray(" <Correlation type=\"HKCorrelationTypeIdentifierBloodPressure\" startDate=\"") + debut + "\">\n";
    if (maxi)
        x += QByteArray("  <Record type=\"HKQuantityTypeIdentifierBloodPressureSystolic\" startDate=\"") + debut +
             "\" value=\"" + maxi + "\"/>\n";
    if (mini)
        x += QByteArray("  <Record type=\"HKQuantityTypeIdentifierBloodPressureDiastolic\" startDate=\"") + debut +
             "\" value=\"" + mini + "\"/>\n";
    return x + " </Correlation>\n";
}

// Opens the bytes as a LectureMemoire device, read-only, before handing it to AnalyserImport, so
// the result can be compared with Analyser on the same bytes.
AnalyseImport Sequentiel(const QByteArray& octets)
{
    LectureMemoire flux(octets);
    flux.open(QIODevice::ReadOnly);
    return AnalyserImport(flux);
}
} // namespace

TEST(ImportAppleSante, ADeviceThatCannotSeekGivesTheSameReadings)
{
    const QByteArray octets = OctetsFixture("apple_health.xml");
    const AnalyseImport a = Sequentiel(octets);
    EXPECT_EQ(a.etat, AnalyseImport::Etat::Reussie);
    EXPECT_EQ(Textes(a), Textes(Analyser(octets)));
    // The first reading of the fixture, with its pulse of 72.
    EXPECT_EQ(Textes(a)[0], "30/03/2017 09:29:00 132/84/72");
}

// Past the heart rates kept as they go by, a file that can seek is read a second time
// for them: the same readings, the same pulses.
TEST(ImportAppleSante, TooManyHeartRatesToKeepAreFoundInASecondReading)
{
    // Pulses 60 at 08:00, 61 at 08:03 and 63 at 09:02; the 08:02 reading is one minute from 61 and
    // two from 60, so it takes 61, while the 09:00 reading takes 63 at two minutes.
    const QByteArray xml =
        Entete() + Pouls("2020-05-01 08:00:00 +0200", "60") + Pouls("2020-05-01 08:03:00 +0200", "61") +
        Correlation("2020-05-01 08:02:00 +0200", "120", "80") + Pouls("2020-05-01 09:02:00 +0200", "63") +
        Correlation("2020-05-01 09:00:00 +0200", "121", "81") + "</HealthData>\n";
    // Reads the first 10 bytes itself and passes them as debut, so LireAppleSante gets the stream
    // already past them along with the bytes taken; poulsGardes is how many heart rates are kept.
    auto lire = [&xml](size_t poulsGardes) {
        QBuffer tampon;
        tampon.setData(xml);
        tampon.open(QIODevice::ReadOnly);
        const QByteArray debut = tampon.read(10);
        AnalyseImport a;
        a.mesures = LireAppleSante(tampon, debut, poulsGardes).mesures;
        return Textes(a);
    };
    const std::vector<std::string> attendu = {"01/05/2020 08:02:00 120/80/61", "01/05/2020 09:00:00 121/81/63"};
    // Keeping no heart rate, a few, or PoulsGardesMax must give the same readings and pulses.
    for (const size_t gardes : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, PoulsGardesMax})
        EXPECT_EQ(lire(gardes), attendu) << gardes;
}

TEST(ImportAppleSante, TheNearestHeartRateWithinTwoMinutesEvenAfterTheReading)
{
    const QByteArray xml =
        Entete() + Pouls("2020-05-01 08:00:00 +0200", "60") + Pouls("2020-05-01 08:03:00 +0200", "61") +
        Pouls("2020-05-01 08:03:50 +0200", "62") + Pouls("2020-05-01 09:02:00 +0200", "63") +
        Correlation("2020-05-01 08:02:00 +0200", "120", "80") + Correlation("2020-05-01 09:00:00 +0200", "121", "81") +
        Correlation("2020-05-01 10:00:00 +0200", "122", "82") + "</HealthData>\n";
    // At 08:02, 61 is one minute after and wins over 60 and 62; at 09:00, 63 is exactly two
    // minutes after; at 10:00 no heart rate is within two minutes, so the pulse stays empty.
    const std::vector<std::string> attendu = {"01/05/2020 08:02:00 120/80/61", "01/05/2020 09:00:00 121/81/63",
                                              "01/05/2020 10:00:00 122/82/"};
    EXPECT_EQ(Textes(Analyser(xml)), attendu);
    EXPECT_EQ(Textes(Sequentiel(xml)), attendu);
}

TEST(ImportAppleSante, HeartRatesAreMatchedByInstantAcrossOffsets)
{
    // 08:00 at +0200 is 07:01 at +0100 less a minute: the same moment within two minutes.
    const QByteArray xml = Entete() + Pouls("2020-05-01 07:01:00 +0100", "66") +
                           Correlation("2020-05-01 08:00:00 +0200", "120", "80") + "</HealthData>\n";
    EXPECT_EQ(Textes(Analyser(xml)), (std::vector<std::string>{"01/05/2020 08:00:00 120/80/66"}));
}

TEST(ImportAppleSante, ACorrelationMissingAValueIsRefusedWithItsLine)
{
    const QByteArray xml = Entete() + Correlation("2020-05-01 08:00:00 +0200", "120", nullptr) +
                           Correlation("2020-05-02 08:00:00 +0200", "121", "81") + "</HealthData>\n";
    const AnalyseImport a = Analyser(xml);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"02/05/2020 08:00:00 121/81/"}));
    EXPECT_EQ(TextesRefus(a), (std::vector<std::string>{"ligne 3 : Minima manquante"}));
}

TEST(ImportAppleSante, ACutFileKeepsTheReadingsBeforeTheCut)
{
    const QByteArray xml = Entete() + Correlation("2020-05-01 08:00:00 +0200", "120", "80") +
                           Correlation("2020-05-02 08:00:00 +0200", "121", "81");
    // Cutting 40 bytes breaks the second Correlation and leaves HealthData unclosed; the first
    // reading is kept and the cut is reported as one refusal.
    const AnalyseImport a = Analyser(xml.left(xml.size() - 40));
    EXPECT_EQ(a.etat, AnalyseImport::Etat::Reussie);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"01/05/2020 08:00:00 120/80/"}));
    EXPECT_EQ(a.nbRefus, 1);
    EXPECT_NE(TextesRefus(a)[0].find("fichier XML incomplet"), std::string::npos);
}

TEST(ImportAppleSante, BrokenXmlOrXmlWithoutReadingsIsAClearMessage)
{
    const AnalyseImport casse = Analyser("<?xml version=\"1.0\"?>\n<HealthData><Record </HealthData>");
    EXPECT_EQ(casse.etat, AnalyseImport::Etat::Illisible);
    EXPECT_TRUE(casse.message.startsWith(u"Le fichier XML est illisible"_qs)) << casse.message.toStdString();
    // Heart rates alone make no reading, so the result is AucuneMesure rather than unreadable.
    const AnalyseImport vide = Analyser(Entete() + Pouls("2020-05-01 08:00:00 +0200", "60") + "</HealthData>");
    EXPECT_EQ(vide.etat, AnalyseImport::Etat::AucuneMesure);
    EXPECT_EQ(vide.message, u"Aucune mesure de tension n'a été reconnue dans ce fichier."_qs);
}

TEST(ImportAppleSante, AnEncodingChosenForTextFilesLeavesTheXmlAlone)
{
    ReglagesImport reglages;
    // A text encoding and delimiter are set, yet the file is still read as XML with its three
    // readings.
    reglages.encodage = Encodage::Utf16LE;
    reglages.separateur = u';';
    const AnalyseImport a = Analyser(OctetsFixture("apple_health.xml"), reglages);
    EXPECT_TRUE(a.xml);
    EXPECT_EQ(a.mesures.size(), 3u);
}

// Bad input: a clear French message, never a crash, the memory bounded.
#include "ImportTestCommun.h"

#include "support/AccesDefaillant.h"
#include "support/LectureMemoire.h"

TEST(ImportMauvaisFichiers, EachBadFileGetsItsMessage)
{
    // Each file is paired with the state and the exact French message expected, and no case may
    // leave any readings.
    const struct {
        const char* fichier;
        AnalyseImport::Etat etat;
        const char* message;
    } cas[] = {
        {"vide.csv", AnalyseImport::Etat::Vide, "Le fichier est vide."},
        {"binaire.bin", AnalyseImport::Etat::Binaire,
         "Ce fichier n'est ni un fichier texte ni un export XML : il ne contient pas de mesures lisibles."},
        {"sans_mesures.csv", AnalyseImport::Etat::AucuneMesure,
         "Aucune mesure de tension n'a été reconnue dans ce fichier."},
        {"absent.csv", AnalyseImport::Etat::Illisible, "Le fichier ne peut pas être lu."},
    };
    for (const auto& c : cas) {
        const AnalyseImport a = AnalyserFichierImport(CheminFixture(c.fichier));
        EXPECT_EQ(a.etat, c.etat) << c.fichier;
        EXPECT_EQ(a.message.toStdString(), c.message) << c.fichier;
        EXPECT_TRUE(a.mesures.empty()) << c.fichier;
    }
}

TEST(ImportMauvaisFichiers, AFolderIsUnreadable)
{
    const AnalyseImport a = AnalyserFichierImport(CheminFixture(""));
    EXPECT_EQ(a.etat, AnalyseImport::Etat::Illisible);
}

TEST(ImportMauvaisFichiers, AReadErrorIsNeverASuccess)
{
    AccesDefaillant acces;
    // Reads fail at offset 0, after 100 bytes, and after 70 KiB of a file of about 200 KiB.
    // Failing after many good rows have been read still gives Illisible, with no readings kept.
    for (const qint64 echec : {0, 100, 70 * 1024}) {
        acces.echecLectureA = echec;
        QByteArray octets = "Date;Heure;Maxima;Minima;Pulsation\n";
        while (octets.size() < 200 * 1024)
            octets += "01/02/2025;08:00:00;130;80;70\n";
        LectureMemoire flux(octets, {.echecA = echec});
        flux.open(QIODevice::ReadOnly);
        const AnalyseImport a = AnalyserImport(flux);
        EXPECT_EQ(a.etat, AnalyseImport::Etat::Illisible) << echec;
        EXPECT_EQ(a.message, u"Le fichier ne peut pas être lu."_qs);
        EXPECT_TRUE(a.mesures.empty());
    }
}

TEST(ImportMauvaisFichiers, ALineOfSeveralMegabytesIsRefusedTheOthersRead)
{
    QByteArray octets = "Date;Heure;Maxima;Minima;Pulsation\n01/02/2025;08:00;130;80;70\n";
    octets += QByteArray(5 * 1024 * 1024, 'x') + "\n";
    octets += "\"" + QByteArray(5 * 1024 * 1024, ';') + "\n";
    octets += "13/02/2025;08:00;131;81;71\n";
    const AnalyseImport a = Analyser(octets);
    EXPECT_EQ(a.etat, AnalyseImport::Etat::Reussie);
    EXPECT_EQ(Textes(a), (std::vector<std::string>{"01/02/2025 08:00:00 130/80/70", "13/02/2025 08:00:00 131/81/71"}));
    // Both long lines are refused under their own line numbers, and the rows on either side of
    // them are still read.
    EXPECT_EQ(TextesRefus(a), (std::vector<std::string>{"ligne 3 : ligne trop longue", "ligne 4 : ligne trop longue"}));
}

TEST(ImportMauvaisFichiers, AFileOfOneHugeLineHasNoReadings)
{
    // 8 MiB of '7' with no line break makes a single record past the limit, and the message then
    // names that first refusal.
    const AnalyseImport a = Analyser(QByteArray(8 * 1024 * 1024, '7'));
    EXPECT_EQ(a.etat, AnalyseImport::Etat::AucuneMesure);
    EXPECT_EQ(
        a.message,
        u"Aucune mesure de tension n'a été reconnue dans ce fichier. Première ligne refusée : ligne 1 : ligne trop longue."_qs);
}

TEST(ImportMauvaisFichiers, RefusalsBeyondTheFirstThousandAreCountedNotKept)
{
    QByteArray octets = "Date;Heure;Maxima;Minima;Pulsation\n";
    for (int i = 0; i < 1500; ++i)
        octets += "hier;08:00;130;80;70\n";
    octets += "01/02/2025;08:00;130;80;70\n";
    const AnalyseImport a = Analyser(octets);
    EXPECT_EQ(a.nbRefus, 1500);
    EXPECT_EQ(a.refus.size(), 1000u);
    EXPECT_EQ(a.refus.back().texte(), u"ligne 1001 : date illisible"_qs);
    EXPECT_EQ(a.mesures.size(), 1u);
}

TEST(ImportMauvaisFichiers, OnlyPulsesIsSaid)
{
    // The row has a pulse of 63 but empty pressures, so it is counted in pulsationsSeules instead
    // of becoming a reading, and the message says why.
    const AnalyseImport a = Analyser("Date,\"Heart rate\",Systolic,Diastolic\n\"2025-11-28 06:19:58\",63,,\n");
    EXPECT_EQ(a.etat, AnalyseImport::Etat::AucuneMesure);
    EXPECT_EQ(a.pulsationsSeules, 1);
    EXPECT_TRUE(a.message.endsWith(u"Le fichier ne donne que des pulsations."_qs));
}

#include "journal/core/FichierConfig.h"
#include "platform/core/AccesFichiers.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Dossier {
    QTemporaryDir dossier;
    QString ini = dossier.filePath(QStringLiteral("SyDiCardo.ini"));

    void ecrire(const QByteArray& octets) const
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray lire() const
    {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};
} // namespace

TEST(FichierConfig, NoFileIsAbsent)
{
    Dossier d;
    const LectureConfig lecture = LireFichierConfig(d.ini, AccesFichiers::disque());
    EXPECT_EQ(lecture.etat, LectureConfig::Etat::Absent);
    EXPECT_EQ(lecture.nom, QString());
}

TEST(FichierConfig, ReadsTheDataFileWholeWhateverItHolds)
{
    const struct {
        QByteArray texte;
        QString nom;
    } cas[] = {
        {"[Data]\nNom=/home/a/SyDiCardo.dat\n", QStringLiteral("/home/a/SyDiCardo.dat")},
        {"[Data]\r\nNom=C:\\Mes documents\\tension, 2024\\j.dat\r\n",
         QStringLiteral("C:\\Mes documents\\tension, 2024\\j.dat")},
        {"[Data]\nNom=/a;b/c#d=e.dat\n", QStringLiteral("/a;b/c#d=e.dat")},
        {"[Data]\nNom = /avec blancs.dat  \n", QStringLiteral("/avec blancs.dat")},
        {"[data]\nnom=/casse.dat\n", QStringLiteral("/casse.dat")},
        {"\xEF\xBB\xBF[Data]\nNom=/été/j.dat\n", QStringLiteral("/été/j.dat")},
        {"[Data]\nNom=\n", QString()},
        {"[Autre]\nNom=/ailleurs.dat\n", QString()},
        {"", QString()},
    };
    for (const auto& c : cas) {
        Dossier d;
        d.ecrire(c.texte);
        const LectureConfig lecture = LireFichierConfig(d.ini, AccesFichiers::disque());
        EXPECT_EQ(lecture.etat, LectureConfig::Etat::Lu) << c.texte.toStdString();
        EXPECT_EQ(lecture.nom, c.nom) << c.texte.toStdString();
    }
}

TEST(FichierConfig, DemarrageIsCheckedWhenItBeginsWith1OrIsAbsentOrEmpty)
{
    const struct {
        const char* texte;
        bool aideFermee;
    } cas[] = {
        {"[Aide]\nDemarrage=1\n", true},    {"[Aide]\nDemarrage=1x\n", true},  {"[Aide]\nDemarrage=0\n", false},
        {"[Aide]\nDemarrage=yes\n", false}, {"[Aide]\nDemarrage=\n", true},    {"[Aide]\n", true},
        {"[Data]\nNom=x\n", true},          {"[Aide]\nDemarrage=01\n", false},
    };
    for (const auto& c : cas) {
        Dossier d;
        d.ecrire(c.texte);
        EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).aideFermee, c.aideFermee) << c.texte;
    }
}

TEST(FichierConfig, WritesTheTwoKeysWithoutBlanksOrByteOrderMark)
{
    Dossier d;
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/a,b\\c/été.dat"), true, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/a,b\\c/\xC3\xA9t\xC3\xA9.dat\n\n\n[Aide]\nDemarrage=1\n"));
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/x.dat"), false, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/x.dat\n\n\n[Aide]\nDemarrage=0\n"));
    const LectureConfig lecture = LireFichierConfig(d.ini, AccesFichiers::disque());
    EXPECT_EQ(lecture.nom, QStringLiteral("/x.dat"));
    EXPECT_FALSE(lecture.aideFermee);
}

TEST(FichierConfig, KeepsWhatItDoesNotKnow)
{
    Dossier d;
    d.ecrire("; réglages de SyDiCardo\r\n"
             "[Fenetre]\r\n"
             "Gauche=12\r\n"
             "Chemin=C:\\a,b\\c;d\r\n"
             "[Data]\r\n"
             "; le journal\r\n"
             "Nom=/ancien.dat\r\n"
             "Sauvegarde=oui\r\n"
             "[Aide]\r\n"
             "Demarrage=0\r\n"
             "; fin du fichier\r\n");
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/nouveau.dat"), true, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    const QByteArray texte = d.lire();
    const QByteArray attendus[] = {"; r\xC3\xA9glages de SyDiCardo\n",
                                   "[Fenetre]\nGauche=12\nChemin=C:\\a,b\\c;d\n",
                                   "[Data]\n",
                                   "; le journal\nNom=/nouveau.dat\nSauvegarde=oui\n",
                                   "[Aide]\nDemarrage=1\n",
                                   "; fin du fichier\n"};
    qsizetype position = 0;
    for (const QByteArray& a : attendus) {
        const qsizetype trouve = texte.indexOf(a, position);
        EXPECT_GE(trouve, position) << a.toStdString() << " in order in:\n" << texte.toStdString();
        position = std::max(trouve, position);
    }
    EXPECT_FALSE(texte.contains("/ancien.dat"));
    EXPECT_FALSE(texte.contains(" = "));
    // Saving again changes nothing.
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/nouveau.dat"), true, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), texte);
}

TEST(FichierConfig, GarbageIsUnreadableAndReplacedOnSaving)
{
    QByteArray aleatoire(3000, '\0');
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(aleatoire.data()), 750);
    const QByteArray cas[] = {aleatoire, QByteArray("[Data]\nNom=/a\0b.dat\n", 19)};
    for (const QByteArray& octets : cas) {
        Dossier d;
        d.ecrire(octets);
        EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).etat, LectureConfig::Etat::Illisible)
            << octets.left(30).toHex().toStdString();
        ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque()),
                  AccesFichiers::Ecriture::Reussie);
        EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/j.dat\n\n\n[Aide]\nDemarrage=0\n"));
    }
    // A folder in the file's place cannot be read, nor replaced.
    Dossier d;
    QDir().mkpath(d.ini);
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).etat, LectureConfig::Etat::Illisible);
    EXPECT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque()),
              AccesFichiers::Ecriture::OuvertureImpossible);
    EXPECT_TRUE(QFileInfo(d.ini).isDir());
}

// A settings file edited by hand in another encoding: a Latin-1 comment, a section
// and a key of another program with Latin-1 bytes. It reads, and at closing only the
// two keys of the program change; every other byte stays as it was.
TEST(FichierConfig, BytesThatAreNotUtf8SurviveByteForByte)
{
    Dossier d;
    const QByteArray debut = "; r\xE9glages \xE9"
                             "crits \xE0 la main\n[Data]\nNom=/ancien.dat\n";
    const QByteArray fin = "\n[Aide]\nDemarrage=0\n\n[Autre]\nCl\xE9=\xE9t\xE9\n";
    d.ecrire(debut + fin);
    const LectureConfig lu = LireFichierConfig(d.ini, AccesFichiers::disque());
    EXPECT_EQ(lu.etat, LectureConfig::Etat::Lu);
    EXPECT_EQ(lu.nom, QStringLiteral("/ancien.dat"));
    EXPECT_FALSE(lu.aideFermee);
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/nouveau.dat"), false, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    const QByteArray ecrit = d.lire();
    for (const QByteArray& ligne : {QByteArray("; r\xE9glages \xE9"
                                               "crits \xE0 la main\n"),
                                    QByteArray("[Data]\nNom=/nouveau.dat\n"), QByteArray("[Aide]\nDemarrage=0\n"),
                                    QByteArray("[Autre]\nCl\xE9=\xE9t\xE9\n")})
        EXPECT_TRUE(ecrit.contains(ligne)) << ecrit.toHex(' ').toStdString();
    EXPECT_EQ(ecrit.count('\xE9'), 5);

    // A name the program cannot read as UTF-8 is shown with U+FFFD, and replaced whole
    // by the program's own at closing.
    d.ecrire("[Data]\nNom=/caf\xE9.dat\n");
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).nom, QStringLiteral("/caf\uFFFD.dat"));
}

TEST(FichierConfig, AFailedSaveLeavesTheOldFile)
{
    Dossier d;
    const QByteArray ancien = "[Data]\nNom=/ancien.dat\n";
    d.ecrire(ancien);
    AccesDefaillant acces;
    for (qint64 a : {0, 5, 30}) {
        acces.echecEcritureA = a;
        EXPECT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/nouveau.dat"), true, acces),
                  AccesFichiers::Ecriture::EcritureImpossible);
        EXPECT_EQ(d.lire(), ancien);
    }
}

// Files the fuzzer found: hand-edited or damaged lines that the INI library reads in
// its own way. Closing the program over them writes the two keys so that they read
// back, and the file does not grow from one close to the next.
TEST(FichierConfig, DamagedLinesNeitherHideTheKeysNorMakeTheFileGrow)
{
    const struct {
        const char* cas;
        QByteArray octets;
    } cas[] = {
        // A section line without its "]": the library took the next lines into the
        // section's name, and each save added a line.
        {"section left open", "Nom=sans section\n[Data\nNom\n=valeur\n[Aide]\nDemarrage=\n[Data]\n"
                              "Nom = /deux/fois.dat \n[d\n]Demaom=minuscules\n"},
        {"a lone [", "[Data]\nNom=/a.dat\n[\n]x=1\n"},
        // A closing comment holding lone CRs: copied to the end of the file, the
        // library then read "Nom=a;N" there as a key of the last section.
        {"CR inside the closing comment", "[Data]\nNom=/a.dat\n[Aide]\nDemarrage=0\n; fin\rNom=a;N\rmo=sa"},
        {"CR before a section", "; titre\r[Data]\rNom=/a.dat\r; fin"},
    };
    for (const auto& c : cas) {
        Dossier d;
        d.ecrire(c.octets);
        EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).etat, LectureConfig::Etat::Lu) << c.cas;
        QList<QByteArray> ecrits;
        for (int fermeture = 0; fermeture < 4; ++fermeture) {
            ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/home/moi/j.dat"), fermeture % 2 == 0,
                                          AccesFichiers::disque()),
                      AccesFichiers::Ecriture::Reussie);
            const LectureConfig lu = LireFichierConfig(d.ini, AccesFichiers::disque());
            EXPECT_EQ(lu.nom, QStringLiteral("/home/moi/j.dat")) << c.cas << "\n" << d.lire().toStdString();
            EXPECT_EQ(lu.aideFermee, fermeture % 2 == 0) << c.cas;
            ecrits.append(d.lire());
        }
        EXPECT_EQ(ecrits[3].size(), ecrits[1].size()) << c.cas << ": the file grows at every close";
    }
}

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

// A closing that changed no setting has nothing to write: the file is left as it is,
// and a file layer that could not write says nothing went wrong; a change is written.
TEST(FichierConfig, ASettingsFileThatAlreadySaysItAllIsLeftAsItIs)
{
    Dossier d;
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/x.dat"), true, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    const QByteArray ecrit = d.lire();
    AccesDefaillant acces;
    acces.echecEcritureA = 0;
    EXPECT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/x.dat"), true, acces), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), ecrit);
    EXPECT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/x.dat"), false, acces),
              AccesFichiers::Ecriture::EcritureImpossible);
    EXPECT_EQ(d.lire(), ecrit);
    acces.echecEcritureA = -1;
    EXPECT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/x.dat"), false, acces), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/x.dat\n\n\n[Aide]\nDemarrage=0\n"));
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

TEST(FichierConfig, ReadsThePatientAndTheGuidelineFromTheirOwnSections)
{
    const struct {
        QByteArray texte;
        ReglagesRapport rapport;
    } cas[] = {
        {"[Patient]\nNom=Jeanne Martin-Lefèvre\nNaissance=03/04/1950\n[Rapport]\nNorme=ESH2023\n",
         {QStringLiteral("Jeanne Martin-Lefèvre"), QStringLiteral("03/04/1950"), QStringLiteral("ESH2023")}},
        {"[patient]\r\nnom = M. Dupont ; dit Jo\r\nNAISSANCE=1/2/1960\r\n[rapport]\r\nnorme=quelconque\r\n",
         {QStringLiteral("M. Dupont ; dit Jo"), QStringLiteral("1/2/1960"), QStringLiteral("quelconque")}},
        {"[Patient]\nNom=\nNaissance=\n[Rapport]\nNorme=\n", {}},
        // The data file's key does not name the patient, nor the other way round.
        {"[Data]\nNom=/j.dat\n[Aide]\nDemarrage=0\n", {}},
        {"[Patient]\nNaissance=31/12/1999\n", {QString(), QStringLiteral("31/12/1999"), QString()}},
        {"[Patient]\nNom=Caf\xE9 Noir\n", {QStringLiteral("Caf\uFFFD Noir"), QString(), QString()}},
        {"[Patient]\nNom=Jean  \t Dupont  \n", {QStringLiteral("Jean Dupont"), QString(), QString()}},
    };
    for (const auto& c : cas) {
        Dossier d;
        d.ecrire(c.texte);
        const LectureConfig lu = LireFichierConfig(d.ini, AccesFichiers::disque());
        EXPECT_EQ(lu.etat, LectureConfig::Etat::Lu) << c.texte.toStdString();
        EXPECT_EQ(lu.rapport, c.rapport) << c.texte.toStdString() << " read as " << lu.rapport.nom.toStdString()
                                         << " | " << lu.rapport.naissance.toStdString() << " | "
                                         << lu.rapport.norme.toStdString();
        if (!c.texte.startsWith("[Data]")) {
            EXPECT_EQ(lu.nom, QString()) << c.texte.toStdString();
        }
    }
}

TEST(FichierConfig, WritesThePatientAndTheGuidelineAfterTheTwoKeys)
{
    Dossier d;
    const ReglagesRapport rapport{QStringLiteral("Jeanne Martin-Lefèvre"), QStringLiteral("03/04/1950"),
                                  QStringLiteral("ESC2024")};
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &rapport),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/j.dat\n\n\n[Aide]\nDemarrage=1\n\n\n"
                                   "[Patient]\nNom=Jeanne Martin-Lef\xC3\xA8vre\nNaissance=03/04/1950\n\n\n"
                                   "[Rapport]\nNorme=ESC2024\n"));
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).rapport, rapport);

    // Only the guideline: the patient's section is not written at all.
    const ReglagesRapport norme{QString(), QString(), QStringLiteral("ACCAHA2017")};
    Dossier seule;
    ASSERT_EQ(SauverFichierConfig(seule.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque(), &norme),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(seule.lire(),
              QByteArray("[Data]\nNom=/j.dat\n\n\n[Aide]\nDemarrage=0\n\n\n[Rapport]\nNorme=ACCAHA2017\n"));
}

// Empty values are keys left out: a file that never had them is written exactly as
// without them, and emptied values take their keys, and then their sections, away.
TEST(FichierConfig, EmptyValuesLeaveTheirKeysOut)
{
    const QByteArray sans = "; mes r\xE9glages\n[Data]\nNom=/j.dat\n\n[Aide]\nDemarrage=0\n[Autre]\nX=1\n";
    Dossier temoin;
    temoin.ecrire(sans);
    ASSERT_EQ(SauverFichierConfig(temoin.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    Dossier d;
    d.ecrire(sans);
    const ReglagesRapport vides;
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque(), &vides),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), temoin.lire());

    d.ecrire("[Data]\nNom=/j.dat\n[Patient]\nNom=Jo\nNaissance=01/01/1950\nTaille=172\n[Rapport]\nNorme=ESH2023\n"
             "[Aide]\nDemarrage=0\n");
    const ReglagesRapport sansNaissance{QStringLiteral("Jo"), QString(), QString()};
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), false, AccesFichiers::disque(), &sansNaissance),
              AccesFichiers::Ecriture::Reussie);
    const QByteArray texte = d.lire();
    EXPECT_TRUE(texte.contains("[Patient]\nNom=Jo\nTaille=172\n")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("Naissance")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("[Rapport]")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("Norme")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("[Aide]\nDemarrage=0\n")) << texte.toStdString();
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).rapport, sansNaissance);
}

// Values written as read keep their bytes: a hand-edited name in Latin-1 with two
// blanks inside, a guideline word the program does not know. Writing without the
// reports' keys leaves them alone too. (The INI library lays every key out as
// "cle=valeur", as it always has for the keys of other programs.)
TEST(FichierConfig, ReportKeysWrittenAsReadKeepTheirBytes)
{
    const QByteArray texte = "[Data]\nNom=/j.dat\n[Aide]\nDemarrage=1\n"
                             "[Patient]\nNom = Ren\xE9  Caf\xE9 \nNaissance=1/2/1950\n[Rapport]\nNorme=ESC2030\n";
    Dossier d;
    d.ecrire(texte);
    const LectureConfig lu = LireFichierConfig(d.ini, AccesFichiers::disque());
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &lu.rapport),
              AccesFichiers::Ecriture::Reussie);
    const QByteArray premier = d.lire();
    EXPECT_TRUE(premier.contains("[Patient]\nNom=Ren\xE9  Caf\xE9\nNaissance=1/2/1950\n"))
        << premier.toHex(' ').toStdString();
    EXPECT_TRUE(premier.contains("[Rapport]\nNorme=ESC2030\n")) << premier.toStdString();
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque()),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), premier);

    // A value that changes is written whole, in UTF-8.
    ReglagesRapport autre = lu.rapport;
    autre.nom = QStringLiteral("René Café");
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &autre),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_TRUE(d.lire().contains("[Patient]\nNom=Ren\xC3\xA9 Caf\xC3\xA9\nNaissance=1/2/1950\n"))
        << d.lire().toStdString();
}

// Names as people type them: signs the INI syntax uses, blanks at the ends, a line
// break pasted in. They read back as written, on one line and without end blanks.
TEST(FichierConfig, PatientNamesReadBackAsWritten)
{
    const struct {
        QString ecrit;
        QString relu;
    } cas[] = {
        {QStringLiteral("Dupont; Jean"), QStringLiteral("Dupont; Jean")},
        {QStringLiteral("; commentaire ?"), QStringLiteral("; commentaire ?")},
        {QStringLiteral("[Data]"), QStringLiteral("[Data]")},
        {QStringLiteral("a=b #c"), QStringLiteral("a=b #c")},
        {QStringLiteral("\"\"\"guillemets"), QStringLiteral("\"\"\"guillemets")},
        {QStringLiteral("  Zoé   Ødegård  "), QStringLiteral("Zoé Ødegård")},
        {QStringLiteral("Jean\nDupont\r\n"), QStringLiteral("Jean Dupont")},
    };
    for (const auto& c : cas) {
        Dossier d;
        const ReglagesRapport rapport{c.ecrit, QStringLiteral("02/03/1940"), QStringLiteral("ESH2023")};
        ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &rapport),
                  AccesFichiers::Ecriture::Reussie);
        const LectureConfig lu = LireFichierConfig(d.ini, AccesFichiers::disque());
        EXPECT_EQ(lu.rapport.nom, c.relu) << d.lire().toStdString();
        EXPECT_EQ(lu.rapport.naissance, QStringLiteral("02/03/1940")) << d.lire().toStdString();
        EXPECT_EQ(lu.rapport.norme, QStringLiteral("ESH2023")) << d.lire().toStdString();
        EXPECT_EQ(lu.nom, QStringLiteral("/j.dat")) << d.lire().toStdString();
        // Writing it again changes nothing.
        const QByteArray premier = d.lire();
        ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &rapport),
                  AccesFichiers::Ecriture::Reussie);
        EXPECT_EQ(d.lire(), premier);
    }
}

// A window's own section (the cuff read last): set, read back, emptied, beside the
// program's keys, which a later save keeps as they are; an unreadable file is left alone.
TEST(FichierConfig, AWindowsOwnSectionKeepsTheRestAndIsKeptByTheProgramsSave)
{
    Dossier d;
    const AccesFichiers& disque = AccesFichiers::disque();
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Tensiometre", "Nom"), QString());
    d.ecrire("[Data]\r\nNom=/j.dat\r\n; le journal\r\n[Aide]\r\nDemarrage=0\r\n");
    ASSERT_EQ(SauverValeursConfig(d.ini, disque, "Tensiometre",
                                  {{"Nom", QStringLiteral("BLEsmart_00000116")}, {"Adresse", QStringLiteral("A4:C1")}}),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Tensiometre", "Nom"), QStringLiteral("BLEsmart_00000116"));
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Tensiometre", "Adresse"), QStringLiteral("A4:C1"));
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Data", "Nom"), QStringLiteral("/j.dat"));
    EXPECT_TRUE(d.lire().contains("; le journal\n")) << d.lire().toStdString();

    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/k.dat"), true, disque), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Tensiometre", "Adresse"), QStringLiteral("A4:C1"));
    EXPECT_EQ(LireFichierConfig(d.ini, disque).nom, QStringLiteral("/k.dat"));

    ASSERT_EQ(SauverValeursConfig(d.ini, disque, "Tensiometre", {{"Adresse", QString()}}),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_FALSE(d.lire().contains("Adresse")) << d.lire().toStdString();
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Tensiometre", "Nom"), QStringLiteral("BLEsmart_00000116"));

    const QByteArray illisible("[Data]\0Nom=x", 12);
    d.ecrire(illisible);
    EXPECT_EQ(LireValeurConfig(d.ini, disque, "Data", "Nom"), QString());
    EXPECT_EQ(SauverValeursConfig(d.ini, disque, "Tensiometre", {{"Nom", QStringLiteral("x")}}),
              AccesFichiers::Ecriture::EcritureImpossible);
    EXPECT_EQ(d.lire(), illisible);
}

// The products set apart from the treatments: a key of section "Rapport" beside the
// guideline, read back as written; emptied, the key leaves the file.
TEST(FichierConfig, TheProductsSetApartGoBesideTheGuideline)
{
    Dossier d;
    ReglagesRapport rapport{QString(), QString(), QStringLiteral("ESH2023"),
                            QStringLiteral("Vitamine D3;Magn\u00E9sium \\; fer;Om\u00E9ga\\\\3")};
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &rapport),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(d.lire(), QByteArray("[Data]\nNom=/j.dat\n\n\n[Aide]\nDemarrage=1\n\n\n[Rapport]\nNorme=ESH2023\n"
                                   "HorsTension=Vitamine D3;Magn\xC3\xA9sium \\; fer;Om\xC3\xA9ga\\\\3\n"));
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).rapport, rapport);

    rapport.horsTension.clear();
    ASSERT_EQ(SauverFichierConfig(d.ini, QStringLiteral("/j.dat"), true, AccesFichiers::disque(), &rapport),
              AccesFichiers::Ecriture::Reussie);
    EXPECT_FALSE(d.lire().contains("HorsTension")) << d.lire().toStdString();
    EXPECT_EQ(LireFichierConfig(d.ini, AccesFichiers::disque()).rapport, rapport);
}

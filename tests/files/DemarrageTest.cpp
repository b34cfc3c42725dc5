/*
 * Startup tests for the data file. Each builds a Programme, writes the settings and data files it
 * needs, queues the dialog answers and calls demarrer. It then checks the main window's rows,
 * current row, file name, title and grid colour, and the dialogs recorded. The cases cover a file
 * named in the settings, declining a new file, starting a dated one, files of the wrong size, zero
 * padding and texts that are not UTF-8.
 */
#include "FichiersTestCommun.h"
#include "help/TWdAide.h"
#include "support/Impression.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace fichiers_test;

TEST(DemarrageFichiers, ReadsTheDataFileNamedInTheSettings)
{
    Programme p;
    p.env.ecrire(QStringLiteral("journal.dat"), OctetsData(Journal(3)));
    // The settings name the journal by its full path. Demarrage=1 under [Aide] is what the CkAide
    // check below expects.
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"),
                 ("[Data]\nNom=" + p.env.chemin(QStringLiteral("journal.dat")) + "\n[Aide]\nDemarrage=1\n").toUtf8());
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_TRUE(p.env.dialogues.questions.isEmpty());
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(3)));
    // The current row is the first free one: three readings give 4, and the PaY label shows the
    // same number.
    EXPECT_EQ(m->tableau().ligneCourante(), 4);
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("PaY"))->text(), QStringLiteral("4"));
    EXPECT_EQ(m->NomFichier(), p.env.chemin(QStringLiteral("journal.dat")));
    EXPECT_EQ(m->windowTitle(), Titre(QStringLiteral("journal.dat")));
    EXPECT_EQ(m->couleurGrille(), Creme);
    EXPECT_TRUE(p.fenetres->WdAide()->CkAide()->isChecked());
    EXPECT_FALSE(m->tableau().estModifie());
}

TEST(DemarrageFichiers, DecliningANewFileReadsTheDefaultFileWhenItExists)
{
    // Non and Ignorer both decline. The settings name a file that does not exist, so the question
    // is asked and the default SyDiCardo.dat is read instead.
    for (Reponse reponse : {Reponse::Non, Reponse::Ignorer}) {
        Programme p;
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(10)));
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Data]\nNom=/nulle/part/parti.dat\n");
        p.env.dialogues.reponses = {reponse};
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        EXPECT_EQ(p.env.dialogues.questions, QStringList{QuestionDemarrage});
        EXPECT_EQ(m->NomFichier(), p.env.chemin(QStringLiteral("SyDiCardo.dat")));
        EXPECT_EQ(m->windowTitle(), Titre(QStringLiteral("SyDiCardo.dat")));
        EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(10)));
        EXPECT_EQ(m->tableau().ligneCourante(), 11);
        EXPECT_EQ(m->couleurGrille(), Creme) << "the table is kept in a file";
        // Saving at once gives the same file back.
        m->MenuItem2Click();
        EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(10)));
    }
}

TEST(DemarrageFichiers, YesStartsADatedFileAndOffersToResetTheProducts)
{
    Programme p;
    // Oui to the new-file question, Non to the products question. The new name is built from the
    // environment's date and time: day, month and year, then hours, minutes and seconds.
    p.env.dialogues.reponses = {Reponse::Oui, Reponse::Non};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    const QString nom = QStringLiteral("SyDiCardo-05032024-070409.dat");
    EXPECT_EQ(p.env.dialogues.questions, (QStringList{QuestionDemarrage, QuestionProduits}));
    EXPECT_EQ(
        p.env.dialogues.informations,
        QStringList{QStringLiteral("Date   : 05/03/2024\t\nHeure : 07:04:09\t\n\t\nNouveau fichier de données : ") +
                    nom});
    // The new file is written at once at full size, 4000 records of 344 zero bytes (1376000), and
    // no default file is made.
    EXPECT_EQ(p.env.lire(nom), QByteArray(1376000, '\0'));
    EXPECT_EQ(m->NomFichier(), p.env.chemin(nom));
    EXPECT_EQ(m->windowTitle(), Titre(nom));
    EXPECT_EQ(m->couleurGrille(), Creme);
    EXPECT_FALSE(QFileInfo::exists(p.env.chemin(QStringLiteral("SyDiCardo.dat"))));
}

TEST(DemarrageFichiers, ADataFileThatCannotBeReadIsReportedAndLeftAlone)
{
    // Every size short of 1376000 bytes fails to read: empty, one byte, a million bytes and one
    // byte short. The table stays empty with row 1 current, and the file keeps its bytes.
    QByteArray bon = OctetsData(Journal(5));
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"vide", QByteArray()},
        {"un octet", QByteArray(1, '\x01')},
        {"un million", bon.left(1000000)},
        {"un octet de moins", bon.left(1375999)},
    };
    for (const auto& c : cas) {
        Programme p;
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), c.contenu);
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        EXPECT_EQ(p.env.dialogues.informations,
                  QStringList{QStringLiteral("Lecture du fichier \"SyDiCardo.dat\" impossible.")})
            << c.nom;
        EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(0))) << c.nom;
        EXPECT_EQ(m->tableau().ligneCourante(), 1);
        EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), c.contenu) << c.nom;
    }
    // A folder in the file's place.
    Programme p;
    // A folder with the data file's name fails in the same way, and no question at all is asked.
    QDir(p.env.repertoire()).mkdir(QStringLiteral("SyDiCardo.dat"));
    p.demarrer();
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("Lecture du fichier \"SyDiCardo.dat\" impossible.")});
    EXPECT_TRUE(p.env.dialogues.questions.isEmpty());
}

// Zeros beyond the table are empty records: nothing is lost when the next save leaves
// them out. (Anything else there makes a damaged journal.)
TEST(DemarrageFichiers, ALongerFileWhoseExtraBytesAreZerosReadsSilently)
{
    Programme p;
    // The 124000 zero bytes beyond the table's 1376000 read as empty records, with no message.
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(2)) + QByteArray(124000, '\0'));
    p.demarrer();
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(MemesLignes(p.fenetres->WdMain()->tableau().lignes(), Journal(2)));
}

TEST(DemarrageFichiers, TextsThatAreNotUtf8AreReplacedAndReported)
{
    Programme p;
    QByteArray octets(1376000, '\0');
    // The fixed seed gives the same bytes on each run. The buffer is filled as 1376000/4 words of
    // 32 bits. Random texts are invalid UTF-8, reported in one message whose count is left
    // unchecked.
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(octets.data()), 1376000 / 4);
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), octets);
    p.demarrer();
    ASSERT_EQ(p.env.dialogues.informations.size(), 1);
    EXPECT_TRUE(p.env.dialogues.informations[0].startsWith(QStringLiteral("Le fichier \"SyDiCardo.dat\" contient ")));
    EXPECT_TRUE(p.env.dialogues.informations[0].endsWith(
        QStringLiteral(" texte(s) mal codé(s) : leurs caractères illisibles sont remplacés par \"\uFFFD\".")));
    // Row 1 still holds replaced text, and the file on disk is not rewritten by the read.
    EXPECT_FALSE(p.fenetres->WdMain()->tableau().estLigneVide(1));
    EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), octets);
}

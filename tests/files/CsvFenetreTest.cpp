/*
 * Tests the main window's CSV export and import commands against a scripted environment. Each test
 * builds Demarre, which starts the program on a saved journal of five readings, then fires a menu
 * action by its object name. MenuItem3 exports to Sydicardo.csv in the program folder. MenuItem5
 * asks a question, opens a file dialog and imports what it reads. Answers and chosen file paths
 * are queued in the environment's dialogues before the action fires. The tests then check the
 * files on disk, the recorded dialog texts and the table's rows.
 */
#include "FichiersTestCommun.h"
#include "journal/core/FichierCsv.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

using namespace fichiers_test;

namespace {
// The tabs and line breaks are part of the text, and the comparison below is exact.
const QString MessageLu = QStringLiteral("    Lecture du fichier CSV terminé.\t\n\t\n"
                                         "    Les données ne seront sauvées que lorsque vous \t\n"
                                         "    aurez cliqué sur le bouton de sauvegarde.");
// Every import asks this before any file dialog is shown.
const QString QuestionCsv = QStringLiteral("Charger un fichier de données CSV ?");

// The default data file is written before demarrer, so the program starts on Journal(5) without
// asking a startup question.
struct Demarre {
    Programme p;
    // Fields initialise in declaration order, so p is built first and the window exists before
    // demarrer runs in the constructor body.
    TWdMain* m = p.fenetres->WdMain();
    Demarre()
    {
        p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(5)));
        p.demarrer();
    }
    // The action is looked up by object name and triggered, so each test goes through the same
    // slot as the menu.
    void declencher(const char* action) { m->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
};
} // namespace

TEST(ExportCsv, WritesSydicardoCsvInTheProgramFolderAndSaysSo)
{
    Demarre d;
    // The separator in this value forces quoting. Row 2 is Mesure(2), the 03/03/2024 line checked
    // below.
    d.m->tableau().setCellule(TableauMesures::ColProduit1, 2, QStringLiteral("a;b"));
    // A large earlier export is left in place. The equality check below then shows the file is
    // replaced rather than appended to.
    d.p.env.ecrire(QStringLiteral("Sydicardo.csv"), QByteArray(100000, 'x'));
    d.declencher("MenuItem3");
    EXPECT_EQ(d.p.env.dialogues.informations,
              QStringList{QStringLiteral("          Sauvegarde en format CSV terminé.")});
    const QByteArray csv = d.p.env.lire(QStringLiteral("Sydicardo.csv"));
    EXPECT_EQ(csv, ExporterCsv(d.m->tableau().lignes())) << "replaced, not appended";
    // Each field, the last one included, is followed by a semicolon and each row ends with CRLF.
    // Only Produit 1 of the products is written. Row 1 is Mesure(1): day 1%28+1 = 2, maxima 121,
    // minima 71, pulsation 61.
    EXPECT_TRUE(csv.startsWith("Date;Heure;Maxima;Minima;Pulsation;Produit 1;\r\n02/03/2024;07:04:09;121;71;61;"
                               "Kard\xC3\xA9gic;\r\n"));
    // The field holding a semicolon is wrapped in double quotes.
    EXPECT_TRUE(csv.contains("\r\n03/03/2024;07:04:09;122;72;62;\"a;b\";\r\n"));
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(5))) << "the data file is not touched";
}

TEST(ExportCsv, FailuresAreReportedAndTheOldExportStays)
{
    {
        Demarre d;
        // A folder with the export's name makes the open fail. The message names that folder's
        // full path.
        QDir(d.p.env.repertoire()).mkdir(QStringLiteral("Sydicardo.csv"));
        d.declencher("MenuItem3");
        EXPECT_EQ(d.p.env.dialogues.informations,
                  QStringList{QStringLiteral("          Ouverture du fichier Sydicardo.csv impossible : un dossier "
                                             "porte son nom (") +
                              d.p.env.chemin(QStringLiteral("Sydicardo.csv")) + QStringLiteral(").")});
    }
    Demarre d;
    d.p.env.ecrire(QStringLiteral("Sydicardo.csv"), "ancien");
    AccesDefaillant& acces = d.p.env.acces;
    // With echecEcritureA set, the export's write fails, and the check below shows the earlier
    // "ancien" export survives unchanged.
    acces.echecEcritureA = 20000;
    d.declencher("MenuItem3");
    EXPECT_EQ(d.p.env.dialogues.informations,
              QStringList{QStringLiteral("          Sauvegarde du fichier Sydicardo.csv impossible.")});
    EXPECT_EQ(d.p.env.lire(QStringLiteral("Sydicardo.csv")), QByteArray("ancien"));
}

TEST(ImportCsv, AskedFirstAndTheDialogStartsInTheProgramFolder)
{
    Demarre d;
    // Non and Ignorer both end the command at the question. Only the third trigger, answered Oui,
    // reaches the file dialog, which returns an empty path. No message is shown and the table
    // stays unmodified.
    d.p.env.dialogues.reponses = {Reponse::Non, Reponse::Ignorer, Reponse::Oui};
    d.p.env.dialogues.fichiers = {QString()};
    for (int i = 0; i < 3; ++i)
        d.declencher("MenuItem5");
    EXPECT_EQ(d.p.env.dialogues.questions, (QStringList{QuestionCsv, QuestionCsv, QuestionCsv}));
    // A single file request proves the two declined answers never opened a dialog.
    ASSERT_EQ(d.p.env.dialogues.demandesFichier.size(), 1);
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].dossier, d.p.env.repertoire());
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].nom, QStringLiteral("*.csv"));
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].filtre, FiltreCsv);
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(5)));
    EXPECT_FALSE(d.m->tableau().estModifie());
}

TEST(ImportCsv, WritesTheLinesOverTheTableAndLeavesTheRestAlone)
{
    Demarre d;
    // The current row is set to 3 so the check below can show that an import does not move it.
    d.m->tableau().setLigneCourante(3);
    // The header line is skipped and the blank line still counts as a row, so row index 1 keeps
    // its Journal value. "abc" is taken as text and a trailing separator adds no field. Only the
    // first five columns of the rows read are overwritten.
    d.p.env.ecrire(QStringLiteral("tableur.csv"), "Date;Heure;Maxi;Mini;Pouls\r\n"
                                                  "01/01/2025;08:00:00;140;90;75\r\n"
                                                  "\r\n"
                                                  "02/01/2025;08:30:00;abc;85;70;\r\n");
    d.p.env.dialogues.reponses = {Reponse::Oui};
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("tableur.csv"))};
    d.declencher("MenuItem5");
    EXPECT_EQ(d.p.env.dialogues.informations, QStringList{MessageLu});
    std::vector<Ligne> attendu = Journal(5);
    for (auto [r, textes] : {std::pair{0, QStringList{"01/01/2025", "08:00:00", "140", "90", "75"}},
                             std::pair{2, QStringList{"02/01/2025", "08:30:00", "abc", "85", "70"}}})
        for (int c = 0; c < 5; ++c)
            attendu[static_cast<size_t>(r)][static_cast<size_t>(c)] = textes[c];
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), attendu));
    EXPECT_EQ(d.m->tableau().ligneCourante(), 3);
    EXPECT_EQ(d.m->windowTitle(), Titre(QStringLiteral("SyDiCardo.dat")));
    // The data file is not written; the imported rows wait for a save.
    EXPECT_TRUE(d.m->tableau().estModifie()) << "an import is an unsaved change";
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(5)));
}

TEST(ImportCsv, ExportThenImportPutsEveryRowBack)
{
    Demarre d;
    // Quotes and a separator in one value check that quoting and unquoting survive the round trip.
    d.m->tableau().setCellule(TableauMesures::ColProduit1, 1, QStringLiteral("dit \"oui\"; non"));
    // The last row of the table, to check that the export reaches the table's end.
    d.m->tableau().setCellule(TableauMesures::ColDate, 4000, QStringLiteral("31/12/2030"));
    const std::vector<Ligne> avant = d.m->tableau().lignes();
    d.declencher("MenuItem3");
    // The table is emptied first, so every row seen afterwards came back from the file.
    d.m->tableau().remplacerTout(Journal(0));
    d.p.env.dialogues.reponses = {Reponse::Oui};
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("Sydicardo.csv"))};
    d.declencher("MenuItem5");
    std::vector<Ligne> attendu = avant;
    for (Ligne& l : attendu)
        std::fill(l.begin() + 6, l.end(), QString()); // products 2 to 10 are not exported
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), attendu));
}

TEST(ImportCsv, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    Demarre d;
    QDir(d.p.env.repertoire()).mkdir(QStringLiteral("dossier.csv"));
    d.p.env.ecrire(QStringLiteral("coupe.csv"), QByteArray(200000, ';'));
    AccesDefaillant& acces = d.p.env.acces;
    // With echecLectureA at 100000, reading the 200000-byte coupe.csv fails. A folder and a
    // missing file fail in their own way. All three give the same message naming the file, and the
    // table keeps Journal(5).
    acces.echecLectureA = 100000;
    for (const QString& nom :
         {QStringLiteral("dossier.csv"), QStringLiteral("absent.csv"), QStringLiteral("coupe.csv")}) {
        // Cleared on each pass, so each check sees only the message for that file.
        d.p.env.dialogues.informations.clear();
        d.p.env.dialogues.reponses = {Reponse::Oui};
        d.p.env.dialogues.fichiers = {d.p.env.chemin(nom)};
        d.declencher("MenuItem5");
        EXPECT_EQ(d.p.env.dialogues.informations,
                  QStringList{QStringLiteral("Lecture du fichier \"") + nom + QStringLiteral("\" impossible.")});
        EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(5))) << nom.toStdString();
    }
}

// "Lecture du fichier CSV terminé." was shown for a file whose unclosed quote had
// swallowed every line after it.
TEST(ImportCsv, AQuoteThatNeverClosesIsReportedWithItsLineAndChangesNothing)
{
    Demarre d;
    d.p.env.ecrire(QStringLiteral("ouvert.csv"),
                   "T\r\n01/02/2024;08:00:00;141;91;70;\r\n02/02/2024;\"08:00;141;91;70;\r\n"
                   "03/02/2024;08:00:00;142;92;71;\r\n");
    d.p.env.dialogues.reponses = {Reponse::Oui};
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("ouvert.csv"))};
    d.declencher("MenuItem5");
    EXPECT_EQ(
        d.p.env.dialogues.informations,
        QStringList{QStringLiteral("Lecture du fichier \"ouvert.csv\" impossible : le guillemet ouvert à la ligne 3 "
                                   "n'est jamais fermé.")});
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(5)));
}

TEST(ImportCsv, TextsThatAreNotUtf8AreReportedAfterTheImport)
{
    Demarre d;
    // A lone 0xE9 byte is not valid UTF-8. The import still completes, and the byte is read as
    // U+FFFD. A second message, after the success one, counts one such text.
    d.p.env.ecrire(QStringLiteral("ansi.csv"), "T\r\nKard\xE9gic;\r\n");
    d.p.env.dialogues.reponses = {Reponse::Oui};
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("ansi.csv"))};
    d.declencher("MenuItem5");
    EXPECT_EQ(d.p.env.dialogues.informations,
              (QStringList{MessageLu, QStringLiteral("Le fichier \"ansi.csv\" contient 1 texte(s) mal codé(s) : leurs "
                                                     "caractères illisibles sont remplacés par \"\uFFFD\".")}));
    EXPECT_EQ(d.m->tableau().cellule(1, 1), QStringLiteral("Kard\uFFFDgic"));
}

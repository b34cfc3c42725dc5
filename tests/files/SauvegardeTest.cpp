/*
 * Tests saving, reading and starting new data files through the main window, driven by scripted
 * dialogues and a failing-access hook. Most tests begin from Demarre, a program started without a
 * data file whose start-up questions are already cleared, so only the questions raised by the
 * test's own action are checked. Each test lists its answers in the order its questions come. The
 * save tests check the bytes on disk, the grid colour, the modified flag and the messages. The
 * read tests check that a failed read leaves both the table and the current file name alone. The
 * last tests run closing, reading and starting a new file against every answer to the
 * unsaved-readings question.
 */
#include "FichiersTestCommun.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace fichiers_test;

namespace {
// Started without a data file, the user having declined a new one.
struct Demarre {
    // p must stay declared before m: members are initialised in declaration order, and m is taken
    // before the constructor body calls demarrer, so it relies on p.fenetres existing as soon as p
    // is built.
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    Demarre()
    {
        p.demarrer();
        // Clears the questions asked at start so that each test's checks on questions see only its
        // own.
        p.env.dialogues.questions.clear();
    }
    // Rows are numbered from 1, and row r gets Mesure(r), so remplir(3) leaves a table whose saved
    // bytes equal OctetsData(Journal(3)).
    void remplir(int n)
    {
        for (int r = 1; r <= n; ++r)
            m->tableau().setLigne(r, Mesure(r));
    }
    // Looks the action up by object name and triggers it as the menu would: "MenuItem4" reads a
    // file and "MenuItem11" starts a new one.
    void declencher(const char* action) { m->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
};
} // namespace

TEST(Sauvegarde, TheButtonWritesTheTableFlashesTheGridAndMakesMaximaActive)
{
    Demarre d;
    d.remplir(3);
    d.m->setChampActif(3);
    // The table holds unsaved readings, so the grid is light red before the click.
    ASSERT_EQ(d.m->couleurGrille(), RougeClair);
    QTest::mouseClick(d.m->findChild<QToolButton*>(QStringLiteral("SpSauve")), Qt::LeftButton);
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(3)));
    // Just after the click the grid still shows light red, which is the flash, even though the
    // file now holds the table.
    EXPECT_EQ(d.m->couleurGrille(), RougeClair);
    EXPECT_TRUE(AttendreCouleur(d.m, Creme)) << "cream again after the flash, though it was light red before";
    // Saving with the button moves the active field from 3 back to 1.
    EXPECT_EQ(d.m->ChampActif(), 1);
    EXPECT_FALSE(d.m->tableau().estModifie());
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
}

TEST(Sauvegarde, TheMenuItemWritesWithoutFlashing)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(1)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    ASSERT_EQ(m->couleurGrille(), Creme);
    m->tableau().setLigne(2, Mesure(2));
    // MenuItem2 is the menu's save, which MenuItem2Click also runs.
    m->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(2)));
    EXPECT_EQ(m->couleurGrille(), Creme) << "the button's flash would show light red at once";
    EXPECT_FALSE(m->tableau().estModifie());
    // Two saves in a row give identical files.
    m->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
    EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(2)));
}

TEST(Sauvegarde, AFailedSaveSaysSoAndLeavesThePreviousFileByteForByte)
{
    Demarre d;
    const QByteArray ancien = OctetsData(Journal(7));
    d.p.env.ecrire(QStringLiteral("SyDiCardo.dat"), ancien);
    d.remplir(2);
    // The file appeared after start: each save asks before replacing it.
    d.p.env.dialogues.reponses = QList<Reponse>(10, Reponse::Oui);
    // The file appeared after start, so each save first asks to replace it: ten Oui cover the five
    // failing saves of the loop and the button save after it.
    AccesDefaillant& acces = d.p.env.acces;
    const QString message = QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible.");
    // Offsets where the write fails: the first byte, the second, two bytes inside the file and
    // 1375999, the last byte of the 1376000 bytes a data file holds.
    for (qint64 a : {qint64(0), qint64(1), qint64(344), qint64(700000), qint64(1375999)}) {
        acces.echecEcritureA = a;
        d.p.env.dialogues.informations.clear();
        // Whatever the byte at which writing fails, the save reports false, the previous file is
        // unchanged and the table stays modified.
        EXPECT_FALSE(d.m->SauverFichier(d.m->NomFichier()));
        EXPECT_EQ(d.p.env.dialogues.informations, QStringList{message}) << a;
        EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), ancien) << a;
        EXPECT_TRUE(d.m->tableau().estModifie());
    }
    // -1 turns off the failure by offset; echecValidation makes the save fail another way, after
    // the write itself.
    acces.echecEcritureA = -1;
    acces.echecValidation = true;
    d.p.env.dialogues.informations.clear();
    QTest::mouseClick(d.m->findChild<QToolButton*>(QStringLiteral("SpSauve")), Qt::LeftButton);
    EXPECT_EQ(d.p.env.dialogues.informations, QStringList{message});
    EXPECT_EQ(d.m->couleurGrille(), RougeClair) << "the button still flashes";
    // Then the grid stays light red: the file does not hold the table.
    QTest::qWait(250);
    EXPECT_EQ(d.m->couleurGrille(), RougeClair);
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), ancien);
    // The hidden files are listed too, so only the data file itself may carry its name: no
    // leftover file that contains "SyDiCardo.dat" is allowed.
    EXPECT_EQ(QDir(d.p.env.repertoire()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("SyDiCardo.dat")),
              QStringList{QStringLiteral("SyDiCardo.dat")});
}

// A path under a regular file and a folder at the file's name get a message with the reason;
// /proc, where creation fails for another reason, gets the plain message.
TEST(Sauvegarde, PlacesWhereTheFileCannotBeCreated)
{
    Demarre d;
    d.p.env.ecrire(QStringLiteral("simple.txt"), "x");
    QDir(d.p.env.repertoire()).mkdir(QStringLiteral("dossier.dat"));
    const struct {
        QString chemin;
        QString message;
    } cas[] = {
        {d.p.env.chemin(QStringLiteral("simple.txt/j.dat")),
         QStringLiteral("Sauvegarde du fichier j.dat impossible : le chemin ") +
             d.p.env.chemin(QStringLiteral("simple.txt")) + QStringLiteral(" n'est pas un dossier.")},
        {d.p.env.chemin(QStringLiteral("dossier.dat")),
         QStringLiteral("Sauvegarde du fichier dossier.dat impossible : un dossier porte son nom (") +
             d.p.env.chemin(QStringLiteral("dossier.dat")) + QStringLiteral(").")},
        {QStringLiteral("/proc/j.dat"), QStringLiteral("Sauvegarde du fichier j.dat impossible.")},
    };
    for (const auto& c : cas) {
        d.p.env.dialogues.informations.clear();
        EXPECT_FALSE(d.m->SauverFichier(c.chemin));
        EXPECT_EQ(d.p.env.dialogues.informations, QStringList{c.message});
    }
}

TEST(LectureMenu, OpensTheDialogInTheProgramFolderAndIgnoresAnythingButDat)
{
    Demarre d;
    d.remplir(2);
    d.p.env.ecrire(QStringLiteral("journal.txt"), OctetsData(Journal(9)));
    // The first request returns an empty name, as a cancelled dialog does; the second returns a
    // .txt file, which is ignored.
    d.p.env.dialogues.fichiers = {QString(), d.p.env.chemin(QStringLiteral("journal.txt"))};
    d.declencher("MenuItem4");
    d.declencher("MenuItem4");
    ASSERT_EQ(d.p.env.dialogues.demandesFichier.size(), 2);
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].dossier, d.p.env.repertoire());
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].nom, QStringLiteral("*.dat"));
    EXPECT_EQ(d.p.env.dialogues.demandesFichier[0].filtre, FiltreData);
    // Neither choice leads to reading, so the unsaved-readings question is not asked, even though
    // the table holds two unsaved rows.
    EXPECT_TRUE(d.p.env.dialogues.questions.isEmpty());
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(2)));
    EXPECT_EQ(d.m->NomFichier(), d.p.env.chemin(QStringLiteral("SyDiCardo.dat")));
}

TEST(LectureMenu, ReadsTheChosenFileWhateverTheCaseOfItsExtension)
{
    Demarre d;
    d.p.env.ecrire(QStringLiteral("journal.DAT"), OctetsData(Journal(12)));
    d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("journal.DAT"))};
    d.declencher("MenuItem4");
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(12)));
    // Reading 12 rows makes row 13, the first free one, current, and the label PaY shows it.
    EXPECT_EQ(d.m->tableau().ligneCourante(), 13);
    EXPECT_EQ(d.m->findChild<QLabel*>(QStringLiteral("PaY"))->text(), QStringLiteral("13"));
    EXPECT_EQ(d.m->NomFichier(), d.p.env.chemin(QStringLiteral("journal.DAT")));
    EXPECT_EQ(d.m->windowTitle(), Titre(QStringLiteral("journal.DAT")));
    EXPECT_EQ(d.m->couleurGrille(), Creme);
    EXPECT_FALSE(d.m->tableau().estModifie());
}

TEST(LectureMenu, AFileThatCannotBeReadLeavesTheTableAndTheCurrentFile)
{
    Demarre d;
    d.remplir(4);
    // Saves first, so choosing a file asks no unsaved-readings question before the failed read.
    d.m->MenuItem2Click();
    d.m->tableau().setLigneCourante(3);
    // The file holds 1375999 bytes, one short of a full data file, so it is rejected rather than
    // read in part.
    d.p.env.ecrire(QStringLiteral("court.dat"), OctetsData(Journal(9)).left(1375999));
    QDir(d.p.env.repertoire()).mkdir(QStringLiteral("dossier.dat"));
    const QString choix[] = {QStringLiteral("court.dat"), QStringLiteral("dossier.dat"), QStringLiteral("absent.dat")};
    for (const QString& nom : choix) {
        d.p.env.dialogues.informations.clear();
        d.p.env.dialogues.fichiers = {d.p.env.chemin(nom)};
        d.declencher("MenuItem4");
        EXPECT_EQ(d.p.env.dialogues.informations,
                  QStringList{QStringLiteral("Lecture du fichier \"") + nom + QStringLiteral("\" impossible.")});
        EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(4))) << nom.toStdString();
        EXPECT_EQ(d.m->tableau().ligneCourante(), 3);
        EXPECT_EQ(d.m->NomFichier(), d.p.env.chemin(QStringLiteral("SyDiCardo.dat")));
        EXPECT_EQ(d.m->windowTitle(), Titre(QStringLiteral("SyDiCardo.dat")));
    }
}

TEST(LectureMenu, SaveThenReadRestoresTheTable)
{
    Demarre d;
    d.remplir(3);
    // A 35-character product is written into row 2; after the save and the read, attendu shows it
    // comes back cut to its first 30 characters.
    d.m->tableau().setCellule(TableauMesures::ColProduit1 + 9, 2,
                              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789"));
    d.m->MenuItem2Click();
    // Row 1 is cleared, so only the read can bring it back; the Non at 656 declines saving this
    // change before reading.
    d.m->tableau().setLigne(1, Ligne{});
    d.p.env.dialogues.fichiers = {d.m->NomFichier()};
    d.p.env.dialogues.reponses = {Reponse::Non};
    d.declencher("MenuItem4");
    std::vector<Ligne> attendu = Journal(3);
    attendu[1][14] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), attendu));
    // Three rows are read back, so row 4 becomes current.
    EXPECT_EQ(d.m->tableau().ligneCourante(), 4);
}

TEST(NouveauFichierMenu, NoChangesNothing)
{
    Demarre d;
    d.remplir(2);
    d.p.env.dialogues.reponses = {Reponse::Non};
    d.declencher("MenuItem11");
    EXPECT_EQ(d.p.env.dialogues.questions, QStringList{QuestionNouveau});
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(2)));
    EXPECT_EQ(d.m->NomFichier(), d.p.env.chemin(QStringLiteral("SyDiCardo.dat")));
    EXPECT_TRUE(d.p.env.dialogues.informations.isEmpty());
}

TEST(NouveauFichierMenu, YesEmptiesTheTableAndStartsADatedFile)
{
    Demarre d;
    d.remplir(2);
    // Saved beforehand, so no unsaved-readings question comes between QuestionNouveau and
    // QuestionProduits, which are answered Oui and then Non.
    d.m->MenuItem2Click();
    d.m->tableau().setLigneCourante(40);
    d.p.env.horloge.regler(QDateTime(QDate(2025, 3, 3), QTime(9, 7, 5)));
    d.p.env.dialogues.reponses = {Reponse::Oui, Reponse::Non};
    d.declencher("MenuItem11");
    // The name comes from the clock set at 682: the date in the form day, month, year (03032025),
    // then the time in hours, minutes and seconds (090705).
    const QString nom = QStringLiteral("SyDiCardo-03032025-090705.dat");
    EXPECT_EQ(d.p.env.dialogues.questions, (QStringList{QuestionNouveau, QuestionProduits}));
    EXPECT_EQ(
        d.p.env.dialogues.informations,
        QStringList{QStringLiteral("Date   : 03/03/2025\t\nHeure : 09:07:05\t\n\t\nNouveau fichier de données : ") +
                    nom});
    EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(0)));
    EXPECT_EQ(d.m->tableau().ligneCourante(), 1);
    EXPECT_EQ(d.m->NomFichier(), d.p.env.chemin(nom));
    EXPECT_EQ(d.m->windowTitle(), Titre(nom));
    EXPECT_EQ(d.m->couleurGrille(), Creme);
    // A new file is created as a full data file of 1376000 zero bytes.
    EXPECT_EQ(d.p.env.lire(nom), QByteArray(1376000, '\0'));
    EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(2))) << "the previous file stays";
}

TEST(NouveauFichierMenu, ANewFileThatCannotBeCreatedNeverLetsTheEmptyTableReplaceThePreviousJournal)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.dat"), OctetsData(Journal(2)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    AccesDefaillant& acces = p.env.acces;
    acces.echecValidation = true;
    p.env.dialogues.reponses = {Reponse::Oui, Reponse::Non};
    m->findChild<QAction*>(QStringLiteral("MenuItem11"))->trigger();
    // Named from the clock the environment starts with, since this test does not set it.
    const QString nom = QStringLiteral("SyDiCardo-05032024-070409.dat");
    // The first message is the new-file notice with date and time; the second is the failure to
    // create the file.
    ASSERT_EQ(p.env.dialogues.informations.size(), 2);
    EXPECT_EQ(p.env.dialogues.informations[1],
              QStringLiteral("Sauvegarde du fichier ") + nom + QStringLiteral(" impossible."));
    EXPECT_EQ(p.env.dialogues.questions, (QStringList{QuestionNouveau, QuestionProduits}))
        << "the products question is asked all the same";
    EXPECT_EQ(m->NomFichier(), p.env.chemin(nom));
    EXPECT_EQ(m->windowTitle(), Titre(nom));
    EXPECT_EQ(m->couleurGrille(), RougeClair) << "the table is kept in no file";

    // A reading saved later goes to the new name, never over the previous journal.
    acces = AccesDefaillant();
    // The failing access is reset above, so this save succeeds, and it writes to the new name the
    // window took, leaving the previous journal untouched.
    m->tableau().setLigne(1, Mesure(1));
    m->MenuItem2Click();
    EXPECT_EQ(p.env.lire(QStringLiteral("SyDiCardo.dat")), OctetsData(Journal(2)));
    EXPECT_EQ(p.env.lire(nom), OctetsData(Journal(1)));
}

// Unsaved readings before closing, reading another file or starting a new one.
namespace {
// The three ways of discarding the table; Issue says whether the action went through or the window
// kept the table.
enum class Action { Fermer, Lire, Nouveau };
enum class Issue { Continue, Reste };

struct CasNonSauve {
    Action action;
    Reponse reponse;
    bool sauvegardeEchoue;
    Issue issue;
};

const char* NomAction(Action a) { return a == Action::Fermer ? "fermer" : a == Action::Lire ? "lire" : "nouveau"; }

// Runs the action on a table with unsaved readings; says whether the action went on.
bool Executer(Demarre& d, Action action, QList<Reponse> reponses)
{
    // Each action reports success in its own way: the window hid, the current name became
    // autre.dat, or it became the dated new name.
    switch (action) {
    case Action::Fermer:
        d.p.env.dialogues.reponses = reponses;
        d.m->close();
        return !d.m->isVisible();
    case Action::Lire:
        d.p.env.ecrire(QStringLiteral("autre.dat"), OctetsData(Journal(20)));
        d.p.env.dialogues.fichiers = {d.p.env.chemin(QStringLiteral("autre.dat"))};
        d.p.env.dialogues.reponses = reponses;
        d.declencher("MenuItem4");
        return d.m->NomFichier() == d.p.env.chemin(QStringLiteral("autre.dat"));
    case Action::Nouveau:
        // Oui answers QuestionNouveau, which comes before the unsaved-readings question; the
        // appended Non answers QuestionProduits, which comes last.
        reponses.prepend(Reponse::Oui);
        reponses.append(Reponse::Non);
        d.p.env.dialogues.reponses = reponses;
        d.declencher("MenuItem11");
        return d.m->NomFichier() == d.p.env.chemin(QStringLiteral("SyDiCardo-05032024-070409.dat"));
    }
    // Reached only with a value outside the three enumerators.
    return false;
}
} // namespace

TEST(NonSauvegarde, AskedBeforeTheTableIsDiscarded)
{
    // Annuler keeps the table, and so does Oui when its save fails; Non discards the table without
    // saving.
    const CasNonSauve cas[] = {
        {Action::Fermer, Reponse::Oui, false, Issue::Continue},
        {Action::Fermer, Reponse::Oui, true, Issue::Reste},
        {Action::Fermer, Reponse::Non, false, Issue::Continue},
        {Action::Fermer, Reponse::Annuler, false, Issue::Reste},
        {Action::Lire, Reponse::Oui, false, Issue::Continue},
        {Action::Lire, Reponse::Oui, true, Issue::Reste},
        {Action::Lire, Reponse::Non, false, Issue::Continue},
        {Action::Lire, Reponse::Annuler, false, Issue::Reste},
        {Action::Nouveau, Reponse::Oui, false, Issue::Continue},
        {Action::Nouveau, Reponse::Oui, true, Issue::Reste},
        {Action::Nouveau, Reponse::Non, false, Issue::Continue},
        {Action::Nouveau, Reponse::Annuler, false, Issue::Reste},
    };
    for (const CasNonSauve& c : cas) {
        // The answer goes into the trace as its integer value.
        const std::string nom = std::string(NomAction(c.action)) + " " + std::to_string(static_cast<int>(c.reponse)) +
                                (c.sauvegardeEchoue ? " echec" : "");
        Demarre d;
        const QByteArray ancien = OctetsData(Journal(1));
        d.p.env.ecrire(QStringLiteral("SyDiCardo.dat"), ancien);
        d.remplir(3);
        AccesDefaillant& acces = d.p.env.acces;
        acces.echecValidation = c.sauvegardeEchoue;
        // The file appeared after start: replacing it is asked about, and accepted.
        QList<Reponse> reponses{c.reponse};
        // After a yes to saving, the file that appeared after start is replaced only after a
        // second question, which is also answered Oui.
        if (c.reponse == Reponse::Oui)
            reponses << Reponse::Oui;
        const bool continue_ = Executer(d, c.action, reponses);
        EXPECT_TRUE(d.p.env.dialogues.questions.contains(QuestionNonSauvegarde)) << nom;
        EXPECT_EQ(continue_, c.issue == Issue::Continue) << nom;
        // The file holds the three rows only when the user said yes and the save succeeded; in
        // every other case the one-row file written before remains byte for byte.
        const bool sauve = c.reponse == Reponse::Oui && !c.sauvegardeEchoue;
        EXPECT_EQ(d.p.env.lire(QStringLiteral("SyDiCardo.dat")), sauve ? OctetsData(Journal(3)) : ancien) << nom;
        if (c.issue == Issue::Reste) {
            EXPECT_TRUE(MemesLignes(d.m->tableau().lignes(), Journal(3))) << nom;
        }
    }
}

TEST(NonSauvegarde, NotAskedWhenEverythingIsSaved)
{
    for (Action action : {Action::Fermer, Action::Lire, Action::Nouveau}) {
        Demarre d;
        d.remplir(3);
        d.m->MenuItem2Click();
        // No answers are given for the unsaved-readings question, since it must not be asked;
        // Executer still supplies the new-file answers for Nouveau.
        EXPECT_TRUE(Executer(d, action, {})) << NomAction(action);
        EXPECT_FALSE(d.p.env.dialogues.questions.contains(QuestionNonSauvegarde)) << NomAction(action);
    }
}

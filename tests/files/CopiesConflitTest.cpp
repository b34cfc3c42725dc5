// A journal kept in a synchronised folder: the conflict copies a sync tool leaves
// beside it are offered through the import preview, then put away among the backups,
// never lost and never offered twice; a journal changed on disk can be merged with
// the readings typed here.
#include "FichiersTestCommun.h"
#include "app/DialoguesQt.h"
#include "support/GardeModale.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace fichiers_test;

namespace {
const QString Dat = QStringLiteral("SyDiCardo.dat");
const QString Copie = QStringLiteral("SyDiCardo.sync-conflict-20240305-081500-ABCDEF7.dat");
const QString Rangee = QStringLiteral("sauvegardes/") + Copie;

// The journal holds readings 1 to 3; the other machine added 4 and 5, and one at the
// moment of reading 1 with other values.
struct JournalEnConflit {
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    Ligne memeMoment = Mesure(29);
    int apercus = 0;

    JournalEnConflit()
    {
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Aide]\nDemarrage=1\n");
        p.env.ecrire(Dat, OctetsData(Journal(3)));
        std::vector<Ligne> autre = Journal(5);
        autre[5] = memeMoment;
        p.env.ecrire(Copie, OctetsData(autre));
    }
    QByteArray octetsCopie() const
    {
        std::vector<Ligne> autre = Journal(5);
        autre[5] = memeMoment;
        return OctetsData(autre);
    }
    // Answers the preview with its "Importer" button, or closes it.
    void apercu(bool importer)
    {
        p.env.dialogues.surFenetreModale = [this, importer](QWidget* fenetre) {
            if (fenetre->objectName() != QStringLiteral("WdImport"))
                return;
            ++apercus;
            auto* dialogue = qobject_cast<QDialog*>(fenetre);
            if (importer)
                fenetre->findChild<QPushButton*>(QStringLiteral("BtImporter"))->click();
            else
                dialogue->reject();
        };
    }
};
} // namespace

TEST(CopiesConflit, OfferedAtStartMergedThroughThePreviewThenPutAway)
{
    JournalEnConflit j;
    j.apercu(true);
    j.p.env.dialogues.reponses = {Reponse::Oui};
    j.p.demarrer();
    ASSERT_EQ(j.p.env.dialogues.questions.size(), 1);
    const QString question = j.p.env.dialogues.questions.first();
    EXPECT_TRUE(question.contains(Copie)) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("Syncthing")));
    EXPECT_TRUE(question.contains(QStringLiteral("3 mesures que le journal n'a pas"))) << question.toStdString();
    EXPECT_EQ(j.apercus, 1);

    // Readings 1 to 3 as they were, then the copy's new ones in date order: the one
    // at reading 1's moment comes first (2 March), beside reading 1, both kept.
    std::vector<Ligne> attendu = Journal(3);
    attendu[3] = j.memeMoment;
    attendu[4] = Mesure(4);
    attendu[5] = Mesure(5);
    EXPECT_EQ(j.m->tableau().lignes(), attendu);
    EXPECT_EQ(j.m->couleurGrille(), RougeClair) << "unsaved";
    EXPECT_TRUE(QFileInfo::exists(j.p.env.chemin(Copie))) << "put away only once its readings are saved";

    // Saved, the journal holds every reading of both sides, the copy is put away and
    // nothing is offered again.
    j.m->MenuItem2Click();
    EXPECT_EQ(j.p.env.lire(Dat), OctetsData(attendu));
    EXPECT_FALSE(QFileInfo::exists(j.p.env.chemin(Copie)));
    EXPECT_EQ(j.p.env.lire(Rangee), j.octetsCopie());
    j.p.env.dialogues.questions.clear();
    QTest::qWait(50);
    EXPECT_TRUE(j.p.env.dialogues.questions.isEmpty());
}

namespace {
// Starts the program again on the folder `dossier`, putting off every copy offered:
// the questions it asked.
QStringList QuestionsAuDemarrage(const QString& dossier)
{
    Programme suivant;
    suivant.env.contexte.dossierExecutable = dossier;
    suivant.env.dialogues.reponses = {Reponse::Annuler, Reponse::Annuler};
    suivant.demarrer();
    suivant.fenetres->WdMain()->close();
    return suivant.env.dialogues.questions;
}
} // namespace

TEST(CopiesConflit, AnImportedCopyIsPutAwayOnlyOnceASaveHasPutItsReadingsInTheJournal)
{
    const QString Autre = QStringLiteral("autre.dat");
    struct Cas {
        const char* nom;
        std::function<void(JournalEnConflit&)> ensuite;
        bool rangee;
    };
    const Cas cas[] = {
        // Killed: nothing more is written.
        {"killed before saving",
         [](JournalEnConflit& j) {
             j.m->hide();
             j.p.fenetres.reset();
         },
         false},
        {"closed with Non to saving",
         [](JournalEnConflit& j) {
             j.p.env.dialogues.reponses = {Reponse::Non};
             EXPECT_TRUE(j.m->close());
         },
         false},
        {"the journal read again from the disk, then saved",
         [](JournalEnConflit& j) {
             j.p.env.dialogues.fichiers = {j.p.env.chemin(Dat)};
             j.p.env.dialogues.reponses = {Reponse::Non};
             j.m->MenuItem4Click();
             ASSERT_EQ(j.m->tableau().lignes(), Journal(3));
             j.m->MenuItem2Click();
         },
         false},
        {"another journal read, then saved",
         [Autre](JournalEnConflit& j) {
             j.p.env.ecrire(Autre, OctetsData(Journal(1)));
             j.p.env.dialogues.fichiers = {j.p.env.chemin(Autre)};
             j.p.env.dialogues.reponses = {Reponse::Non};
             j.m->MenuItem4Click();
             ASSERT_EQ(j.m->NomFichier(), j.p.env.chemin(Autre));
             j.m->MenuItem2Click();
         },
         false},
        {"saved", [](JournalEnConflit& j) { j.m->MenuItem2Click(); }, true},
        {"saved through Fusionner, the journal changed on disk meanwhile",
         [](JournalEnConflit& j) {
             std::vector<Ligne> ailleurs = Journal(3);
             ailleurs[3] = Mesure(9);
             j.p.env.ecrire(Dat, OctetsData(ailleurs));
             j.p.env.dialogues.reponses = {Reponse::Fusionner};
             j.m->MenuItem2Click();
             EXPECT_EQ(j.p.env.lire(Dat).size(), FichierData::TailleFichier);
             EXPECT_EQ(j.m->tableau().ligne(4), Mesure(9));
         },
         true},
    };
    for (const Cas& k : cas) {
        JournalEnConflit j;
        j.apercu(true);
        j.p.env.dialogues.reponses = {Reponse::Oui};
        j.p.demarrer();
        ASSERT_EQ(j.apercus, 1) << k.nom;
        // While it waits for a save, the copy is not offered again.
        j.p.env.ecrire(QStringLiteral("autre.txt"), "x");
        QTest::qWait(100);
        EXPECT_EQ(j.p.env.dialogues.questions.size(), 1) << k.nom;
        EXPECT_EQ(j.p.env.lire(Dat), OctetsData(Journal(3))) << k.nom;
        EXPECT_TRUE(QFileInfo::exists(j.p.env.chemin(Copie))) << k.nom;

        k.ensuite(j);
        EXPECT_EQ(QFileInfo::exists(j.p.env.chemin(Copie)), !k.rangee) << k.nom;
        EXPECT_EQ(QFileInfo::exists(j.p.env.chemin(Rangee)), k.rangee) << k.nom;
        if (k.rangee)
            continue;
        // Not put away: the copy, as it was, is offered again at the next start.
        if (j.p.fenetres)
            j.p.fenetres->WdMain()->hide();
        j.p.fenetres.reset();
        EXPECT_EQ(j.p.env.lire(Copie), j.octetsCopie()) << k.nom;
        const QStringList questions = QuestionsAuDemarrage(j.p.env.dossier.path());
        EXPECT_TRUE(questions.size() == 1 && questions.first().contains(Copie))
            << k.nom << ": " << questions.join("\n").toStdString();
    }
}

TEST(CopiesConflit, ACopyReplacedSinceItsPreviewIsNotPutAwayAndWhatItBringsNowIsOffered)
{
    // The sync tool replaces the copy with a version holding one more reading.
    const auto remplacer = [](JournalEnConflit& j) {
        std::vector<Ligne> autre = Journal(5);
        autre[5] = j.memeMoment;
        autre[6] = Mesure(6);
        j.p.env.ecrire(Copie, OctetsData(autre));
        return OctetsData(autre);
    };
    std::vector<Ligne> attendu = Journal(3);
    {
        JournalEnConflit j;
        attendu[3] = j.memeMoment;
    }
    attendu[4] = Mesure(4);
    attendu[5] = Mesure(5);
    attendu[6] = Mesure(6);
    {
        // While the preview is open: offered again at once, with the new reading only.
        JournalEnConflit j;
        QByteArray nouvelle;
        j.p.env.dialogues.surFenetreModale = [&](QWidget* fenetre) {
            if (fenetre->objectName() != QStringLiteral("WdImport"))
                return;
            if (++j.apercus == 1)
                nouvelle = remplacer(j);
            fenetre->findChild<QPushButton*>(QStringLiteral("BtImporter"))->click();
        };
        j.p.env.dialogues.reponses = {Reponse::Oui, Reponse::Oui};
        j.p.demarrer();
        ASSERT_EQ(j.p.env.dialogues.questions.size(), 2) << j.p.env.dialogues.questions.join("\n").toStdString();
        EXPECT_TRUE(j.p.env.dialogues.questions[1].contains(QStringLiteral("1 mesure que le journal n'a pas")))
            << j.p.env.dialogues.questions[1].toStdString();
        EXPECT_EQ(j.apercus, 2);
        EXPECT_EQ(j.m->tableau().lignes(), attendu);
        j.m->MenuItem2Click();
        EXPECT_EQ(j.p.env.lire(Dat), OctetsData(attendu));
        EXPECT_EQ(j.p.env.lire(Rangee), nouvelle);
    }
    {
        // Between "Importer" and the save: left where it is, and offered again.
        JournalEnConflit j;
        j.apercu(true);
        j.p.env.dialogues.reponses = {Reponse::Oui};
        j.p.demarrer();
        ASSERT_EQ(j.apercus, 1);
        const QByteArray nouvelle = remplacer(j);
        j.p.env.dialogues.reponses = {Reponse::Oui};
        j.m->MenuItem2Click();
        EXPECT_EQ(j.p.env.lire(Copie), nouvelle);
        EXPECT_FALSE(QFileInfo::exists(j.p.env.chemin(Rangee)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return j.p.env.dialogues.questions.size() == 2; }, 5000));
        EXPECT_TRUE(j.p.env.dialogues.questions[1].contains(QStringLiteral("1 mesure que le journal n'a pas")))
            << j.p.env.dialogues.questions[1].toStdString();
        EXPECT_EQ(j.apercus, 2);
        j.m->MenuItem2Click();
        EXPECT_EQ(j.p.env.lire(Dat), OctetsData(attendu));
        EXPECT_EQ(j.p.env.lire(Rangee), nouvelle);
    }
}

TEST(CopiesConflit, DeclinedForGoodItIsPutAwayUntouchedPutOffItComesBackAtTheNextStart)
{
    {
        // "Annuler": later. The preview closed without importing counts the same.
        JournalEnConflit j;
        j.p.env.dialogues.reponses = {Reponse::Annuler};
        j.p.demarrer();
        EXPECT_EQ(j.p.env.dialogues.questions.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(j.p.env.chemin(Copie)));
        EXPECT_EQ(j.m->tableau().lignes(), Journal(3));
        // The folder changes (another file arrives): not asked again in this session.
        j.p.env.ecrire(QStringLiteral("autre.txt"), "x");
        QTest::qWait(100);
        EXPECT_EQ(j.p.env.dialogues.questions.size(), 1);
    }
    {
        JournalEnConflit j;
        j.apercu(false);
        j.p.env.dialogues.reponses = {Reponse::Oui};
        j.p.demarrer();
        EXPECT_EQ(j.apercus, 1);
        EXPECT_TRUE(QFileInfo::exists(j.p.env.chemin(Copie)));
        EXPECT_EQ(j.m->tableau().lignes(), Journal(3));
    }
    {
        // "Non": put away as it is, the journal unchanged, and the user told where.
        JournalEnConflit j;
        const QByteArray copie = j.p.env.lire(Copie);
        j.p.env.dialogues.reponses = {Reponse::Non};
        j.p.demarrer();
        EXPECT_EQ(j.m->tableau().lignes(), Journal(3));
        EXPECT_FALSE(QFileInfo::exists(j.p.env.chemin(Copie)));
        EXPECT_EQ(j.p.env.lire(Rangee), copie);
        ASSERT_EQ(j.p.env.dialogues.informations.size(), 1);
        EXPECT_TRUE(j.p.env.dialogues.informations.first().contains(QStringLiteral("sauvegardes")));
    }
}

// "Non" with a backups folder that is a symbolic link (to a folder others may read):
// the copy is not moved there; it stays beside the journal, and the user is told why.
TEST(CopiesConflit, DeclinedWithABackupsFolderThatIsALinkItStaysWhereItIsAndThatIsSaid)
{
    JournalEnConflit j;
    const QByteArray copie = j.p.env.lire(Copie);
    QTemporaryDir ailleurs;
    ::chmod(QFile::encodeName(ailleurs.path()).constData(), 01777);
    ASSERT_TRUE(QFile::link(ailleurs.path(), j.p.env.chemin(QStringLiteral("sauvegardes"))));
    j.p.env.dialogues.reponses = {Reponse::Non};
    j.p.demarrer();
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty()) << QDir(ailleurs.path()).entryList().join(' ').toStdString();
    EXPECT_EQ(j.p.env.lire(Copie), copie);
    ASSERT_EQ(j.p.env.dialogues.informations.size(), 1);
    const QString message = j.p.env.dialogues.informations.first();
    EXPECT_TRUE(message.contains(QStringLiteral("n'a pas pu être rangée dans le dossier des sauvegardes : elle reste "
                                                "où elle est.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" est un lien symbolique vers "))) << message.toStdString();
}

TEST(CopiesConflit, ACopyThatBringsNothingNewIsPutAwayWithoutAQuestionAndOneThatArrivesLaterIsOffered)
{
    JournalEnConflit j;
    j.p.env.ecrire(Copie, OctetsData(Journal(2)));
    j.p.demarrer();
    EXPECT_TRUE(j.p.env.dialogues.questions.isEmpty());
    EXPECT_EQ(j.p.env.lire(Rangee), OctetsData(Journal(2)));

    // While the program runs, the sync tool sets another copy beside the journal.
    const QString nouvelle = QStringLiteral("SyDiCardo (conflicted copy 2024-03-05 091500).dat");
    j.p.env.dialogues.reponses = {Reponse::Annuler};
    j.p.env.ecrire(nouvelle, OctetsData(Journal(4)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !j.p.env.dialogues.questions.isEmpty(); }, 5000));
    EXPECT_TRUE(j.p.env.dialogues.questions.first().contains(nouvelle));
}

TEST(JournalModifieSurDisque, FusionnerReadsTheVersionOnDiskAddsWhatWasTypedHereAndSaves)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Aide]\nDemarrage=1\n");
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // Typed here: a reading in row 4.
    m->tableau().setLigne(4, Mesure(20));
    // Meanwhile the other machine added readings 4 and 5.
    p.env.ecrire(Dat, OctetsData(Journal(5)));

    p.env.dialogues.reponses = {Reponse::Fusionner};
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    std::vector<Ligne> attendu = Journal(5);
    attendu[5] = Mesure(20);
    EXPECT_EQ(p.env.lire(Dat), OctetsData(attendu));
    EXPECT_EQ(m->tableau().lignes(), attendu);
    EXPECT_EQ(m->couleurGrille(), Creme);
    ASSERT_EQ(p.env.dialogues.questions.size(), 1) << "asked once";
    ASSERT_EQ(p.env.dialogues.informations.size(), 1);
    EXPECT_TRUE(p.env.dialogues.informations.first().contains(QStringLiteral("ajoutées : 1 (lignes 6 à 6)")))
        << p.env.dialogues.informations.first().toStdString();
    // The version the merge started from is kept among the backups.
    EXPECT_EQ(p.env.lire(QStringLiteral("sauvegardes/SyDiCardo_2024-03-05_07-04-09.dat")), OctetsData(Journal(5)));
}

TEST(JournalModifieSurDisque, FusionnerKeepsAReadingDeletedHereAndSaysSo)
{
    Programme p;
    p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Aide]\nDemarrage=1\n");
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    // Reading 2 deleted here with "Effacer ligne"...
    m->tableau().setLigneCourante(2);
    p.env.dialogues.reponses = {Reponse::Oui};
    m->SpdEffLigneClick();
    ASSERT_TRUE(m->tableau().estLigneVide(2));
    // ...while the other machine added readings 4 and 5, reading 2 untouched there.
    p.env.ecrire(Dat, OctetsData(Journal(5)));

    p.env.dialogues.questions.clear();
    p.env.dialogues.reponses = {Reponse::Fusionner};
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    std::vector<Ligne> attendu = Journal(5);
    attendu[1] = Ligne{};
    EXPECT_EQ(p.env.lire(Dat), OctetsData(attendu));
    EXPECT_EQ(m->tableau().lignes(), attendu);
    ASSERT_EQ(p.env.dialogues.informations.size(), 1);
    const QString bilan = p.env.dialogues.informations.first();
    EXPECT_TRUE(bilan.contains(QStringLiteral("ajoutées : 0 ; supprimées ici : 1 ;"))) << bilan.toStdString();
}

// The real box: Entrée, its default answer, merges, the answer that loses nothing.
TEST(JournalModifieSurDisque, TheQuestionsDefaultAnswerIsFusionner)
{
    DialoguesQt reels;
    QString defaut;
    bool vue = false;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = true;
        if (QPushButton* bouton = boite->defaultButton())
            defaut = bouton->text();
        QTest::keyClick(boite, Qt::Key_Return);
    });
    const GardeModale garde;
    EXPECT_EQ(reels.questionFusion(nullptr, QStringLiteral("Le fichier \"SyDiCardo.dat\" a été modifié.")),
              Reponse::Fusionner);
    EXPECT_TRUE(vue);
    EXPECT_EQ(defaut, QStringLiteral("Fusionner"));
}

// Run by tests/synchro/synchro.py on a folder two Syncthing instances share, once
// they have made a conflict copy of its journal; skipped otherwise.
TEST(Synchronisation, TheConflictCopyOfARealSyncIsMergedThroughThePreviewAndSaved)
{
    const QString dossier = qEnvironmentVariable("SYDICARDO_SYNCHRO");
    if (dossier.isEmpty())
        GTEST_SKIP() << "run by tests/synchro/synchro.py, beside two Syncthing instances";
    Programme p;
    p.env.contexte.dossierExecutable = dossier;
    int apercus = 0;
    p.env.dialogues.surFenetreModale = [&apercus](QWidget* fenetre) {
        if (fenetre->objectName() != QStringLiteral("WdImport"))
            return;
        ++apercus;
        fenetre->findChild<QPushButton*>(QStringLiteral("BtImporter"))->click();
    };
    p.env.dialogues.reponses = {Reponse::Oui};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    ASSERT_EQ(p.env.dialogues.questions.size(), 1) << p.env.dialogues.questions.join("\n").toStdString();
    EXPECT_TRUE(p.env.dialogues.questions.first().contains(QStringLiteral("Syncthing")));
    EXPECT_EQ(apercus, 1);
    m->MenuItem2Click();
    EXPECT_EQ(m->couleurGrille(), Creme) << p.env.dialogues.informations.join("\n").toStdString();
    m->close();
}

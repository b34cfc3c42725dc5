// A journal kept in a synchronised folder: the conflict copies a sync tool leaves
// beside it are offered through the import preview, then put away among the backups,
// never lost and never offered twice; a journal changed on disk can be merged with
// the readings typed here.
#include "FichiersTestCommun.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    EXPECT_FALSE(QFileInfo::exists(j.p.env.chemin(Copie)));
    EXPECT_EQ(j.p.env.lire(Rangee), OctetsData([&] {
                  std::vector<Ligne> autre = Journal(5);
                  autre[5] = j.memeMoment;
                  return autre;
              }()));

    // Saved, the journal holds every reading of both sides; nothing is offered again.
    j.m->MenuItem2Click();
    EXPECT_EQ(j.p.env.lire(Dat), OctetsData(attendu));
    j.p.env.dialogues.questions.clear();
    QTest::qWait(50);
    EXPECT_TRUE(j.p.env.dialogues.questions.isEmpty());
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

// A program folder that holds a journal but cannot be written: the user is told,
// both folders named, before anything is created; the journal, settings, products
// and backups are carried over to the per-user folder, or the program stops.
#include "Pannes.h"
#include "SansPrivilege.h"
#include "app/TWdMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

using namespace pannes;

namespace {
const QString Sauvegarde = QStringLiteral("sauvegardes/SyDiCardo_2024-03-04_20-00-00.dat");

// The program folder of `p` as an older install leaves it, then made read-only; the
// per-user folder named in the context does not exist yet.
struct DossierFerme {
    explicit DossierFerme(Programme& p) : programme(p)
    {
        utilisateur = racine.path() + QStringLiteral("/donnees/SyDiCardo");
        const QString dossier = p.env.dossier.path();
        journal = OctetsJournal(JournalPlein(1));
        p.env.ecrire(Dat, journal);
        p.env.ecrire(Ini, "[Data]\nNom=" + QFile::encodeName(p.env.chemin(Dat)) + "\n[Aide]\nDemarrage=1\n");
        p.env.ecrire(Prd, "Ramipril 5 mg\r\n");
        QDir(dossier).mkdir(QStringLiteral("sauvegardes"));
        p.env.ecrire(Sauvegarde, OctetsJournal(JournalPlein(2)));
        ::chmod(QFile::encodeName(racine.path()).constData(), 0777);
        ::chmod(QFile::encodeName(dossier).constData(), 0555);
        ::chmod(QFile::encodeName(dossier + QStringLiteral("/sauvegardes")).constData(), 0755);
        for (const QString& nom : {Dat, Ini, Prd, Sauvegarde})
            ::chmod(QFile::encodeName(p.env.chemin(nom)).constData(), 0644);
        p.env.contexte.dossierUtilisateur = utilisateur;
        avant = Entrees(dossier);
    }
    ~DossierFerme() { ::chmod(QFile::encodeName(programme.env.dossier.path()).constData(), 0700); }

    Programme& programme;
    QTemporaryDir racine;
    QString utilisateur;
    QByteArray journal;
    QStringList avant;
};

bool PermissionsAppliquees(const QString& dossier)
{
    SansPrivilege identite;
    return !QFileInfo(dossier).isWritable();
}
} // namespace

TEST(DossierFerme, SaysSoNamingBothFoldersAndStopsWithoutCreatingAnythingOnNon)
{
    Programme p;
    DossierFerme ferme(p);
    if (!PermissionsAppliquees(p.env.dossier.path()))
        GTEST_SKIP() << "permission bits do not apply here (root without CAP_SETUID)";
    {
        SansPrivilege identite;
        p.env.dialogues.reponses = {Dialogues::Reponse::Non};
        // The window closes at once: never exposed, not waited for.
        p.fenetres->WdMain()->show();
        QTest::qWait(20);
    }
    ASSERT_EQ(p.env.dialogues.questions.size(), 1);
    const QString question = p.env.dialogues.questions.first();
    EXPECT_TRUE(question.contains(QDir::cleanPath(p.env.dossier.path()))) << question.toStdString();
    EXPECT_TRUE(question.contains(ferme.utilisateur)) << question.toStdString();
    EXPECT_TRUE(question.contains(Dat) && question.contains(Ini)) << question.toStdString();
    EXPECT_FALSE(p.fenetres->WdMain()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(ferme.utilisateur).path())) << "the per-user folder was created";
    EXPECT_EQ(Entrees(p.env.dossier.path()), ferme.avant);
    EXPECT_EQ(LireOctets(p.env.chemin(Dat)), ferme.journal);
}

TEST(DossierFerme, OnOuiCarriesTheJournalSettingsProductsAndBackupsOverAndSavesThere)
{
    Programme p;
    DossierFerme ferme(p);
    if (!PermissionsAppliquees(p.env.dossier.path()))
        GTEST_SKIP() << "permission bits do not apply here (root without CAP_SETUID)";
    {
        SansPrivilege identite;
        p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        p.demarrer();
        TWdMain* fenetre = p.fenetres->WdMain();
        DocumentJournal& document = fenetre->document();
        EXPECT_EQ(document.repertoire(), ferme.utilisateur + QLatin1Char('/'));
        EXPECT_EQ(document.nomFichier(), ferme.utilisateur + QLatin1Char('/') + Dat);
        // The journal read is the one the read-only folder holds.
        EXPECT_EQ(document.tableau().lignes(), JournalPlein(1));
        EXPECT_EQ(document.produits().nom(1), QStringLiteral("Ramipril 5 mg"));
        EXPECT_TRUE(document.tableauDuFichier());
        EXPECT_TRUE(document.sauver(document.nomFichier()).reussie());
        EXPECT_TRUE(fenetre->close());
    }
    ASSERT_EQ(p.env.dialogues.questions.size(), 1);
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty()) << p.env.dialogues.informations.join("\n").toStdString();
    const QDir utilisateur(ferme.utilisateur);
    EXPECT_EQ(LireOctets(utilisateur.filePath(Dat)), ferme.journal);
    EXPECT_EQ(LireOctets(utilisateur.filePath(Sauvegarde)), OctetsJournal(JournalPlein(2)));
    EXPECT_EQ(LireOctets(utilisateur.filePath(Prd)), QByteArray("Ramipril 5 mg\r\n"));
    // The settings now name the journal's copy.
    EXPECT_TRUE(LireOctets(utilisateur.filePath(Ini)).contains("Nom=" + QFile::encodeName(utilisateur.filePath(Dat))));
    // The originals are as they were.
    EXPECT_EQ(Entrees(p.env.dossier.path()), ferme.avant);
    EXPECT_EQ(LireOctets(p.env.chemin(Dat)), ferme.journal);

    // The next start uses the per-user folder without a question.
    Programme suivant;
    suivant.env.contexte.dossierExecutable = p.env.dossier.path();
    suivant.env.contexte.dossierUtilisateur = ferme.utilisateur;
    {
        SansPrivilege identite;
        suivant.demarrer();
        EXPECT_EQ(suivant.fenetres->WdMain()->document().tableau().lignes(), JournalPlein(1));
        suivant.fenetres->WdMain()->close();
    }
    EXPECT_TRUE(suivant.env.dialogues.questions.isEmpty()) << suivant.env.dialogues.questions.join("\n").toStdString();
}

// The per-user folder already held an older journal of the same name, and no
// settings: it is kept, and becomes the journal; the user is told so, both named,
// and may take the other journal's readings in through the import's preview.
TEST(DossierFerme, AnOlderJournalInThePerUserFolderIsKeptSaidSoAndTheOthersReadingsOffered)
{
    const auto debut = [](int n) {
        std::vector<Ligne> lignes = JournalPlein(1);
        std::fill(lignes.begin() + n, lignes.end(), Ligne{});
        return lignes;
    };
    for (const Dialogues::Reponse voir : {Dialogues::Reponse::Oui, Dialogues::Reponse::Non}) {
        const bool oui = voir == Dialogues::Reponse::Oui;
        Programme p;
        DossierFerme ferme(p);
        if (!PermissionsAppliquees(p.env.dossier.path()))
            GTEST_SKIP() << "permission bits do not apply here (root without CAP_SETUID)";
        const QByteArray original = OctetsJournal(debut(5));
        EcrireOctets(p.env.chemin(Dat), original);
        const QByteArray ancien = OctetsJournal(debut(3));
        ASSERT_TRUE(QDir().mkpath(ferme.utilisateur));
        for (const QString& dossier : {QFileInfo(ferme.utilisateur).path(), ferme.utilisateur})
            ::chmod(QFile::encodeName(dossier).constData(), 0777);
        const QString gardee = QDir(ferme.utilisateur).filePath(Dat);
        EcrireOctets(gardee, ancien);
        ::chmod(QFile::encodeName(gardee).constData(), 0666);

        int apercus = 0;
        p.env.dialogues.surFenetreModale = [&apercus](QWidget* fenetre) {
            if (fenetre->objectName() != QStringLiteral("WdImport"))
                return;
            ++apercus;
            fenetre->findChild<QPushButton*>(QStringLiteral("BtImporter"))->click();
        };
        {
            SansPrivilege identite;
            p.env.dialogues.reponses = {Dialogues::Reponse::Oui, voir};
            p.demarrer();
            DocumentJournal& document = p.fenetres->WdMain()->document();
            EXPECT_EQ(document.nomFichier(), gardee);
            EXPECT_EQ(document.tableau().lignes(), debut(oui ? 5 : 3)) << oui;
            EXPECT_EQ(apercus, oui ? 1 : 0);
            p.fenetres->WdMain()->hide();
        }
        ASSERT_EQ(p.env.dialogues.questions.size(), 2) << p.env.dialogues.questions.join("\n").toStdString();
        const QString dit = p.env.dialogues.questions[1];
        EXPECT_TRUE(dit.contains(QStringLiteral("contenait déjà un journal « SyDiCardo.dat »"))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(ferme.utilisateur)) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QDir::cleanPath(p.env.dossier.path()))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QStringLiteral("n'a donc pas été copié"))) << dit.toStdString();
        EXPECT_TRUE(dit.contains(QStringLiteral("Importer des mesures d'un autre appareil"))) << dit.toStdString();
        // Nothing written yet: the journal kept and the original are as they were.
        EXPECT_EQ(LireOctets(gardee), ancien);
        EXPECT_EQ(LireOctets(p.env.chemin(Dat)), original);
    }
}

// A program folder that holds a journal but cannot be written: the user is told,
// both folders named, before anything is created; the journal, settings, products
// and backups are carried over to the per-user folder, or the program stops.
#include "Pannes.h"
#include "SansPrivilege.h"
#include "app/TWdMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

// What a save leaves on the disk beside the bytes: a link planted at a file's name is
// written through only to a file of the user's own, and a journal saved by root stays
// its owner's, with the backups made for it.
#include "FichiersTestCommun.h"
#include "journal/core/FichierCsv.h"
#include "journal/core/Sauvegardes.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace fichiers_test;

namespace {
const QString Dat = QStringLiteral("SyDiCardo.dat");
const QString Csv = QStringLiteral("Sydicardo.csv");
constexpr uid_t Personne = 65534;

struct stat Etat(const QString& chemin)
{
    struct stat etat {};
    ::lstat(QFile::encodeName(chemin).constData(), &etat);
    return etat;
}

void Lier(const QString& cible, const QString& lien)
{
    ASSERT_EQ(::symlink(QFile::encodeName(cible).constData(), QFile::encodeName(lien).constData()), 0);
}
} // namespace

// The CSV export through a link: refused, the target untouched and the link left,
// for a target that is no regular file or not the user's; written for the user's own
// file, and created private when the link leads to nothing yet.
TEST(LiensPlantes, TheExportWritesThroughALinkOnlyToAFileOfTheUsersOwn)
{
    QTemporaryDir ailleurs;
    const QString etranger = ailleurs.filePath(QStringLiteral("etranger.txt"));
    const QString sien = ailleurs.filePath(QStringLiteral("sien.csv"));
    const QString absent = ailleurs.filePath(QStringLiteral("nouveau.csv"));
    QFile f(etranger);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a file of someone else\n");
    f.close();
    ::chmod(QFile::encodeName(etranger).constData(), 0666);
    const bool root = ::geteuid() == 0 && ::chown(QFile::encodeName(etranger).constData(), Personne, Personne) == 0;
    QFile g(sien);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    ::chmod(QFile::encodeName(sien).constData(), 0640);

    const struct {
        const char* nom;
        QString cible;
        bool ecrit;
    } cas[] = {
        {"a device", QStringLiteral("/dev/null"), false},
        {"a folder", ailleurs.path(), false},
        {"another user's file", etranger, !root},
        {"the user's own file", sien, true},
        {"nothing yet", absent, true},
    };
    for (const auto& c : cas) {
        if (!root && c.cible == etranger)
            continue; // only root can give a file away
        SCOPED_TRACE(c.nom);
        Programme p;
        p.env.ecrire(Dat, OctetsData(Journal(3)));
        Lier(c.cible, p.env.chemin(Csv));
        p.demarrer();
        p.env.dialogues.informations.clear();
        p.fenetres->WdMain()->MenuItem3Click();
        EXPECT_TRUE(QFileInfo(p.env.chemin(Csv)).isSymLink()) << "the link itself is never replaced";
        if (c.ecrit) {
            EXPECT_EQ(p.env.dialogues.informations,
                      QStringList{QStringLiteral("          Sauvegarde en format CSV terminé.")});
            QFile lu(c.cible);
            ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
            EXPECT_EQ(lu.readAll(), ExporterCsv(Journal(3)));
        } else {
            EXPECT_EQ(
                p.env.dialogues.informations,
                QStringList{QStringLiteral("          Ouverture du fichier Sydicardo.csv impossible : à son nom (") +
                            p.env.chemin(Csv) +
                            QStringLiteral(") se trouve un lien vers un fichier qui n'est pas l'un des vôtres : "
                                           "il n'est pas suivi.")});
            if (QFileInfo(c.cible).isFile()) {
                QFile lu(c.cible);
                ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
                EXPECT_EQ(lu.readAll(), QByteArray("a file of someone else\n"));
            }
        }
        if (c.cible == sien) {
            EXPECT_EQ(Etat(sien).st_mode & 0777, 0640u) << "the user's file keeps its mode";
        }
        if (c.cible == absent) {
            EXPECT_EQ(Etat(absent).st_mode & 0777, 0600u) << "a file the program creates is private";
            QFile::remove(absent);
        }
    }
}

// Root saving a journal of another user (a helper, a restore run by the system)
// gives it back to its owner, with the backups folder and the backup made for it.
TEST(Proprietaires, AJournalSavedByRootStaysItsOwners)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file of another user";
    for (const bool copie : {false, true}) {
        SCOPED_TRACE(copie ? "backup as a copy" : "backup as a second name");
        Programme p;
        p.env.ecrire(Dat, OctetsData(Journal(3)));
        const QString chemin = p.env.chemin(Dat);
        ASSERT_EQ(::chown(QFile::encodeName(chemin).constData(), Personne, Personne), 0);
        // A journal others may read is kept as a copy, not under a second name.
        ::chmod(QFile::encodeName(chemin).constData(), copie ? 0444 : 0400);
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        m->tableau().setLigne(4, Mesure(4));
        ASSERT_TRUE(m->SauverFichier(chemin));
        EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
        EXPECT_EQ(Etat(chemin).st_uid, Personne);
        EXPECT_EQ(Etat(chemin).st_gid, Personne);
        EXPECT_EQ(Etat(chemin).st_mode & 0777, copie ? 0444u : 0400u) << "a read-only journal keeps its mode";
        const QString dossier = p.env.chemin(Sauvegardes::NomDossier);
        EXPECT_EQ(Etat(dossier).st_uid, Personne);
        const QStringList sauvegardes = QDir(dossier).entryList(QDir::Files);
        ASSERT_EQ(sauvegardes.size(), 1);
        EXPECT_EQ(Etat(dossier + QLatin1Char('/') + sauvegardes[0]).st_uid, Personne);
    }
}

#include "platform/core/AccesFichiers.h"
#include "support/AccesDefaillant.h"
#include "support/LectureMemoire.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray Motif(qint64 taille)
{
    QByteArray octets(taille, '\0');
    for (qint64 i = 0; i < taille; ++i)
        octets[i] = static_cast<char>(i * 7 + 3);
    return octets;
}
} // namespace

TEST(AccesFichiers, ReplacesTheWholeFile)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.dat"));
    EXPECT_EQ(AccesFichiers::disque().remplacer(chemin, Motif(200000)), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(Contenu(chemin), Motif(200000));
    EXPECT_EQ(AccesFichiers::disque().remplacer(chemin, "court"), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(Contenu(chemin), QByteArray("court"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.dat")});
}

TEST(AccesFichiers, AWriteFailingAtAnyByteLeavesTheOldFileByteForByte)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.dat"));
    const QByteArray ancien = Motif(1000);
    const QByteArray nouveau = Motif(1376000).mid(1);
    AccesDefaillant acces;
    for (qint64 a :
         {qint64(0), qint64(1), qint64(343), qint64(65535), qint64(65536), qint64(700001), nouveau.size() - 1}) {
        Ecrire(chemin, ancien);
        acces.echecEcritureA = a;
        EXPECT_EQ(acces.remplacer(chemin, nouveau), AccesFichiers::Ecriture::EcritureImpossible) << a;
        EXPECT_EQ(Contenu(chemin), ancien) << a;
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")})
            << "no temporary file is left behind, " << a;
    }
    // Every byte written, but the rename fails.
    acces.echecEcritureA = -1;
    acces.echecValidation = true;
    EXPECT_EQ(acces.remplacer(chemin, nouveau), AccesFichiers::Ecriture::EcritureImpossible);
    EXPECT_EQ(Contenu(chemin), ancien);
    // A failed save does not stand in the way of the next one.
    acces.echecValidation = false;
    EXPECT_EQ(acces.remplacer(chemin, nouveau), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(Contenu(chemin), nouveau);
}

// A device that reports trouble only when asked to hold the bytes: the save fails,
// the old file stays whole and no temporary file is left.
TEST(AccesFichiers, TroubleReportedWhenTheBytesAreFlushedToTheDeviceIsAFailure)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.dat"));
    Ecrire(chemin, "ancien");
    AccesDefaillant acces;
    acces.echecSynchronisation = true;
    EXPECT_EQ(acces.remplacer(chemin, Motif(5000)), AccesFichiers::Ecriture::EcritureImpossible);
    EXPECT_EQ(Contenu(chemin), QByteArray("ancien"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.dat")});
}

// Health data: a file the program creates is its owner's alone, whatever the umask;
// a file that already exists keeps the mode its owner gave it, save after save.
TEST(AccesFichiers, NewFilesAreTheOwnersAloneAndExistingOnesKeepTheirMode)
{
    QTemporaryDir dossier;
    // The "user" bits repeat those of whoever runs the test: left out.
    const QFileDevice::Permissions proprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString nouveau = dossier.filePath(QStringLiteral("nouveau.dat"));
    ASSERT_EQ(AccesFichiers::disque().remplacer(nouveau, "x"), AccesFichiers::Ecriture::Reussie);
    EXPECT_EQ(QFile::permissions(nouveau) & 0xF0FF, proprietaire);

    const QString partage = dossier.filePath(QStringLiteral("partage.dat"));
    Ecrire(partage, "x");
    const QFileDevice::Permissions choisi = proprietaire | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(partage, choisi));
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(AccesFichiers::disque().remplacer(partage, Motif(100 + i)), AccesFichiers::Ecriture::Reussie);
        EXPECT_EQ(QFile::permissions(partage) & 0xF0FF, choisi) << i;
    }
}

TEST(AccesFichiers, PlacesThatCannotHoldTheFile)
{
    QTemporaryDir dossier;
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.dat"));
    Ecrire(dossier.filePath(QStringLiteral("simple.txt")), "x");
    const QString chemins[] = {
        dossier.filePath(QStringLiteral("dossier.dat")),      // a folder in place of the file
        dossier.filePath(QStringLiteral("simple.txt/f.dat")), // a file in place of the folder
        dossier.filePath(QStringLiteral("absent/f.dat")),     // a missing folder
        QStringLiteral("/proc/sydicardo/f.dat"),              // a folder nobody can write to
    };
    for (const QString& chemin : chemins)
        EXPECT_EQ(AccesFichiers::disque().remplacer(chemin, "x"), AccesFichiers::Ecriture::OuvertureImpossible)
            << chemin.toStdString();
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("dossier.dat"))).isDir());
    EXPECT_EQ(Contenu(dossier.filePath(QStringLiteral("simple.txt"))), QByteArray("x"));
    EXPECT_FALSE(AccesFichiers::disque().ouvrirLecture(dossier.filePath(QStringLiteral("dossier.dat"))));
    EXPECT_FALSE(AccesFichiers::disque().ouvrirLecture(dossier.filePath(QStringLiteral("absent.dat"))));
}

TEST(AccesFichiers, LireToutStopsAtTheLimitOrTheEnd)
{
    QBuffer tampon;
    tampon.setData(Motif(300000));
    tampon.open(QIODevice::ReadOnly);
    QByteArray lus;
    EXPECT_TRUE(LireTout(tampon, lus, 100000));
    EXPECT_EQ(lus, Motif(100000));
    EXPECT_TRUE(LireTout(tampon, lus));
    EXPECT_EQ(lus, Motif(300000).mid(100000));
    LectureMemoire interrompue(Motif(300000), {.echecA = 150000});
    interrompue.open(QIODevice::ReadOnly);
    EXPECT_FALSE(LireTout(interrompue, lus));
    // With a limit: read in pieces, up to it; a shorter device whole; a failure within it.
    LectureMemoire morceaux(Motif(300000), {.morceau = 7000});
    morceaux.open(QIODevice::ReadOnly);
    EXPECT_TRUE(LireTout(morceaux, lus, 250001));
    EXPECT_EQ(lus, Motif(250001));
    LectureMemoire courte(Motif(1000), {.morceau = 300});
    courte.open(QIODevice::ReadOnly);
    EXPECT_TRUE(LireTout(courte, lus, 1376000));
    EXPECT_EQ(lus, Motif(1000));
    LectureMemoire defaillante(Motif(300000), {.morceau = 7000, .echecA = 150000});
    defaillante.open(QIODevice::ReadOnly);
    EXPECT_FALSE(LireTout(defaillante, lus, 200000));
}

// Why a write failed, named where the user can act on it: what the system said when
// the disk filled up, and what the disk shows of the other obstacles; nothing
// invented when nothing explains the failure.
TEST(AccesFichiers, AFailedWriteSaysWhyAndWhere)
{
    QTemporaryDir dossier;
    const QString d = dossier.path();
    QFile fichier(d + QStringLiteral("/simple.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    QDir(d).mkdir(QStringLiteral("pris.dat"));
    const struct {
        const char* nom;
        QString chemin;
        int erreur; // the system's error number of the failed write
        QString raison;
    } cas[] = {
        {"a full disk", d + QStringLiteral("/j.dat"), ENOSPC,
         QStringLiteral("le disque du dossier ") + d + QStringLiteral(" est plein")},
        {"a quota reached", d + QStringLiteral("/j.dat"), EDQUOT,
         QStringLiteral("votre quota d'espace disque est atteint dans le dossier ") + d},
        {"a failure nothing explains", d + QStringLiteral("/j.dat"), 0, QString()},
        {"a folder in the file's place", d + QStringLiteral("/pris.dat"), 0,
         QStringLiteral("un dossier porte son nom (") + d + QStringLiteral("/pris.dat)")},
        {"no such folder", d + QStringLiteral("/absent/j.dat"), 0,
         QStringLiteral("le dossier ") + d + QStringLiteral("/absent n'existe pas")},
        {"a file where the folder should be", d + QStringLiteral("/simple.txt/j.dat"), 0,
         QStringLiteral("le chemin ") + d + QStringLiteral("/simple.txt n'est pas un dossier")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        AccesDefaillant acces;
        acces.echecEcritureA = 1000;
        acces.erreurEcriture = c.erreur;
        EXPECT_NE(acces.remplacer(c.chemin, QByteArray(5000, 'x')), AccesFichiers::Ecriture::Reussie);
        EXPECT_EQ(acces.raisonEchec(c.chemin), c.raison);
    }
}

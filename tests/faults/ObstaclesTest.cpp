// Saving where the system refuses it: a folder nobody may write to, a read-only file,
// a folder in place of the file, a full disk. Each writer says so, the previous file
// stays, no temporary file is left, and once the obstacle is gone the same command
// saves.
#include "Pannes.h"
#include "SansPrivilege.h"
#include "platform/core/AccesFichiers.h"
#include "report/core/PeriodeRapport.h"
#include "report/core/RapportPdf.h"
#include "support/Impression.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace pannes;

namespace {
// True when, with the current identity, a file can be created in a folder of mode 0555.
bool PeutEcrireDansDossierProtege(const QString& dossier)
{
    const QString protege = dossier + QStringLiteral("/protege");
    QDir().mkdir(protege);
    ::chmod(QFile::encodeName(protege).constData(), 0555);
    bool ecrit = false;
    {
        SansPrivilege identite;
        const QByteArray chemin = QFile::encodeName(protege + QStringLiteral("/essai"));
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT, 0644);
        ecrit = fd >= 0;
        if (ecrit) {
            ::close(fd);
            ::unlink(chemin.constData());
        }
    }
    ::chmod(QFile::encodeName(protege).constData(), 0755);
    QDir().rmdir(protege);
    return ecrit;
}

enum class Obstacle { DossierProtege, FichierProtege, DossierALaPlace, DisquePlein };

struct Cas {
    const char* nom;
    Obstacle obstacle;
    bool ouverture; // the file cannot even be created (else: writing it fails)
};

const Cas Obstacles[] = {
    {"folder nobody may write to", Obstacle::DossierProtege, true},
    {"read-only file", Obstacle::FichierProtege, true},
    {"folder in place of the file", Obstacle::DossierALaPlace, true},
    {"full disk", Obstacle::DisquePlein, false},
};

// The writer's message with the reason the obstacle gives, where the user can act on it.
QString AvecRaison(const QString& message, Obstacle obstacle, const QString& dossier, const QString& chemin)
{
    QString raison;
    switch (obstacle) {
    case Obstacle::DossierProtege:
        raison = QStringLiteral("le dossier ") + dossier +
                 QStringLiteral(" est en lecture seule, ou vous n'avez pas le droit d'y écrire");
        break;
    case Obstacle::FichierProtege:
        raison = QStringLiteral("le fichier ") + chemin +
                 QStringLiteral(" est en lecture seule, ou vous n'avez pas le droit de l'écrire");
        break;
    case Obstacle::DossierALaPlace:
        raison = QStringLiteral("un dossier porte son nom (") + chemin + QLatin1Char(')');
        break;
    case Obstacle::DisquePlein:
        // Our full disk is a limit on the size of files (EFBIG), said as such.
        raison = QStringLiteral("le fichier dépasserait la taille que le système permet à vos fichiers");
        break;
    }
    return message.chopped(1) + QStringLiteral(" : ") + raison + QLatin1Char('.');
}

void ChangerMode(const QString& chemin, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), mode), 0) << chemin.toStdString();
}
} // namespace

TEST(Obstacles, EveryWriterSaysSoKeepsTheOldFileAndSavesOnceTheObstacleIsGone)
{
    {
        Programme p;
        if (PeutEcrireDansDossierProtege(p.env.dossier.path()))
            GTEST_SKIP() << "permission bits do not apply here: running as root without the right to take another "
                            "user's identity for a thread (CAP_SETUID), so a protected folder or file cannot be made";
    }
    for (const Cas& c : Obstacles) {
        for (const Ecrivain& e : Ecrivains()) {
            SCOPED_TRACE(std::string(c.nom) + ", " + e.nom);
            Programme p;
            const QString dossier = p.env.dossier.path();
            // The unprivileged user must be able to reach the program folder.
            ChangerMode(dossier, 0755);
            DemarrerAvecAnciensFichiers(p);
            e.preparer(p);
            const QString chemin = p.env.chemin(e.fichier);
            const QByteArray ancien = Ancien(p, e.fichier);

            switch (c.obstacle) {
            case Obstacle::DossierProtege:
                ChangerMode(dossier, 0555);
                break;
            case Obstacle::FichierProtege:
                ChangerMode(dossier, 0777);
                ChangerMode(chemin, 0444);
                break;
            case Obstacle::DossierALaPlace:
                ASSERT_TRUE(QFile::remove(chemin));
                ASSERT_TRUE(QDir().mkdir(chemin));
                break;
            case Obstacle::DisquePlein:
                break;
            }
            const QStringList entrees = Entrees(dossier);
            p.env.dialogues.informations.clear();
            if (c.obstacle == Obstacle::DisquePlein) {
                DisquePlein plein(static_cast<rlim_t>(ancien.size() / 2));
                e.sauver(p);
            } else {
                SansPrivilege identite;
                e.sauver(p);
            }
            EXPECT_EQ(p.env.dialogues.informations,
                      QStringList{AvecRaison(c.ouverture ? e.messageOuverture : e.messageEcriture, c.obstacle, dossier,
                                             chemin)});
            if (c.obstacle == Obstacle::DossierALaPlace)
                EXPECT_TRUE(QFileInfo(chemin).isDir());
            else
                EXPECT_EQ(LireOctets(chemin), ancien);
            EXPECT_EQ(Entrees(dossier), entrees) << "a temporary file was left";

            // The obstacle gone, the same command writes the new version.
            ChangerMode(dossier, 0755);
            if (c.obstacle == Obstacle::FichierProtege)
                ChangerMode(chemin, 0644);
            if (c.obstacle == Obstacle::DossierALaPlace) {
                ASSERT_TRUE(QDir().rmdir(chemin));
                EcrireOctets(chemin, ancien);
            }
            p.env.dialogues.informations.clear();
            e.sauver(p);
            EXPECT_TRUE(e.verifier(p, LireOctets(chemin)));
            EXPECT_FALSE(p.env.dialogues.informations.join('|').contains(QStringLiteral("impossible")));
        }
    }
}

// The report for the doctor is written by its own path (QPdfWriter into a QSaveFile):
// a full disk must not pass for a written report either, even when it strikes the
// last bytes, which wait in the device's buffer until the end.
TEST(Obstacles, AReportOnAFullDiskIsNotTakenForWritten)
{
    TableauMesures tableau;
    tableau.remplacerTout(JournalPlein(0));
    const ContenuRapport contenu =
        PreparerRapport(tableau, PeriodeFenetre(186), QDateTime(QDate(2024, 7, 3), QTime(9, 30)), Dat);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_TRUE(EcrireRapportPdf(chemin, contenu, AccesFichiers::disque()));
    const qint64 taille = QFileInfo(chemin).size();
    ASSERT_GT(taille, 2000);
    ASSERT_TRUE(QFile::remove(chemin));
    for (const qint64 limite : {qint64(0), taille / 2, taille - 2000, taille - 100, taille - 1}) {
        {
            DisquePlein plein(static_cast<rlim_t>(limite));
            EXPECT_FALSE(EcrireRapportPdf(chemin, contenu, AccesFichiers::disque()))
                << "a disk full after " << limite << " bytes";
        }
        EXPECT_TRUE(Entrees(dossier.path()).isEmpty()) << limite;
    }
}

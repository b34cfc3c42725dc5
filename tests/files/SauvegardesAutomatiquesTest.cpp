// Every save keeps the version it replaces among the backups; a backup that fails
// does not stop the save, a save that fails leaves the backups as they were, the
// folder keeps what is promised, and a backup can be read back from the menu.
#include "FichiersTestCommun.h"
#include "journal/core/Sauvegardes.h"
#include "support/AccesDefaillant.h"
#include "support/Impression.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace fichiers_test;

namespace {
const QString Dat = QStringLiteral("SyDiCardo.dat");

// The program started on a journal of `n` readings.
struct Ouvert {
    Programme p;
    TWdMain* m = p.fenetres->WdMain();
    // The journal is its owner's alone, as the program creates it.
    explicit Ouvert(int n = 3, QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
    {
        p.env.ecrire(Dat, OctetsData(Journal(n)));
        QFile::setPermissions(p.env.chemin(Dat), mode);
        p.demarrer();
    }
    QString dossier() const { return p.env.chemin(QStringLiteral("sauvegardes")); }
    QStringList sauvegardes() const
    {
        return QDir(dossier()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray lire(const QString& nom) const { return p.env.lire(QStringLiteral("sauvegardes/") + nom); }
    void declencher(const char* action) { m->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    // Records readings 1..n in the table and saves it with the menu.
    void sauver(int n)
    {
        m->tableau().remplacerTout(Journal(n));
        declencher("MenuItem2");
    }
};

// The file a name leads to, as the file system numbers it.
ino_t Inode(const QString& chemin)
{
    struct stat etat {};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_ino : 0;
}

QString MessageSauvegardeEchouee(const Ouvert& o)
{
    return QStringLiteral("Le fichier \"SyDiCardo.dat\" est sauvegardé, mais sa version précédente n'a pas pu être "
                          "gardée dans le dossier des sauvegardes : ") +
           o.dossier();
}
} // namespace

TEST(SauvegardesAutomatiques, EverySaveKeepsTheVersionItReplacesUnderANameOfItsOwn)
{
    Ouvert o(3);
    o.sauver(4);
    EXPECT_EQ(o.sauvegardes(), QStringList{QStringLiteral("SyDiCardo_2024-03-05_07-04-09.dat")});
    EXPECT_EQ(o.lire(QStringLiteral("SyDiCardo_2024-03-05_07-04-09.dat")), OctetsData(Journal(3)));
    EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(4)));

    // Within the same second, by the button: a rank of its own.
    o.m->tableau().setLigne(5, Mesure(5));
    QTest::mouseClick(o.m->findChild<QToolButton*>(QStringLiteral("SpSauve")), Qt::LeftButton);
    EXPECT_EQ(o.lire(QStringLiteral("SyDiCardo_2024-03-05_07-04-09_2.dat")), OctetsData(Journal(4)));

    // The clock put back an hour, then forward again: never a name twice.
    o.p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), QTime(6, 4, 9)));
    o.sauver(6);
    o.p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
    o.sauver(7);
    EXPECT_EQ(o.sauvegardes(), (QStringList{QStringLiteral("SyDiCardo_2024-03-05_06-04-09.dat"),
                                            QStringLiteral("SyDiCardo_2024-03-05_07-04-09.dat"),
                                            QStringLiteral("SyDiCardo_2024-03-05_07-04-09_2.dat"),
                                            QStringLiteral("SyDiCardo_2024-03-05_07-04-09_3.dat")}));
    EXPECT_EQ(o.lire(QStringLiteral("SyDiCardo_2024-03-05_06-04-09.dat")), OctetsData(Journal(5)));
    EXPECT_EQ(o.lire(QStringLiteral("SyDiCardo_2024-03-05_07-04-09_3.dat")), OctetsData(Journal(6)));
    EXPECT_TRUE(o.p.env.dialogues.informations.isEmpty()) << o.p.env.dialogues.informations.join('|').toStdString();
    EXPECT_TRUE(o.p.env.dialogues.questions.isEmpty());
}

TEST(SauvegardesAutomatiques, ANewJournalHasNothingToKeep)
{
    Programme p;
    p.env.dialogues.reponses = {Reponse::Oui, Reponse::Non};
    p.demarrer();
    EXPECT_FALSE(QFileInfo::exists(p.env.chemin(QStringLiteral("sauvegardes"))));
}

TEST(SauvegardesAutomatiques, ABackupThatCannotBeWrittenDoesNotStopTheSaveAndIsSaid)
{
    Ouvert o(3);
    o.sauver(4); // one backup already there
    const QStringList avant = o.sauvegardes();
    AccesDefaillant& acces = o.p.env.acces;
    const qint64 taille = FichierData::TailleFichier;
    int n = 5;
    for (qint64 a : {qint64(0), qint64(1), qint64(344), AccesFichiers::TailleBloc - 1, AccesFichiers::TailleBloc,
                     taille / 2, taille - 1, qint64(-1)}) {
        SCOPED_TRACE(a);
        acces.echecSauvegardeA = a;
        acces.echecValidationSauvegarde = a < 0; // every byte written, then the rename fails
        o.p.env.dialogues.informations.clear();
        o.sauver(n);
        EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(n))) << "the save went on";
        EXPECT_EQ(o.p.env.dialogues.informations, QStringList{MessageSauvegardeEchouee(o)});
        EXPECT_EQ(o.sauvegardes(), avant) << "nothing half written among the backups";
        EXPECT_FALSE(o.m->tableau().estModifie());
        EXPECT_EQ(o.m->couleurGrille(), Creme) << "the file holds the table";
        ++n;
    }
    // The first backup of all failing: the folder it would have made is not left.
    Ouvert neuf(2);
    neuf.p.env.acces.echecSauvegardeA = 100;
    neuf.sauver(3);
    EXPECT_EQ(neuf.p.env.lire(Dat), OctetsData(Journal(3)));
    EXPECT_EQ(neuf.p.env.dialogues.informations, QStringList{MessageSauvegardeEchouee(neuf)});
    EXPECT_FALSE(QFileInfo::exists(neuf.dossier()));
}

TEST(SauvegardesAutomatiques, AFailedSaveLeavesTheBackupsAsTheyWere)
{
    Ouvert o(3);
    o.sauver(4);
    o.sauver(5);
    const QStringList avant = o.sauvegardes();
    ASSERT_EQ(avant.size(), 2);
    const QByteArray premiere = o.lire(avant[0]);
    const QByteArray seconde = o.lire(avant[1]);
    AccesDefaillant& acces = o.p.env.acces;
    for (qint64 a : {qint64(0), qint64(344), AccesFichiers::TailleBloc, qint64(1375999), qint64(-1)}) {
        SCOPED_TRACE(a);
        acces.echecEcritureA = a;
        acces.echecValidation = a < 0;
        o.p.env.dialogues.informations.clear();
        o.sauver(9);
        EXPECT_EQ(o.p.env.dialogues.informations,
                  QStringList{QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible.")});
        EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(5)));
        EXPECT_EQ(o.sauvegardes(), avant);
        EXPECT_EQ(o.lire(avant[0]), premiere);
        EXPECT_EQ(o.lire(avant[1]), seconde);
        EXPECT_EQ(o.m->couleurGrille(), RougeClair) << "the table is not in the file";
    }
    // The first save of all failing leaves no backups folder behind.
    Ouvert neuf(2);
    neuf.p.env.acces.echecValidation = true;
    neuf.sauver(3);
    EXPECT_FALSE(QFileInfo::exists(neuf.dossier()));
}

// A folder full of backups over sixty days: a save keeps the twenty newest and the
// last one of each of the last thirty days, and nothing else of this journal's.
TEST(SauvegardesAutomatiques, AFullFolderKeepsTheTwentyNewestAndTheLastOfEachOfThirtyDays)
{
    Ouvert o(3);
    const QDate aujourdhui(2024, 3, 5);
    QDir().mkpath(o.dossier());
    auto nom = [](const QDateTime& instant, int rang = 1) {
        return QStringLiteral("SyDiCardo_") + instant.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
               (rang > 1 ? QStringLiteral("_%1").arg(rang) : QString()) + QStringLiteral(".dat");
    };
    auto poser = [&](const QString& n) { o.p.env.ecrire(QStringLiteral("sauvegardes/") + n, "x"); };
    QStringList toutes;
    for (int jour = 1; jour < 60; ++jour) {
        const QDate date = aujourdhui.addDays(-jour);
        toutes << nom(QDateTime(date, QTime(9, 0))) << nom(QDateTime(date, QTime(18, 0)));
        // Day 10 had twelve saves within one second: rank 12 is its last, not rank 9.
        if (jour == 10)
            for (int rang = 2; rang <= 12; ++rang)
                toutes << nom(QDateTime(date, QTime(18, 0)), rang);
    }
    toutes << nom(QDateTime(aujourdhui, QTime(8, 0))) << nom(QDateTime(aujourdhui, QTime(9, 0)));
    // Made before the clock was put back: newer by its name than anything else.
    const QString avenir = nom(QDateTime(aujourdhui.addDays(1), QTime(10, 0)));
    toutes << avenir;
    for (const QString& n : toutes)
        poser(n);
    const QStringList etrangers = {QStringLiteral("notes.txt"), QStringLiteral("SyDiCardo_pas-une-date.dat"),
                                   QStringLiteral("Autre_2023-01-01_00-00-00.dat"),
                                   QStringLiteral("SyDiCardo_2023-01-01_00-00-00_1.dat")};
    for (const QString& n : etrangers)
        poser(n);

    o.p.env.horloge.regler(QDateTime(aujourdhui, QTime(12, 0)));
    o.sauver(4);

    // Newest first: tomorrow's, today's three, then two a day (day 10 with its ranks).
    std::set<QString> attendus = {avenir, nom(QDateTime(aujourdhui, QTime(12, 0))),
                                  nom(QDateTime(aujourdhui, QTime(9, 0))), nom(QDateTime(aujourdhui, QTime(8, 0)))};
    for (int jour = 1; jour <= 8; ++jour)
        attendus.insert({nom(QDateTime(aujourdhui.addDays(-jour), QTime(18, 0))),
                         nom(QDateTime(aujourdhui.addDays(-jour), QTime(9, 0)))});
    ASSERT_EQ(attendus.size(), 20u) << "the twenty newest";
    for (int jour = 9; jour < 30; ++jour)
        attendus.insert(nom(QDateTime(aujourdhui.addDays(-jour), QTime(18, 0)), jour == 10 ? 12 : 1));
    for (const QString& n : etrangers)
        attendus.insert(n);
    const QStringList restes = o.sauvegardes();
    EXPECT_EQ(std::set<QString>(restes.begin(), restes.end()), attendus);
    EXPECT_EQ(o.lire(nom(QDateTime(aujourdhui, QTime(12, 0)))), OctetsData(Journal(3)));
    EXPECT_TRUE(o.p.env.dialogues.informations.isEmpty());
}

// A clock put back 26 days (a dead battery, a wrong zone): the backups made before,
// on sixteen days now "in the future", are not old ones to rotate away.
TEST(SauvegardesAutomatiques, BackupsDatedAfterNowAreNeverRemoved)
{
    Ouvert o(3);
    const QDateTime vrai(QDate(2024, 3, 31), QTime(20, 0));
    QDir().mkpath(o.dossier());
    QStringList avenir;
    for (int jour = 0; jour < 16; ++jour)
        for (const QTime heure : {QTime(8, 0), QTime(12, 30), QTime(19, 0)})
            avenir << QStringLiteral("SyDiCardo_") +
                          QDateTime(vrai.date().addDays(-jour), heure).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                          QStringLiteral(".dat");
    for (const QString& n : avenir)
        o.p.env.ecrire(QStringLiteral("sauvegardes/") + n, "x");

    const QDateTime recule = vrai.addDays(-26);
    for (int i = 0; i < 25; ++i) {
        o.p.env.horloge.regler(recule.addSecs(60 * i));
        o.sauver(4 + i);
    }
    const QStringList restes = o.sauvegardes();
    for (const QString& n : avenir)
        EXPECT_TRUE(restes.contains(n)) << n.toStdString();
    EXPECT_EQ(restes.size(), avenir.size() + Sauvegardes::NbRecentes)
        << "the rotation still keeps the twenty newest of those made since";
}

TEST(SauvegardesAutomatiques, RestoringListsTheBackupsNewestFirstAndReadsTheChosenOneForTheNextSave)
{
    Ouvert o(3);
    o.sauver(4);
    o.p.env.horloge.regler(QDateTime(QDate(2024, 3, 6), QTime(21, 30, 5)));
    o.sauver(5);
    o.m->tableau().setLigne(6, Mesure(6));
    o.p.env.dialogues.reponses = {Reponse::Non};
    o.p.env.dialogues.choixSauvegardes = {1};
    o.declencher("MenuItem15");

    EXPECT_EQ(o.p.env.dialogues.questions, QStringList{QuestionNonSauvegarde})
        << "unsaved readings are asked about first";
    ASSERT_EQ(o.p.env.dialogues.listesSauvegardes.size(), 1);
    const QList<SauvegardeProposee>& liste = o.p.env.dialogues.listesSauvegardes[0];
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].instant, QDateTime(QDate(2024, 3, 6), QTime(21, 30, 5)));
    EXPECT_EQ(liste[0].mesures, 4);
    EXPECT_EQ(liste[1].instant, QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9)));
    EXPECT_EQ(liste[1].mesures, 3);

    EXPECT_TRUE(MemesLignes(o.m->tableau().lignes(), Journal(3)));
    EXPECT_EQ(o.m->tableau().ligneCourante(), 4);
    EXPECT_EQ(o.m->NomFichier(), o.p.env.chemin(Dat)) << "the journal stays the current file";
    EXPECT_EQ(o.m->windowTitle(), Titre(Dat));
    EXPECT_TRUE(o.m->tableau().estModifie());
    EXPECT_EQ(o.m->couleurGrille(), RougeClair) << "the file does not hold the table yet";
    EXPECT_EQ(o.p.env.dialogues.informations,
              QStringList{QStringLiteral("Sauvegarde du 05/03/2024 à 07:04:09 lue : 3 mesure(s). Elle remplacera le "
                                         "fichier \"SyDiCardo.dat\" à la prochaine sauvegarde, qui gardera la version "
                                         "actuelle parmi les sauvegardes.")});
    EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(5))) << "nothing written yet";
    // Why the grid is red, in one line beside it.
    EXPECT_EQ(o.m->ligneEtat(), QStringLiteral("Sauvegarde relue, pas encore enregistrée dans le fichier."));

    // Closing asks what each answer does to the journal on disk; cancelled, nothing changes.
    o.p.env.dialogues.reponses = {Reponse::Annuler};
    EXPECT_FALSE(o.m->close());
    ASSERT_EQ(o.p.env.dialogues.questions.size(), 2);
    EXPECT_EQ(o.p.env.dialogues.questions[1],
              QStringLiteral("Le tableau est la sauvegarde relue, pas encore enregistrée.\n\n"
                             "Oui : elle remplace le journal \"SyDiCardo.dat\" sur le disque ; la version qu'elle "
                             "remplace est gardée dans les sauvegardes.\n"
                             "Non : le journal \"SyDiCardo.dat\" reste tel qu'il est sur le disque ; la sauvegarde "
                             "relue est laissée de côté (elle reste dans les sauvegardes).\n"
                             "Annuler : revenir au tableau."));

    // The next save writes it, and keeps the journal it replaces.
    o.p.env.horloge.regler(QDateTime(QDate(2024, 3, 6), QTime(21, 31, 0)));
    o.declencher("MenuItem2");
    EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(3)));
    EXPECT_EQ(o.lire(QStringLiteral("SyDiCardo_2024-03-06_21-31-00.dat")), OctetsData(Journal(5)));
    EXPECT_EQ(o.m->couleurGrille(), Creme);
    EXPECT_FALSE(o.m->tableau().estModifie());
    EXPECT_EQ(o.m->ligneEtat(), QStringLiteral("Enregistré le 06/03/2024 à 21:31:00."));
}

TEST(SauvegardesAutomatiques, RestoringCancelledOrWithoutBackupsChangesNothing)
{
    {
        Ouvert o(3);
        o.declencher("MenuItem15");
        EXPECT_EQ(o.p.env.dialogues.informations,
                  QStringList{QStringLiteral("Aucune sauvegarde du fichier \"SyDiCardo.dat\" dans le dossier des "
                                             "sauvegardes.")});
        EXPECT_TRUE(o.p.env.dialogues.listesSauvegardes.isEmpty());
    }
    Ouvert o(3);
    o.sauver(4);
    o.m->tableau().setLigne(5, Mesure(5));
    // Cancelled at the unsaved-readings question: no list.
    o.p.env.dialogues.reponses = {Reponse::Annuler};
    o.declencher("MenuItem15");
    EXPECT_TRUE(o.p.env.dialogues.listesSauvegardes.isEmpty());
    // Cancelled in the list.
    o.p.env.dialogues.reponses = {Reponse::Non};
    o.declencher("MenuItem15");
    EXPECT_EQ(o.p.env.dialogues.listesSauvegardes.size(), 1);
    EXPECT_TRUE(MemesLignes(o.m->tableau().lignes(), Journal(5)));
    EXPECT_EQ(o.m->couleurGrille(), Creme);
    // A backup that can no longer be read: said, and nothing changes.
    QFile::resize(o.p.env.chemin(QStringLiteral("sauvegardes/SyDiCardo_2024-03-05_07-04-09.dat")), 1000);
    o.p.env.dialogues.reponses = {Reponse::Non};
    o.p.env.dialogues.choixSauvegardes = {0};
    o.p.env.dialogues.informations.clear();
    o.declencher("MenuItem15");
    EXPECT_EQ(o.p.env.dialogues.listesSauvegardes.last()[0].mesures, 2) << "the whole records it holds";
    EXPECT_EQ(o.p.env.dialogues.informations,
              QStringList{QStringLiteral("Lecture du fichier \"SyDiCardo_2024-03-05_07-04-09.dat\" impossible.")});
    EXPECT_TRUE(MemesLignes(o.m->tableau().lignes(), Journal(5)));
}

// Copies of a medical record: the folder of backups and every backup in it are their
// owner's alone, whatever the umask.
TEST(SauvegardesAutomatiques, TheBackupsFolderAndItsBackupsAreTheOwnersAlone)
{
    Ouvert o(3);
    o.sauver(4);
    ASSERT_EQ(o.sauvegardes().size(), 1);
    EXPECT_EQ(QFile::permissions(o.dossier()) & 0xF0FF,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QFile::permissions(o.dossier() + QLatin1Char('/') + o.sauvegardes().constFirst()) & 0xF0FF,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The journal's own file becomes the backup under a second name when it can: the
// save then writes the bytes once. Where it cannot (a journal others may read, a
// file system without hard links) the backup is a copy of the owner's alone.
// Either way the backup holds the version replaced and the journal the new one.
TEST(SauvegardesAutomatiques, ABackupIsTheReplacedFileItselfWhenItCanBeAndACopyOtherwise)
{
    const QFileDevice::Permissions proprietaire = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        const char* cas;
        QFileDevice::Permissions mode;
        bool sansLiens;
        bool lien;
    } cas[] = {
        {"the owner's journal", proprietaire, false, true},
        {"a journal others may read", proprietaire | QFileDevice::ReadGroup | QFileDevice::ReadOther, false, false},
        {"no hard links", proprietaire, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Ouvert o(3, c.mode);
        o.p.env.acces.sansLiens = c.sansLiens;
        const ino_t avant = Inode(o.p.env.chemin(Dat));
        o.sauver(4);
        ASSERT_EQ(o.sauvegardes().size(), 1);
        const QString sauvegarde = o.dossier() + QLatin1Char('/') + o.sauvegardes().constFirst();
        EXPECT_EQ(Inode(sauvegarde) == avant, c.lien);
        EXPECT_NE(Inode(o.p.env.chemin(Dat)), avant);
        EXPECT_EQ(o.lire(o.sauvegardes().constFirst()), OctetsData(Journal(3)));
        EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(4)));
        EXPECT_EQ(QFile::permissions(sauvegarde) & 0xF0FF, c.lien ? c.mode : proprietaire);
        EXPECT_EQ(QFile::permissions(o.p.env.chemin(Dat)) & 0xF0FF, c.mode);

        // The next save replaces the journal again; the backup keeps its bytes.
        o.sauver(5);
        EXPECT_EQ(o.lire(QFileInfo(sauvegarde).fileName()), OctetsData(Journal(3)));
        EXPECT_TRUE(o.p.env.dialogues.informations.isEmpty()) << o.p.env.dialogues.informations.join('|').toStdString();
    }
}

// The backups folder is the program's own: a symbolic link there (to a folder others
// may read), a folder of another user or a file in its place receives nothing; the save
// goes on and says why. A folder of the user's that others may enter is made private.
TEST(SauvegardesAutomatiques, ABackupsFolderThatIsNotTheProgramsOwnReceivesNothingAndTheSaveSaysWhy)
{
    constexpr uint Personne = 65534;
    const struct {
        const char* cas;
        std::function<void(const QString& dossier, const QString& ailleurs)> preparer;
        const char* raison; // null: the backup is made
        bool racineSeule;
    } cas[] = {
        {"a link to a folder anyone may write",
         [](const QString& dossier, const QString& ailleurs) {
             ::chmod(QFile::encodeName(ailleurs).constData(), 01777);
             QFile::link(ailleurs, dossier);
         },
         " est un lien symbolique vers ", false},
        {"a link to a folder of the user's own",
         [](const QString& dossier, const QString& ailleurs) { QFile::link(ailleurs, dossier); },
         " est un lien symbolique vers ", false},
        {"a folder of another user",
         [](const QString& dossier, const QString&) {
             QDir().mkdir(dossier);
             ::chmod(QFile::encodeName(dossier).constData(), 0700);
             ::chown(QFile::encodeName(dossier).constData(), Personne, Personne);
         },
         " appartient à un autre utilisateur", true},
        {"a file in its place",
         [](const QString& dossier, const QString&) {
             QFile f(dossier);
             (void)f.open(QIODevice::WriteOnly);
         },
         " n'est pas un dossier.", false},
        {"a folder of the user's that others may enter",
         [](const QString& dossier, const QString&) {
             QDir().mkdir(dossier);
             ::chmod(QFile::encodeName(dossier).constData(), 0755);
         },
         nullptr, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.racineSeule && ::geteuid() != 0)
            continue; // only root can make a folder of another user
        Ouvert o(3);
        QTemporaryDir ailleurs;
        c.preparer(o.dossier(), ailleurs.path());
        o.sauver(4);
        EXPECT_EQ(o.p.env.lire(Dat), OctetsData(Journal(4))) << "the save went on";
        EXPECT_TRUE(QDir(ailleurs.path()).isEmpty()) << "a backup went through the link";
        if (!c.raison) {
            EXPECT_TRUE(o.p.env.dialogues.informations.isEmpty())
                << o.p.env.dialogues.informations.join('|').toStdString();
            EXPECT_EQ(o.sauvegardes(), QStringList{QStringLiteral("SyDiCardo_2024-03-05_07-04-09.dat")});
            EXPECT_EQ(QFile::permissions(o.dossier()) & 0xF0FF,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            continue;
        }
        ASSERT_EQ(o.p.env.dialogues.informations.size(), 1);
        const QString message = o.p.env.dialogues.informations.first();
        EXPECT_TRUE(message.startsWith(MessageSauvegardeEchouee(o) + QStringLiteral(".\n"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.raison))) << message.toStdString();
        if (QFileInfo(o.dossier()).isDir() && !QFileInfo(o.dossier()).isSymLink()) {
            EXPECT_TRUE(o.sauvegardes().isEmpty());
        }
        EXPECT_EQ(o.m->couleurGrille(), Creme) << "the file holds the table";
    }
}

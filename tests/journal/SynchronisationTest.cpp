// What a journal in a synchronised folder needs from the core: conflict copies told
// apart from other files and put away, another journal's rows read back as readings,
// and the readings typed here merged into a version changed on disk.
#include "journal/core/CopiesConflit.h"
#include "journal/core/DocumentJournal.h"
#include "journal/core/DossierSynchronise.h"
#include "journal/core/MesuresJournal.h"
#include "journal/core/VerrouJournal.h"
#include "support/AccesDefaillant.h"
#include "support/HorlogeFixe.h"
#include "support/JournalExemple.h"
#include "support/LigneTest.h"
#include "support/VariableEnvironnement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using Ligne = TableauMesures::Ligne;

namespace {
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Ligne Lecture(const QString& date, const QString& heure, const QString& maxi, const QString& mini = "80",
              QStringList produits = {})
{
    return LigneTest{.date = date,
                     .heure = heure,
                     .maxima = maxi,
                     .minima = mini,
                     .pulsation = QStringLiteral("64"),
                     .produits = std::move(produits)}
        .ligne();
}
} // namespace

TEST(CopiesConflit, TheNamesEachToolGivesAndNoOther)
{
    const QString journal = QStringLiteral("SyDiCardo.dat");
    const struct {
        const char* nom;
        const char* outil;
    } cas[] = {
        {"SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat", "Syncthing"},
        {"SyDiCardo (conflicted copy 2024-03-05 070409).dat", "Nextcloud"},
        {"SyDiCardo (conflicted copy Marie 2024-03-05 070409).dat", "Nextcloud"},
        {"SyDiCardo_conflict-20240305-070409.dat", "Nextcloud"},
        {"SyDiCardo (Portable de Marie's conflicted copy 2024-03-05).dat", "Dropbox"},
        {"SyDiCardo (Portable de Marie\u2019s conflicted copy 2024-03-05).dat", "Dropbox"},
        {"SyDiCardo (copie en conflit de Portable 2024-03-05).dat", "Dropbox"},
        // Not copies of this journal, nor copies at all.
        {"SyDiCardo.dat", ""},
        {"SyDiCardo-20240305-070409.dat", ""},
        {"SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.csv", ""},
        {"Autre.sync-conflict-20240305-070409-ABCDEF7.dat", ""},
        {"SyDiCardoX.sync-conflict-20240305-070409-ABCDEF7.dat", ""},
        {".syncthing.SyDiCardo.dat.tmp", ""},
        {"SyDiCardo.dat.illisible-20240305-070409", ""},
        {"SyDiCardo (2).dat", ""},
        {"SyDiCardo_conflict-2024.dat", ""},
        {"sydicardo.sync-conflict-20240305-070409-ABCDEF7.dat", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CopiesConflit::Outil(journal, QString::fromUtf8(c.nom)), QString::fromUtf8(c.outil)) << c.nom;
    // The journal's own name may hold characters that mean something in a pattern.
    EXPECT_EQ(CopiesConflit::Outil(QStringLiteral("Tension (2024).dat"),
                                   QStringLiteral("Tension (2024).sync-conflict-20240305-070409-ABCDEF7.dat")),
              QStringLiteral("Syncthing"));
}

TEST(CopiesConflit, FoundBesideTheJournalAndPutAwayUnderTheirOwnNameNeverOverAnother)
{
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    const QString journal = d.filePath(QStringLiteral("SyDiCardo.dat"));
    const QString copie = d.filePath(QStringLiteral("SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat"));
    Ecrire(journal, "j");
    Ecrire(copie, "copie");
    Ecrire(d.filePath(QStringLiteral("Autre.dat")), "a");
    EXPECT_EQ(CopiesConflit::Trouver(journal), QStringList{copie});

    // A backup of the same name is already there: the copy takes the next free name.
    d.mkdir(QStringLiteral("sauvegardes"));
    Ecrire(d.filePath(QStringLiteral("sauvegardes/SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat")), "avant");
    const QString rangee = CopiesConflit::Ranger(copie, AccesFichiers::disque()).chemin;
    EXPECT_EQ(rangee, d.filePath(QStringLiteral("sauvegardes/SyDiCardo.sync-conflict-20240305-070409-ABCDEF7-2.dat")));
    EXPECT_EQ(Lire(rangee), QByteArray("copie"));
    EXPECT_EQ(Lire(d.filePath(QStringLiteral("sauvegardes/SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat"))),
              QByteArray("avant"));
    EXPECT_TRUE(CopiesConflit::Trouver(journal).isEmpty());
}

// A backups folder on another file system (a disk mounted there): the copy arrives
// whole, or, that disk full, not at all; nothing cut short is left among the backups
// and the copy stays beside the journal. Each case runs in a child process with a
// mount of its own (a small memory file system over the folder).
TEST(CopiesConflit, OntoAnotherFileSystemTheCopyArrivesWholeOrNotAtAll)
{
    const struct {
        const char* cas;
        const char* options;
        const char* vu; // as the child saw the folder
    } cas[] = {
        {"room enough", "size=4m,mode=0700",
         "SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat entière\n"
         "SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat"},
        {"a full disk", "size=64k,mode=0700", "non rangée"},
    };
    QByteArray octets(1376000, '\0');
    for (qsizetype i = 0; i < octets.size(); ++i)
        octets[i] = static_cast<char>(i * 7 % 251);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QTemporaryDir racine;
        const QDir d(racine.path());
        const QString copie = d.filePath(QStringLiteral("SyDiCardo.sync-conflict-20240305-070409-ABCDEF7.dat"));
        const QString sauvegardes = d.filePath(QStringLiteral("sauvegardes"));
        const QString rapport = d.filePath(QStringLiteral("vu.txt"));
        Ecrire(copie, octets);
        ASSERT_TRUE(d.mkdir(QStringLiteral("sauvegardes")));
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", QFile::encodeName(sauvegardes).constData(), "tmpfs", 0, c.options) != 0)
                ::_exit(77);
            const QString rangee = CopiesConflit::Ranger(copie, AccesFichiers::disque()).chemin;
            QStringList vu{rangee.isEmpty()
                               ? QStringLiteral("non rangée")
                               : QFileInfo(rangee).fileName() +
                                     (Lire(rangee) == octets ? QStringLiteral(" entière") : QStringLiteral(" abîmée"))};
            vu << QDir(sauvegardes).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            QFile f(rapport);
            const bool ecrit = f.open(QIODevice::WriteOnly) && f.write(vu.join(u'\n').toUtf8()) >= 0 && f.flush();
            ::_exit(ecrit ? 0 : 1);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
        ASSERT_TRUE(WIFEXITED(statut));
        if (WEXITSTATUS(statut) == 77)
            GTEST_SKIP() << "no mount of its own here: the test needs root and mount namespaces";
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        EXPECT_EQ(QString::fromUtf8(Lire(rapport)), QString::fromUtf8(c.vu));
        const bool rangee = QByteArray(c.vu).startsWith("SyDiCardo");
        EXPECT_EQ(QFileInfo::exists(copie), !rangee);
        if (!rangee) {
            EXPECT_EQ(Lire(copie), octets) << "the copy stays as it was";
        }
    }
}

TEST(MesuresDesLignes, DatedRowsAreReadingsWithTheirProductsOthersAreSaidWhy)
{
    std::vector<Ligne> lignes(7);
    lignes[0] = Lecture("05/03/2024", "07:04:09", "135", "85", {"Ramipril", "", "Aspirine"});
    lignes[1] = Lecture("05/03/2024", "19:30", "", "");   // a pulse alone is a reading of the journal
    lignes[2] = Lecture("31/02/2024", "07:00:00", "130"); // no such day
    lignes[3] = Lecture("05/03/2024", "7h", "130");       // no time
    lignes[4] = Lecture("05/03/2024", "07:00:00", "13O"); // a letter O for a zero
    // lignes[5] stays empty: skipped without a word.
    lignes[6] = LigneTest{.date = "06/03/2024", .heure = "08:00:00"}.ligne(); // nothing measured
    const MesuresDeLignes lues = MesuresDesLignes(lignes);
    ASSERT_EQ(lues.mesures.size(), 2u);
    EXPECT_EQ(lues.mesures[0].maxima, 135);
    EXPECT_EQ(lues.mesures[0].produits, (QStringList{"Ramipril", "", "Aspirine"}));
    EXPECT_EQ(lues.mesures[0].ligne, 1);
    EXPECT_EQ(lues.mesures[1].heure, QTime(19, 30));
    EXPECT_EQ(lues.mesures[1].maxima, 0);
    EXPECT_EQ(lues.mesures[1].pulsation, 64);
    std::vector<std::pair<int, QString>> refus;
    for (const LigneNonReprise& r : lues.nonReprises)
        refus.emplace_back(r.ligne, r.raison);
    EXPECT_EQ(refus, (std::vector<std::pair<int, QString>>{{3, "date illisible"},
                                                           {4, "heure illisible"},
                                                           {5, "valeur illisible"},
                                                           {7, "ni Maxima, ni Minima, ni Pulsation"}}));
}

namespace {
struct Document {
    QTemporaryDir dossier;
    TableauMesures tableau;
    AccesDefaillant acces;
    HorlogeFixe horloge{QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0))};
    DocumentJournal document{tableau, acces, horloge};
    QString chemin;

    explicit Document(const std::vector<Ligne>& surDisque)
    {
        document.setRepertoire(dossier.path() + QLatin1Char('/'));
        chemin = document.chemin(DocumentJournal::NomDataDefaut);
        Ecrire(chemin, OctetsJournal(surDisque));
        document.setNomFichier(chemin);
        EXPECT_TRUE(document.lire(chemin).lue());
    }
};
} // namespace

TEST(FusionAvecDisque, TheVersionOnDiskGetsTheReadingsTypedHereInDateOrderAndNothingElse)
{
    const Ligne a = Lecture("01/03/2024", "07:00:00", "130", "80", {"Ramipril"});
    const Ligne b = Lecture("02/03/2024", "07:00:00", "131", "81", {"Ramipril"});
    Document d({a, b});
    // Here: a reading typed, and another one typed earlier in the day.
    const Ligne ici1 = Lecture("05/03/2024", "19:00:00", "140", "90", {"Ramipril", "Amlodipine"});
    const Ligne ici2 = Lecture("05/03/2024", "07:00:00", "128", "79", {"Ramipril"});
    // And a row stamped with its date and time, nothing typed yet: it goes over as it is.
    const Ligne ici3 = LigneTest{.date = "05/03/2024", .heure = "20:00:00", .produits = {"Ramipril"}}.ligne();
    d.tableau.setLigne(3, ici1);
    d.tableau.setLigne(4, ici2);
    d.tableau.setLigne(5, ici3);
    // Elsewhere: b kept, a reading added, one at the same moment as one typed here.
    const Ligne ailleurs1 = Lecture("04/03/2024", "07:00:00", "125");
    const Ligne ailleurs2 = Lecture("05/03/2024", "07:00:00", "150");
    Ecrire(d.chemin, OctetsJournal({a, b, ailleurs1, ailleurs2}));

    const DocumentJournal::ResultatFusion fusion = d.document.fusionnerAvecDisque();
    ASSERT_EQ(fusion.etat, DocumentJournal::ResultatFusion::Etat::Fusionnee);
    EXPECT_EQ(fusion.saisies, 3);
    EXPECT_EQ(fusion.ajout.premiereLigne, 5);
    std::vector<Ligne> attendu(TableauMesures::NbLignes);
    for (size_t i = 0; const Ligne& l : {a, b, ailleurs1, ailleurs2, ici2, ici1, ici3})
        attendu[i++] = l;
    EXPECT_EQ(d.tableau.lignes(), attendu);
    // Unsaved, and the next save replaces the version just read without a question.
    EXPECT_FALSE(d.document.tableauDuFichier());
    EXPECT_TRUE(d.document.sauver(d.chemin, [] { return false; }).reussie());
    EXPECT_EQ(Lire(d.chemin), OctetsJournal(attendu));
}

TEST(FusionAvecDisque, AReadingDeletedHereIsDeletedFromTheDiskVersionWhereItIsStillAsItWas)
{
    const Ligne a = Lecture("01/03/2024", "07:00:00", "130");
    const Ligne b = Lecture("02/03/2024", "07:00:00", "131");
    const Ligne c = Lecture("03/03/2024", "07:00:00", "132");
    const Ligne x = Lecture("04/03/2024", "07:00:00", "125");  // added by the other side
    const Ligne b2 = Lecture("02/03/2024", "07:00:00", "141"); // b as the other side corrected it
    const Ligne vide{};
    // Read here: a, b, c; here row 2 (b) is emptied, and in the last case b is typed
    // again in row 4 (moved, as a user would).
    struct Cas {
        const char* nom;
        std::vector<Ligne> disque;
        bool retapee;
        std::vector<Ligne> attendu;
        int supprimees;
        int ajoutees;
    };
    const Cas cas[] = {
        {"still there, a reading added elsewhere", {a, b, c, x}, false, {a, vide, c, x}, 1, 0},
        {"corrected elsewhere: the other side's reading stays", {a, b2, c, x}, false, {a, b2, c, x}, 0, 0},
        {"deleted elsewhere too", {a, vide, c, x}, false, {a, vide, c, x}, 0, 0},
        {"moved elsewhere in the disk version", {a, c, b, x}, false, {a, c, vide, x}, 1, 0},
        {"typed again here further down", {a, b, c, x}, true, {a, vide, c, x, b}, 1, 1},
    };
    for (const Cas& k : cas) {
        Document d({a, b, c});
        d.tableau.setLigne(2, vide);
        if (k.retapee)
            d.tableau.setLigne(4, b);
        Ecrire(d.chemin, OctetsJournal(k.disque));
        const DocumentJournal::ResultatFusion fusion = d.document.fusionnerAvecDisque();
        ASSERT_EQ(fusion.etat, DocumentJournal::ResultatFusion::Etat::Fusionnee) << k.nom;
        EXPECT_EQ(fusion.supprimees, k.supprimees) << k.nom;
        EXPECT_EQ(fusion.ajout.ajoutees, k.ajoutees) << k.nom;
        std::vector<Ligne> attendu = k.attendu;
        attendu.resize(TableauMesures::NbLignes);
        EXPECT_EQ(d.tableau.lignes(), attendu) << k.nom;
        EXPECT_TRUE(d.document.sauver(d.chemin, [] { return false; }).reussie()) << k.nom;
        EXPECT_EQ(Lire(d.chemin), OctetsJournal(attendu)) << k.nom;
    }
}

TEST(FusionAvecDisque, NothingChangesWhenTheDiskVersionCannotTakeThemOrARowIsNoReading)
{
    const Ligne a = Lecture("01/03/2024", "07:00:00", "130");
    {
        Document d({a});
        d.tableau.setLigne(2, Lecture("05/03/2024", "07:00:00", "140"));
        // Elsewhere the table's last row was filled: nothing goes after it.
        std::vector<Ligne> plein(TableauMesures::NbLignes);
        plein[0] = a;
        plein.back() = Lecture("04/03/2024", "07:00:00", "125");
        Ecrire(d.chemin, OctetsJournal(plein));
        const auto avant = d.tableau.lignes();
        EXPECT_EQ(d.document.fusionnerAvecDisque().etat, DocumentJournal::ResultatFusion::Etat::PasDePlace);
        EXPECT_EQ(d.tableau.lignes(), avant);
        EXPECT_EQ(d.document.sauver(d.chemin, [] { return false; }).refus,
                  DocumentJournal::ResultatSauver::Refus::ModifieSurDisque)
            << "the version on disk is still the other one";
    }
    {
        Document d({a});
        d.tableau.setCellule(TableauMesures::ColMaxi, 2, QStringLiteral("140"));
        const auto fusion = d.document.fusionnerAvecDisque();
        EXPECT_EQ(fusion.etat, DocumentJournal::ResultatFusion::Etat::LignesNonReprises);
        EXPECT_EQ(fusion.lignesNonReprises, std::vector<int>{2});
    }
}

TEST(FusionAvecDisque, AFailedSaveDoesNotHideWhatWasTypedSinceTheLastOne)
{
    const Ligne a = Lecture("01/03/2024", "07:00:00", "130");
    Document d({a});
    const Ligne ici = Lecture("05/03/2024", "07:00:00", "140");
    d.tableau.setLigne(2, ici);
    d.acces.echecEcritureA = 0;
    EXPECT_FALSE(d.document.sauver(d.chemin).reussie());
    d.acces.echecEcritureA = -1;
    const Ligne ailleurs = Lecture("03/03/2024", "07:00:00", "125");
    Ecrire(d.chemin, OctetsJournal({a, ailleurs}));
    ASSERT_EQ(d.document.fusionnerAvecDisque().etat, DocumentJournal::ResultatFusion::Etat::Fusionnee);
    EXPECT_EQ(d.tableau.ligne(3), ici);
}

TEST(DossierSynchronise, EachToolIsKnownByItsOwnFilesInTheFolderOrAbove)
{
    QTemporaryDir racine;
    const QDir d(racine.path());
    for (const char* sous : {"st/a/b", "nc", "db", "maison/.dropbox", "simple"})
        d.mkpath(QString::fromUtf8(sous));
    d.mkdir(QStringLiteral("st/.stfolder"));
    Ecrire(d.filePath(QStringLiteral("nc/._sync_4f2a9c.db")), "");
    Ecrire(d.filePath(QStringLiteral("db/.dropbox")), "{}");
    d.mkdir(QStringLiteral("db/.dropbox.cache"));
    EXPECT_EQ(OutilSynchronisation(d.filePath(QStringLiteral("st/a/b"))), QStringLiteral("Syncthing"));
    EXPECT_EQ(OutilSynchronisation(d.filePath(QStringLiteral("nc"))), QStringLiteral("Nextcloud"));
    EXPECT_EQ(OutilSynchronisation(d.filePath(QStringLiteral("db"))), QStringLiteral("Dropbox"));
    // Dropbox's settings folder in a home folder is no synchronised folder.
    EXPECT_EQ(OutilSynchronisation(d.filePath(QStringLiteral("maison"))), QString());
    EXPECT_EQ(OutilSynchronisation(d.filePath(QStringLiteral("simple"))), QString());
}

TEST(DossierSynchronise, NextcloudIsKnownByItsJournalsNamesInAnyCaseAndOnlyAsFiles)
{
    const struct {
        const char* nom;
        bool dossier;
        const char* outil;
    } cas[] = {
        {".sync_4f2a9c.db", false, "Nextcloud"},
        {".sync_.db", false, "Nextcloud"},
        {"._SYNC_4F2A9C.DB", false, "Nextcloud"},
        {".OwnCloudSync.log", false, "Nextcloud"},
        {".sync_4f2a9c.db", true, ""},
        {".sync_4f2a9c.db-wal", false, ""},
        {".syncdb", false, ""},
        {"sync_4f2a9c.db", false, ""},
        {".owncloudsync.log.1", false, ""},
    };
    for (const auto& c : cas) {
        QTemporaryDir racine;
        const QDir d(racine.path());
        const QString nom = QString::fromUtf8(c.nom);
        if (c.dossier)
            d.mkdir(nom);
        else
            Ecrire(d.filePath(nom), "");
        EXPECT_EQ(OutilSynchronisation(racine.path()), QString::fromUtf8(c.outil)) << c.nom;
    }
}

TEST(DossierSynchronise, TheLockOfAJournalThereStaysOnThisMachineAndStillHolds)
{
    QTemporaryDir racine;
    const QDir d(racine.path());
    d.mkdir(QStringLiteral(".stfolder"));
    const QString journal = d.filePath(QStringLiteral("SyDiCardo.dat"));
    Ecrire(journal, "");
    const QString verrou = VerrouJournal::cheminVerrou(journal);
    EXPECT_TRUE(verrou.startsWith(VerrouJournal::DossierVerrousLocaux() + QLatin1Char('/'))) << verrou.toStdString();
    // Another journal of the same name elsewhere has a lock of its own.
    QTemporaryDir autre;
    QDir(autre.path()).mkdir(QStringLiteral(".stfolder"));
    EXPECT_NE(VerrouJournal::cheminVerrou(autre.path() + QStringLiteral("/SyDiCardo.dat")), verrou);

    VerrouJournal premier;
    EXPECT_EQ(premier.prendre(journal), VerrouJournal::Etat::Tenu);
    EXPECT_EQ(d.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("SyDiCardo.dat")})
        << "nothing beside the journal for the tool to carry";
    // A second copy of this machine is still kept out, here in a child process as in life.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        VerrouJournal second;
        ::_exit(second.prendre(journal) == VerrouJournal::Etat::TenuAilleurs ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

namespace {
// How a second copy of this machine takes the lock of `journal`, in a child process as
// in life, after `preparer` (a mount of its own...): its state, or 77 when the child
// could not be prepared.
int EtatDansUnEnfant(const QString& journal, const std::function<bool()>& preparer = {})
{
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        if (preparer && !preparer())
            ::_exit(77);
        VerrouJournal second;
        ::_exit(static_cast<int>(second.prendre(journal)));
    }
    int statut = 0;
    if (::waitpid(enfant, &statut, 0) != enfant || !WIFEXITED(statut))
        return -1;
    return WEXITSTATUS(statut);
}
} // namespace

// A second copy that reaches the journal through another path (a symbolic link to its
// folder, or to the synchronised folder above, a bind mount) finds the same lock.
TEST(DossierSynchronise, EveryPathToTheJournalFindsTheSameLock)
{
    QTemporaryDir racine;
    const QDir d(racine.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("synchro/.stfolder")));
    ASSERT_TRUE(d.mkpath(QStringLiteral("synchro/tension")));
    ASSERT_TRUE(d.mkpath(QStringLiteral("montage")));
    const QString journal = d.filePath(QStringLiteral("synchro/tension/SyDiCardo.dat"));
    Ecrire(journal, "");
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("synchro/tension")), d.filePath(QStringLiteral("lien-tension"))));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("synchro")), d.filePath(QStringLiteral("lien-synchro"))));
    const QByteArray montage = QFile::encodeName(d.filePath(QStringLiteral("montage")));
    const QByteArray synchro = QFile::encodeName(d.filePath(QStringLiteral("synchro")));

    VerrouJournal premier;
    ASSERT_EQ(premier.prendre(journal), VerrouJournal::Etat::Tenu);
    const int tenuAilleurs = static_cast<int>(VerrouJournal::Etat::TenuAilleurs);
    const struct {
        const char* cas;
        const char* chemin;
        std::function<bool()> preparer;
    } cas[] = {
        {"the journal's own path", "synchro/tension/SyDiCardo.dat", {}},
        {"a link to the journal's folder", "lien-tension/SyDiCardo.dat", {}},
        {"a link to the synchronised folder", "lien-synchro/tension/SyDiCardo.dat", {}},
        {"the folder's path with a detour", "lien-synchro/../synchro/./tension/SyDiCardo.dat", {}},
        {"a bind mount of the synchronised folder", "montage/tension/SyDiCardo.dat",
         [&] {
             return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount(synchro.constData(), montage.constData(), nullptr, MS_BIND, nullptr) == 0;
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const QString autre = d.filePath(QString::fromUtf8(c.chemin));
        if (!c.preparer) {
            EXPECT_EQ(VerrouJournal::cheminVerrou(autre), VerrouJournal::cheminVerrou(journal));
        }
        const int etat = EtatDansUnEnfant(autre, c.preparer);
        if (etat == 77) {
            std::cout << "[  SKIPPED ] " << c.cas << ": no mount of its own here (needs root)\n";
            continue;
        }
        EXPECT_EQ(etat, tenuAilleurs);
    }
    // Each save puts a new file in the journal's place: the lock's name stays.
    const QString verrou = VerrouJournal::cheminVerrou(journal);
    QFile::remove(journal);
    EXPECT_EQ(VerrouJournal::cheminVerrou(journal), verrou) << "the journal missing";
    Ecrire(journal, "nouveau");
    EXPECT_EQ(VerrouJournal::cheminVerrou(journal), verrou) << "a new file in its place";
}

// Where this machine's locks are kept: in $XDG_RUNTIME_DIR, or when it cannot be
// written there, in a folder of the user's in the temporary folder; a folder found
// there that is not the user's own and private is never used, and the lock is then
// said impossible, with the reason, never silently missing.
TEST(DossierSynchronise, TheFolderOfThisMachinesLocksIsTheUsersOwnAndPrivateOrTheLockIsImpossible)
{
    constexpr uint Personne = 65534;
    const QString propre = QStringLiteral("sydicardo-") + QString::number(::getuid());
    const struct {
        const char* cas;
        const char* execution; // $XDG_RUNTIME_DIR; null: unset
        std::function<void(const QDir& temporaire, const QString& ailleurs)> preparer;
        bool tenu;
        bool racineSeule;
    } cas[] = {
        {"nothing there yet", nullptr, {}, true, false},
        {"a runtime folder that cannot be written", "/proc", {}, true, false},
        {"a link planted as the user's folder", nullptr,
         [&](const QDir& t, const QString& ailleurs) { QFile::link(ailleurs, t.filePath(propre)); }, false, false},
        {"a link planted as the folder of locks", nullptr,
         [&](const QDir& t, const QString& ailleurs) {
             t.mkdir(propre);
             ::chmod(QFile::encodeName(t.filePath(propre)).constData(), 0700);
             QFile::link(ailleurs, t.filePath(propre + QStringLiteral("/sydicardo-verrous")));
         },
         false, false},
        {"a folder anyone may write", nullptr,
         [&](const QDir& t, const QString&) {
             t.mkdir(propre);
             ::chmod(QFile::encodeName(t.filePath(propre)).constData(), 01777);
         },
         false, false},
        {"a folder of another user", nullptr,
         [&](const QDir& t, const QString&) {
             t.mkdir(propre);
             ::chmod(QFile::encodeName(t.filePath(propre)).constData(), 0700);
             ::chown(QFile::encodeName(t.filePath(propre)).constData(), Personne, Personne);
         },
         false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        if (c.racineSeule && ::geteuid() != 0)
            continue; // only root can make a folder of another user
        QTemporaryDir temporaire;
        QTemporaryDir ailleurs;
        QTemporaryDir synchronise;
        QDir(synchronise.path()).mkdir(QStringLiteral(".stfolder"));
        const QString journal = synchronise.filePath(QStringLiteral("SyDiCardo.dat"));
        const VariableEnvironnement tmp("TMPDIR", QFile::encodeName(temporaire.path()));
        const VariableEnvironnement execution("XDG_RUNTIME_DIR",
                                              c.execution ? std::optional(QByteArray(c.execution)) : std::nullopt);
        if (c.preparer)
            c.preparer(QDir(temporaire.path()), ailleurs.path());

        VerrouJournal verrou;
        EXPECT_EQ(verrou.prendre(journal), c.tenu ? VerrouJournal::Etat::Tenu : VerrouJournal::Etat::Impossible);
        EXPECT_TRUE(QDir(ailleurs.path()).isEmpty()) << "a lock went through the link";
        EXPECT_EQ(QDir(synchronise.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "nothing beside the journal for the tool to carry";
        if (c.tenu) {
            const QString dossier = temporaire.filePath(propre);
            EXPECT_TRUE(
                VerrouJournal::cheminVerrou(journal).startsWith(dossier + QStringLiteral("/sydicardo-verrous/")))
                << VerrouJournal::cheminVerrou(journal).toStdString();
            EXPECT_EQ(QFile::permissions(dossier) & 0xF0FF,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
}

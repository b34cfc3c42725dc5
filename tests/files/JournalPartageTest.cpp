// A journal is written only by the copy of the program that holds it, and never
// over a version it has not seen: a file changed on disk since it was read or saved
// is replaced only after asking.
#include "FichiersTestCommun.h"
#include "journal/core/VerrouJournal.h"
#include "support/Impression.h"
#include "support/VariableEnvironnement.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace fichiers_test;

namespace {
const QString Dat = QStringLiteral("SyDiCardo.dat");
const QString QuestionModifie =
    QStringLiteral("Le fichier \"SyDiCardo.dat\" a été modifié sur le disque depuis sa lecture ou sa dernière "
                   "sauvegarde. Le remplacer par le tableau ?");
const QString MessageTenuAilleurs = QStringLiteral("Le fichier \"SyDiCardo.dat\" est ouvert par une autre copie de "
                                                   "SyDiCardo en cours : il ne sera pas modifié ici.");
const QString SauvegardeRefusee = QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible. Il est ouvert par "
                                                 "une autre copie de SyDiCardo en cours.");

// A second copy of the program on the program folder of `p`, with its own dialogs.
struct AutreCopie {
    HorlogeFixe horloge{QDateTime(QDate(2024, 3, 5), QTime(7, 10, 0))};
    DialoguesScriptes dialogues;
    AccesDefaillant acces;
    Contexte contexte;
    std::unique_ptr<Fenetres> fenetres;
    TWdMain* m;

    explicit AutreCopie(const Programme& p)
        : contexte{p.env.dossier.path(), p.env.dossierUtilisateur.path(), horloge, dialogues, acces},
          fenetres(std::make_unique<Fenetres>(contexte)), m(fenetres->WdMain())
    {
        m->setQuestions(dialogues, dialogues);
        m->show();
        (void)QTest::qWaitForWindowExposed(m);
    }
    ~AutreCopie() { m->hide(); }
};
} // namespace

TEST(JournalModifieSurDisque, AJournalChangedSinceItWasReadIsReplacedOnlyAfterAsking)
{
    Programme p;
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    m->tableau().setLigne(4, Mesure(4));
    // Another program writes the journal: same size, other readings.
    p.env.ecrire(Dat, OctetsData(Journal(9)));

    p.env.dialogues.reponses = {Reponse::Non};
    EXPECT_FALSE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.dialogues.questions, QStringList{QuestionModifie});
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(9))) << "Non keeps the file on disk";
    EXPECT_TRUE(m->tableau().estModifie());
    EXPECT_EQ(m->couleurGrille(), RougeClair);

    // Oui replaces it, and the version changed on disk is kept among the backups.
    p.env.dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
    EXPECT_EQ(p.env.lire(QStringLiteral("sauvegardes/SyDiCardo_2024-03-05_07-04-09.dat")), OctetsData(Journal(9)));
    EXPECT_EQ(m->couleurGrille(), Creme);

    // What this copy wrote is no change: no question.
    p.env.dialogues.questions.clear();
    m->tableau().setLigne(5, Mesure(5));
    m->MenuItem2Click();
    EXPECT_TRUE(p.env.dialogues.questions.isEmpty());
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(5)));
}

TEST(JournalModifieSurDisque, WhatCountsAsAChange)
{
    const struct {
        const char* nom;
        std::function<void(const Environnement&)> changer;
        bool question;
    } cas[] = {
        {"the same bytes written again", [](const Environnement& e) { e.ecrire(Dat, OctetsData(Journal(3))); }, false},
        {"other bytes of the same size", [](const Environnement& e) { e.ecrire(Dat, OctetsData(Journal(2))); }, true},
        {"one byte changed",
         [](const Environnement& e) {
             QByteArray octets = OctetsData(Journal(3));
             octets[700000] = 'x';
             e.ecrire(Dat, octets);
         },
         true},
        {"cut short", [](const Environnement& e) { e.ecrire(Dat, OctetsData(Journal(3)).left(344)); }, true},
        {"removed", [](const Environnement& e) { QFile::remove(e.chemin(Dat)); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Programme p;
        p.env.ecrire(Dat, OctetsData(Journal(3)));
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        m->tableau().setLigne(4, Mesure(4));
        c.changer(p.env);
        p.env.dialogues.reponses = {Reponse::Oui};
        m->MenuItem2Click();
        EXPECT_EQ(p.env.dialogues.questions, c.question ? QStringList{QuestionModifie} : QStringList());
        EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
    }
}

// Declined at start, the default file did not exist; one that appears since is not
// replaced without asking.
TEST(JournalModifieSurDisque, AJournalThatAppearedSinceStartIsNotReplacedSilently)
{
    Programme p;
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    p.env.dialogues.questions.clear();
    p.env.ecrire(Dat, OctetsData(Journal(6)));
    m->tableau().setLigne(1, Mesure(1));
    p.env.dialogues.reponses = {Reponse::Non};
    m->MenuItem2Click();
    EXPECT_EQ(p.env.dialogues.questions, QStringList{QuestionModifie});
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(6)));
}

TEST(JournalPartage, AJournalHeldByAnotherRunningCopyIsNeverWritten)
{
    Programme p;
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    p.demarrer();
    auto autre = std::make_unique<AutreCopie>(p);
    EXPECT_EQ(autre->dialogues.informations, QStringList{MessageTenuAilleurs});
    EXPECT_TRUE(MemesLignes(autre->m->tableau().lignes(), Journal(3))) << "shown, for reading";
    EXPECT_EQ(autre->m->couleurGrille(), RougeClair);

    autre->m->tableau().setLigne(4, Mesure(40));
    autre->dialogues.informations.clear();
    EXPECT_FALSE(autre->m->SauverFichier(autre->m->NomFichier()));
    EXPECT_EQ(autre->dialogues.informations, QStringList{SauvegardeRefusee});
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(3)));
    EXPECT_FALSE(QFileInfo::exists(p.env.chemin(QStringLiteral("sauvegardes"))));
    EXPECT_TRUE(autre->m->tableau().estModifie());
    EXPECT_EQ(autre->m->couleurGrille(), RougeClair);
    // Its closing question cannot write either; the copy that holds the journal can.
    autre->dialogues.reponses = {Reponse::Oui};
    EXPECT_FALSE(autre->m->ProposerDeSauver());
    p.fenetres->WdMain()->tableau().setLigne(4, Mesure(4));
    p.fenetres->WdMain()->MenuItem2Click();
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());

    // The first copy ends: the other may write, once it has said yes to replacing
    // the version it has not seen.
    p.fenetres.reset();
    autre->dialogues.informations.clear();
    autre->dialogues.questions.clear();
    autre->dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(autre->m->SauverFichier(autre->m->NomFichier()));
    EXPECT_EQ(autre->dialogues.questions, QStringList{QuestionModifie});
    EXPECT_TRUE(autre->dialogues.informations.isEmpty());
    std::vector<Ligne> attendu = Journal(3);
    attendu[3] = Mesure(40);
    EXPECT_EQ(p.env.lire(Dat), OctetsData(attendu));
    EXPECT_EQ(autre->m->couleurGrille(), Creme);
}

// Held for an hour by a copy still running: the lock's age does not make it stale.
TEST(JournalPartage, AnOldLockOfARunningCopyStillHolds)
{
    Programme p;
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    p.demarrer();
    QFile verrou(VerrouJournal::cheminVerrou(p.env.chemin(Dat)));
    ASSERT_TRUE(verrou.open(QIODevice::ReadWrite));
    ASSERT_TRUE(verrou.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    verrou.close();
    AutreCopie autre(p);
    EXPECT_EQ(autre.dialogues.informations, QStringList{MessageTenuAilleurs});
}

// A copy that ended without releasing its lock (killed, a power cut) does not keep
// the journal from being written.
TEST(JournalPartage, TheLockOfACopyThatEndedIsTakenOver)
{
    Programme p;
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    const QString chemin = VerrouJournal::cheminVerrou(p.env.chemin(Dat));
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        QLockFile verrou(chemin);
        ::_exit(verrou.tryLock(0) ? 0 : 1); // ends without releasing it
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    ASSERT_TRUE(QFileInfo::exists(chemin)) << "the lock of the ended copy is left";

    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty());
    EXPECT_EQ(m->couleurGrille(), Creme);
    m->tableau().setLigne(4, Mesure(4));
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
}

// A lock that names no copy at all, empty as a power cut leaves it or garbled, is
// stale: the program starts on the journal, saves it, and closes after saving.
TEST(JournalPartage, AnEmptyOrGarbledLockIsTakenOver)
{
    const struct {
        const char* nom;
        QByteArray octets;
    } cas[] = {{"empty", {}}, {"garbled", "\x01\x02 pas un verrou\n\xff"}, {"a pid of zero", "0\nsydicardo\nici\n"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Programme p;
        p.env.ecrire(Dat, OctetsData(Journal(3)));
        p.env.ecrire(QStringLiteral("SyDiCardo.verrou"), c.octets);
        p.demarrer();
        TWdMain* m = p.fenetres->WdMain();
        EXPECT_TRUE(p.env.dialogues.informations.isEmpty())
            << p.env.dialogues.informations.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(m->couleurGrille(), Creme);
        m->tableau().setLigne(4, Mesure(4));
        EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
        m->tableau().setLigne(5, Mesure(5));
        p.env.dialogues.reponses = {Reponse::Oui};
        EXPECT_TRUE(m->close()) << "closing after saving the reading typed";
        EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(5)));
    }
}

// A lock written on another machine (it came with a synchronised folder, or the
// folder is shared over the network) cannot be checked from here: the message names
// that machine and the lock's time, and the user may take the journal over.
TEST(JournalPartage, ALockOfAnotherMachineIsNamedAndTakenOverOnlyWhenTheUserSaysSo)
{
    Programme p;
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    const QString verrou = VerrouJournal::cheminVerrou(p.env.chemin(Dat));
    p.env.ecrire(QStringLiteral("SyDiCardo.verrou"), "4242\nsydicardo\nportable-de-marie\n"
                                                     "0f1e2d3c4b5a69788796a5b4c3d2e1f0\n"
                                                     "6b1c0e1e-59a7-4a0e-9d3e-3c2b1a090807\n");
    {
        QFile f(verrou);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 4), QTime(21, 15, 2)), QFileDevice::FileModificationTime));
    }
    const QString question =
        QStringLiteral("Le fichier \"SyDiCardo.dat\" est ouvert, selon son verrou, par SyDiCardo sur la machine "
                       "\u00AB\u00A0portable-de-marie\u00A0\u00BB depuis le 04/03/2024 à 21:15:02. S'il n'y est plus "
                       "ouvert (un dossier synchronisé apporte ce verrou avec le journal, ou SyDiCardo s'y est arrêté "
                       "sans se fermer), vous pouvez le prendre ici. S'il y est encore ouvert, les mesures de l'une "
                       "des deux copies seront perdues. Prendre le fichier ici ?");
    p.env.dialogues.reponses = {Reponse::Non};
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    EXPECT_EQ(p.env.dialogues.questions, QStringList{question});
    EXPECT_EQ(m->couleurGrille(), RougeClair) << "not this copy's to write";

    // Declined again when saving: nothing written, and the refusal says who holds it.
    m->tableau().setLigne(4, Mesure(4));
    p.env.dialogues.questions.clear();
    p.env.dialogues.reponses = {Reponse::Non};
    EXPECT_FALSE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.dialogues.questions, QStringList{question});
    EXPECT_EQ(p.env.dialogues.informations,
              QStringList{QStringLiteral("Sauvegarde du fichier SyDiCardo.dat impossible. Il est ouvert par SyDiCardo "
                                         "sur la machine \u00AB\u00A0portable-de-marie\u00A0\u00BB depuis le "
                                         "04/03/2024 à 21:15:02.")});
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(3)));

    // Taken over: the save goes through and the lock is this machine's.
    p.env.dialogues.reponses = {Reponse::Oui};
    EXPECT_TRUE(m->SauverFichier(m->NomFichier()));
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
    EXPECT_EQ(m->couleurGrille(), Creme);
    QLockFile lu(verrou);
    qint64 pid = 0;
    QString machine, programme;
    ASSERT_TRUE(lu.getLockInfo(&pid, &machine, &programme));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
    EXPECT_EQ(machine, QSysInfo::machineHostName());
}

// A journal in a synchronised folder whose lock of this machine cannot be made (a
// symbolic link planted in the temporary folder where the locks would go): said at
// start, with the reason; the journal is still read and saved.
TEST(JournalPartage, ALockThatCannotBeMadeIsSaidAndTheJournalStaysUsable)
{
    Programme p;
    QDir(p.env.dossier.path()).mkdir(QStringLiteral(".stfolder"));
    p.env.ecrire(Dat, OctetsData(Journal(3)));
    QTemporaryDir temporaire;
    QTemporaryDir ailleurs;
    const VariableEnvironnement tmp("TMPDIR", QFile::encodeName(temporaire.path()));
    const VariableEnvironnement execution("XDG_RUNTIME_DIR", std::nullopt);
    ASSERT_TRUE(
        QFile::link(ailleurs.path(), temporaire.filePath(QStringLiteral("sydicardo-") + QString::number(::getuid()))));
    p.demarrer();
    TWdMain* m = p.fenetres->WdMain();
    ASSERT_EQ(p.env.dialogues.informations.size(), 1);
    const QString message = p.env.dialogues.informations.first();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Le verrou du fichier \"SyDiCardo.dat\" n'a pas pu être créé (")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral(" est un lien symbolique"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("n'est pas protégé contre une deuxième copie")))
        << message.toStdString();
    EXPECT_TRUE(QDir(ailleurs.path()).isEmpty());
    EXPECT_TRUE(MemesLignes(m->tableau().lignes(), Journal(3)));
    EXPECT_EQ(m->couleurGrille(), Creme);

    p.env.dialogues.informations.clear();
    m->tableau().setLigne(4, Mesure(4));
    m->MenuItem2Click();
    EXPECT_EQ(p.env.lire(Dat), OctetsData(Journal(4)));
    EXPECT_TRUE(p.env.dialogues.informations.isEmpty()) << p.env.dialogues.informations.join('|').toStdString();
    EXPECT_EQ(m->couleurGrille(), Creme);
}

/*
 * Tests the single-instance socket and the bringing forward of the running window. The first
 * InstanceUnique on a name starts and emits appelee each time a later one on that name tries to
 * start and fails. A forked child leaves a listening socket and is then killed, so the next start
 * must take the stale path over. nomPour must give one path per user and program folder, whatever
 * the form of the folder path.
 */
#include "platform/core/InstanceUnique.h"
#include "platform/PremierPlan.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(InstanceUnique, ASecondStartCallsTheRunningCopyAndStops)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("prise"));
    InstanceUnique premiere(nom);
    ASSERT_TRUE(premiere.demarrer());
    // The spy is attached after the first copy starts and before the second tries, so it catches
    // that call.
    QSignalSpy appels(&premiere, &InstanceUnique::appelee);
    InstanceUnique seconde(nom);
    EXPECT_FALSE(seconde.demarrer());
    // The call arrives through the event loop, so the test waits up to two seconds for it.
    EXPECT_TRUE(appels.wait(2000));
    EXPECT_EQ(appels.count(), 1);
    // And again: every later start is answered.
    InstanceUnique troisieme(nom);
    EXPECT_FALSE(troisieme.demarrer());
    // The count is already 1, so qWaitFor waits for it to reach 2 rather than for a new signal.
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels.count() == 2; }, 2000));
}

TEST(InstanceUnique, OneNamePerUserAndProgramFolder)
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QString nomA = InstanceUnique::nomPour(a.path());
    EXPECT_NE(nomA, InstanceUnique::nomPour(b.path()));
    // A trailing slash or "/./" names the same folder and must give the same name.
    EXPECT_EQ(nomA, InstanceUnique::nomPour(a.path() + QStringLiteral("/")));
    EXPECT_EQ(nomA, InstanceUnique::nomPour(a.path() + QStringLiteral("/./")));
    EXPECT_TRUE(QFileInfo(nomA).fileName().startsWith(QStringLiteral("sydicardo-%1-").arg(::getuid())));
}

// A copy killed outright leaves its socket; nobody answers there, and the next
// start takes it over.
TEST(InstanceUnique, TheSocketOfAKilledCopyIsTakenOver)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("prise"));
    const QByteArray chemin = QFile::encodeName(nom);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    // The child binds and listens on the path without ever accepting. It reports readiness through
    // the pipe, then waits until killed.
    if (enfant == 0) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, chemin.constData(), sizeof adresse.sun_path - 1);
        if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(s, 4) != 0)
            ::_exit(1);
        const char pret = 'p';
        if (::write(tube[1], &pret, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    char pret = 0;
    ASSERT_EQ(::read(tube[0], &pret, 1), 1);
    ::close(tube[0]);
    ::close(tube[1]);
    // SIGKILL gives the child no chance to remove its socket, and waitpid reaps it before the path
    // is checked.
    ASSERT_EQ(::kill(enfant, SIGKILL), 0);
    ASSERT_EQ(::waitpid(enfant, nullptr, 0), enfant);
    ASSERT_TRUE(QFileInfo::exists(nom)) << "the killed copy's socket is left";

    InstanceUnique reprise(nom);
    // demarrer succeeds here because nobody answers on the left-over socket.
    EXPECT_TRUE(reprise.demarrer());
    QSignalSpy appels(&reprise, &InstanceUnique::appelee);
    InstanceUnique suivante(nom);
    EXPECT_FALSE(suivante.demarrer()) << "the new copy answers there";
    EXPECT_TRUE(appels.wait(2000));
}

// AmenerAuPremierPlan must restore a minimised window and show a hidden one.
TEST(InstanceUnique, TheRunningWindowComesForwardEvenMinimised)
{
    QWidget fenetre;
    fenetre.show();
    fenetre.showMinimized();
    ASSERT_TRUE(fenetre.isMinimized());
    AmenerAuPremierPlan(&fenetre);
    EXPECT_FALSE(fenetre.isMinimized());
    EXPECT_TRUE(fenetre.isVisible());
    fenetre.hide();
    AmenerAuPremierPlan(&fenetre);
    EXPECT_TRUE(fenetre.isVisible());
}

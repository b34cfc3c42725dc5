// The reminders as desktop notifications, against the simulated notification
// service of python3-dbusmock on a private session bus of the test's own: the
// notification sent with its actions, an action played as a click, the main window
// brought forward; without a service, no crash and one line in the protocol window.
#include "app/TWdMain.h"
#include "journal/core/TableauMesures.h"
#include "reminders/RappelsProtocole.h"
#include "reminders/TWdMesureGuidee.h"
#include "support/Environnement.h"
#include "support/LigneTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Chemin = QStringLiteral("/org/freedesktop/Notifications");

// A session bus of the test's own (dbus-daemon), with or without the simulated
// notification service, which logs every call it gets into a file.
class BusPrive {
public:
    explicit BusPrive(bool avecService)
    {
        const QString demon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (demon.isEmpty()) {
            m_raison = "dbus-daemon absent (paquet dbus-daemon)";
            return;
        }
        m_demon.start(demon,
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                       QStringLiteral("--address=unix:path=") + m_dossier.filePath(QStringLiteral("bus"))});
        if (!m_demon.waitForStarted() || !m_demon.waitForReadyRead(20000)) {
            m_raison = "dbus-daemon ne démarre pas";
            return;
        }
        const QString adresse = QString::fromUtf8(m_demon.readLine()).trimmed();
        m_nom = QStringLiteral("essai-") + QString::number(reinterpret_cast<quintptr>(this));
        m_connexion.emplace(QDBusConnection::connectToBus(adresse, m_nom));
        if (!m_connexion->isConnected()) {
            m_raison = "connexion au bus privé impossible";
            return;
        }
        if (avecService) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), adresse);
            m_service.setProcessEnvironment(env);
            m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_service.start(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                             QStringLiteral("notification_daemon"), QStringLiteral("-l"), journal()});
            m_service.waitForStarted();
            const bool pret = QTest::qWaitFor(
                [this] {
                    return m_service.state() != QProcess::Running ||
                           m_connexion->interface()->isServiceRegistered(Service).value();
                },
                20000);
            if (!pret || m_service.state() != QProcess::Running) {
                m_raison = "le service simulé ne démarre pas (paquet python3-dbusmock pour /usr/bin/python3)";
                return;
            }
        }
        m_pret = true;
    }
    ~BusPrive()
    {
        if (m_connexion)
            QDBusConnection::disconnectFromBus(m_nom);
        for (QProcess* p : {&m_service, &m_demon})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(5000);
            }
    }
    bool pret() const { return m_pret; }
    const char* raison() const { return m_raison; }
    const QDBusConnection& connexion() const { return *m_connexion; }

    // The calls the service got, one a line, once every call sent before was handled:
    // a call on the same connection is answered after them.
    QStringList appels()
    {
        QDBusMessage ping = QDBusMessage::createMethodCall(Service, Chemin, Service, QStringLiteral("GetCapabilities"));
        m_connexion->call(ping, QDBus::Block, 10000);
        QFile f(journal());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lignes;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.isEmpty() && !l.contains("GetCapabilities"))
                lignes << QString::fromUtf8(l);
        return lignes;
    }
    // The service hands the activation token of the user's click on `id`.
    void jeton(uint id, const QString& jeton)
    {
        emettre(QStringLiteral("ActivationToken"), QStringLiteral("us"), {QVariant::fromValue(id), jeton});
    }
    // The user chooses the action `cle` of the notification `id`.
    void cliquer(uint id, const QString& cle)
    {
        emettre(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {QVariant::fromValue(id), cle});
    }
    // The service closes the notification `id` for `raison` (2: dismissed by the user).
    void fermer(uint id, uint raison)
    {
        emettre(QStringLiteral("NotificationClosed"), QStringLiteral("uu"),
                {QVariant::fromValue(id), QVariant::fromValue(raison)});
    }

private:
    // The simulated service sends its signal `signal` of signature `types`.
    void emettre(const QString& signal, const QString& types, const QVariantList& arguments)
    {
        QDBusMessage appel = QDBusMessage::createMethodCall(
            Service, Chemin, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
        appel << Service << signal << types << arguments;
        const QDBusMessage reponse = m_connexion->call(appel, QDBus::Block, 10000);
        EXPECT_NE(reponse.type(), QDBusMessage::ErrorMessage) << reponse.errorMessage().toStdString();
    }
    QString journal() const { return m_dossier.filePath(QStringLiteral("appels.log")); }

    QTemporaryDir m_dossier;
    QProcess m_demon;
    QProcess m_service;
    QString m_nom;
    std::optional<QDBusConnection> m_connexion;
    bool m_pret = false;
    const char* m_raison = "";
};

// The program over a week started on Monday 04/03/2024; the clock says Tuesday 07:04:09.
struct Compagnon {
    Programme p;
    TWdMain* m = p.fenetres->WdMain();

    // `rappels`: more lines of the settings' section [Rappels].
    explicit Compagnon(std::optional<QDBusConnection> bus, const QByteArray& rappels = {})
    {
        m->setRappels({p.env.dossierDemarrage(), QStringLiteral("/usr/bin/sydicardo"), [bus] { return bus; }});
        p.env.ecrire(QStringLiteral("SyDiCardo.ini"), "[Rappels]\nSemaine=04/03/2024\n" + rappels);
        p.env.dialogues.reponses = {Dialogues::Reponse::Oui};
        p.demarrer();
        p.env.dialogues.informations.clear(); // the new journal's
    }
    void regler(const QTime& heure) { p.env.horloge.regler(QDateTime(QDate(2024, 3, 5), heure)); }
    void mesure(int ligne, const char* heure)
    {
        Ecrire(m->tableau(), ligne,
               {.heure = QLatin1String(heure), .maxima = QStringLiteral("131"), .minima = QStringLiteral("83")});
    }
    QString avis()
    {
        m->findChild<QAction*>(QStringLiteral("MenuItem19"))->trigger();
        auto* lb = m->findChild<QLabel*>(QStringLiteral("LbAvis"));
        return lb && lb->isVisibleTo(lb->window()) ? lb->text() : QString();
    }
};

// The warnings the program logs while it lives (qWarning), instead of stderr.
class JournalAvertissements {
public:
    JournalAvertissements() { s_lignes.clear(), m_avant = qInstallMessageHandler(&JournalAvertissements::noter); }
    ~JournalAvertissements() { qInstallMessageHandler(m_avant); }
    QStringList lignes() const { return s_lignes; }

private:
    static void noter(QtMsgType type, const QMessageLogContext&, const QString& texte)
    {
        if (type == QtWarningMsg)
            s_lignes << texte;
    }
    static inline QStringList s_lignes;
    QtMessageHandler m_avant;
};

int Compter(const QStringList& appels, const char* methode)
{
    int n = 0;
    for (const QString& a : appels)
        n += a.contains(QLatin1Char(' ') + QLatin1String(methode) + QLatin1Char(' ')) ? 1 : 0;
    return n;
}
} // namespace

TEST(Notifications, AReminderWithItsActionsBringsTheWindowForwardReadyForMaxima)
{
    BusPrive bus(true);
    if (!bus.pret())
        GTEST_SKIP() << bus.raison();
    Compagnon c(bus.connexion());
    // At start, the morning's reminder: no reading yet.
    QStringList appels;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 1; }, 10000))
        << appels.join(u'\n').toStdString();
    const QString notify = appels.value(0);
    for (const char* attendu : {"SyDiCardo", "Tension : les mesures du matin",
                                "2 mesures à une minute d'intervalle, assis, après 5 minutes de repos.", "mesurer",
                                "Mesurer maintenant", "reporter", "Dans 15 minutes"})
        EXPECT_TRUE(notify.contains(QString::fromUtf8(attendu))) << attendu << " in " << notify.toStdString();
    // Checked again within the same half-day: given once.
    c.p.env.horloge.avancer(600);
    c.m->rappels()->verifier();
    EXPECT_EQ(Compter(bus.appels(), "Notify"), 1);

    // "Mesurer maintenant" while the window is hidden: shown, Maxima ready.
    c.m->hide();
    bus.cliquer(1, RappelsProtocole::CleMesurer);
    QTRY_VERIFY(c.m->isVisible());
    ASSERT_TRUE(c.m->focusWidget());
    EXPECT_EQ(c.m->focusWidget()->objectName(), QStringLiteral("EdMaxi"));
    EXPECT_EQ(c.m->ChampActif(), 1);
    EXPECT_TRUE(c.avis().isEmpty()) << c.avis().toStdString();
}

// The activation token the service sends just before the action goes with the window
// brought forward (where Qt's Wayland plugin reads it), that of the click only.
TEST(Notifications, TheActionsActivationTokenBringsTheWindowForward)
{
    BusPrive bus(true);
    if (!bus.pret())
        GTEST_SKIP() << bus.raison();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    Compagnon c(bus.connexion());
    QStringList appels;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 1; }, 10000));
    c.m->hide();
    // A token for another notification counts for nothing.
    bus.jeton(7, QStringLiteral("autre_TIME1"));
    bus.jeton(1, QStringLiteral("notification-1_TIME4242"));
    bus.cliquer(1, RappelsProtocole::CleMesurer);
    QTRY_VERIFY(c.m->isVisible());
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("notification-1_TIME4242"));
    EXPECT_EQ(c.m->focusWidget()->objectName(), QStringLiteral("EdMaxi"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

// "Dans 15 minutes" puts the reminder off by a quarter of an hour of wall time; the
// readings typed meanwhile take the notification away and stop it.
TEST(Notifications, PutOffAQuarterOfAnHourThenTakenAwayByTheReadings)
{
    BusPrive bus(true);
    if (!bus.pret())
        GTEST_SKIP() << bus.raison();
    Compagnon c(bus.connexion());
    QStringList appels;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 1; }, 10000));
    // The morning's readings, then the evening: the morning's notification is taken
    // away, the evening's shown.
    c.mesure(1, "07:01:00");
    c.mesure(2, "07:02:00");
    c.regler(QTime(19, 0, 5));
    c.m->rappels()->verifier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 2; }, 10000))
        << appels.join(u'\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !(appels = bus.appels()).filter(QStringLiteral(" CloseNotification 1")).isEmpty(); }, 10000))
        << appels.join(u'\n').toStdString();
    EXPECT_TRUE(
        appels.filter(QStringLiteral(" Notify ")).last().contains(QStringLiteral("Tension : les mesures du soir")))
        << appels.join(u'\n').toStdString();
    bus.cliquer(2, RappelsProtocole::CleReporter);
    QTest::qWait(0);
    c.regler(QTime(19, 14, 59));
    c.m->rappels()->verifier();
    EXPECT_EQ(Compter(bus.appels(), "Notify"), 2);
    c.regler(QTime(19, 15, 5));
    c.m->rappels()->verifier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 3; }, 10000))
        << appels.join(u'\n').toStdString();
    EXPECT_TRUE(
        appels.filter(QStringLiteral(" Notify ")).last().contains(QStringLiteral("Tension : les mesures du soir")))
        << appels.join(u'\n').toStdString();

    // The evening's readings come in (typed, imported, from the cuff): the
    // notification is taken away, and nothing more comes that evening.
    c.mesure(3, "19:16:00");
    c.mesure(4, "19:17:10");
    c.regler(QTime(19, 20));
    c.m->rappels()->verifier();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !(appels = bus.appels()).filter(QStringLiteral(" CloseNotification 3")).isEmpty(); }, 10000))
        << appels.join(u'\n').toStdString();
    c.regler(QTime(22, 0));
    c.m->rappels()->verifier();
    EXPECT_EQ(Compter(bus.appels(), "Notify"), 3);
}

// "Dans 15 minutes" on the evening's reminder, the service closing the notification
// after the action as GNOME and KDE do (reason 2): it comes back, however late the
// evening, while its readings are missing and still count for it.
TEST(Notifications, PutOffInTheEveningComesBackAfterTheServiceClosedIt)
{
    struct Cas {
        QByteArray soir;    // the evening's reminder time
        QDateTime montre;   // when its notification shows
        int retourSecondes; // how long after the click it comes back
    };
    const QDate mardi(2024, 3, 5);
    for (const Cas& cas : {Cas{"Soir=19:00\n", QDateTime(mardi, QTime(19, 0, 5)), 15 * 60},
                           Cas{"Soir=23:55\n", QDateTime(mardi, QTime(23, 55, 5)), 15 * 60},
                           // 04:00 ends the evening: back before it, halfway there.
                           Cas{"Soir=03:50\n", QDateTime(mardi.addDays(1), QTime(3, 50, 5)), 297}}) {
        BusPrive bus(true);
        if (!bus.pret())
            GTEST_SKIP() << bus.raison();
        Compagnon c(bus.connexion(), cas.soir);
        QStringList appels;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 1; }, 10000));
        c.mesure(1, "07:01:00");
        c.mesure(2, "07:02:00");
        c.p.env.horloge.regler(cas.montre);
        c.m->rappels()->verifier();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 2; }, 10000))
            << cas.soir.toStdString() << appels.join(u'\n').toStdString();
        // The person reads it before clicking: the service's answer (its number) is in.
        QTest::qWait(200);
        bus.cliquer(2, RappelsProtocole::CleReporter);
        bus.fermer(2, 2);
        QTest::qWait(100);
        c.p.env.horloge.avancer(cas.retourSecondes - 20);
        c.m->rappels()->verifier();
        EXPECT_EQ(Compter(bus.appels(), "Notify"), 2) << cas.soir.toStdString();
        c.p.env.horloge.avancer(20);
        c.m->rappels()->verifier();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 3; }, 10000))
            << cas.soir.toStdString() << appels.join(u'\n').toStdString();
        EXPECT_TRUE(
            appels.filter(QStringLiteral(" Notify ")).last().contains(QStringLiteral("Tension : les mesures du soir")))
            << appels.join(u'\n').toStdString();
    }
}

// No notification service on the bus, or no bus at all: the program goes on, and the
// protocol window says once why no reminder shows; no box interrupts the user.
TEST(Notifications, WithoutAServiceNoCrashAndOneLineInTheWindow)
{
    BusPrive bus(false);
    if (!bus.pret())
        GTEST_SKIP() << bus.raison();
    // The patient reads why in French; the bus's own words go to the log only.
    struct Cas {
        bool avecBus;
        const char* technique; // in the log
    };
    for (const Cas& cas : {Cas{true, "org.freedesktop.Notifications"}, Cas{false, "D-Bus"}}) {
        const bool avecBus = cas.avecBus;
        JournalAvertissements journal;
        Compagnon c(avecBus ? std::optional<QDBusConnection>(bus.connexion()) : std::nullopt);
        QString avis;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(avis = c.avis()).isEmpty(); }, 10000)) << avecBus;
        EXPECT_EQ(avis, QStringLiteral("Aucun service de notification du bureau (le bureau n'en a pas) : les "
                                       "rappels ne peuvent pas s'afficher."))
            << avecBus;
        for (const char* anglais : {"org.freedesktop", "D-Bus", "was not", "service file"})
            EXPECT_FALSE(avis.contains(QLatin1String(anglais), Qt::CaseInsensitive)) << anglais;
        EXPECT_EQ(journal.lignes().filter(QLatin1String(cas.technique)).size(), 1)
            << journal.lignes().join(u'\n').toStdString();
        c.regler(QTime(19, 0));
        c.m->rappels()->verifier();
        QTest::qWait(0);
        EXPECT_EQ(c.avis(), avis);
        EXPECT_TRUE(c.p.env.dialogues.informations.isEmpty())
            << c.p.env.dialogues.informations.join(u'\n').toStdString();
        EXPECT_TRUE(c.m->isVisible());
    }
}

// "Mesurer maintenant" counts the rest and the minute down beside the main window,
// which keeps the keyboard; the readings typed move it on.
TEST(Notifications, MeasuringNowCountsTheRestAndTheMinuteDown)
{
    Compagnon c(std::nullopt);
    c.m->MesurerMaintenant();
    auto* guide = c.m->findChild<QWidget*>(QStringLiteral("WdMesureGuidee"));
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    const auto etape = [guide] { return guide->findChild<QLabel*>(QStringLiteral("LbEtape"))->text(); };
    // The clock moves on and the window's timer ticks.
    const auto tic = [&c, guide](int secondes) {
        c.p.env.horloge.avancer(secondes);
        static_cast<TWdMesureGuidee*>(guide)->actualiser();
    };
    // Maxima waits already: one line says the reading comes after the rest, while it lasts.
    const auto apresRepos = [guide] {
        auto* lb = guide->findChild<QLabel*>(QStringLiteral("LbApresRepos"));
        return lb && lb->isVisibleTo(guide) ? lb->text() : QString();
    };
    EXPECT_EQ(etape(), QStringLiteral("Repos : encore 5:00"));
    EXPECT_EQ(apresRepos(), QStringLiteral("La mesure se tape après le repos : le décompte dit quand."));
    EXPECT_EQ(c.m->focusWidget()->objectName(), QStringLiteral("EdMaxi"));
    tic(130);
    EXPECT_EQ(etape(), QStringLiteral("Repos : encore 2:50"));
    QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("BtPasser")), Qt::LeftButton);
    EXPECT_EQ(etape(), QStringLiteral("Première mesure : maintenant"));
    EXPECT_EQ(apresRepos(), QString());
    EXPECT_FALSE(guide->findChild<QPushButton*>(QStringLiteral("BtPasser"))->isEnabled());
    c.mesure(1, "07:06:19");
    QTRY_COMPARE(etape(), QStringLiteral("Deuxième mesure dans 1:00"));
    tic(60);
    EXPECT_EQ(etape(), QStringLiteral("Deuxième mesure : maintenant"));
    c.mesure(2, "07:07:19");
    QTRY_COMPARE(etape(), QStringLiteral("Les 2 mesures sont faites."));
    EXPECT_EQ(c.m->focusWidget()->objectName(), QStringLiteral("EdMaxi"));
}

// Reminders turned off in the settings: the notification shown goes.
TEST(Notifications, TurnedOffTheNotificationShownGoes)
{
    BusPrive bus(true);
    if (!bus.pret())
        GTEST_SKIP() << bus.raison();
    Compagnon c(bus.connexion());
    QStringList appels;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compter(appels = bus.appels(), "Notify") == 1; }, 10000));
    c.p.env.dialogues.surFenetreModale = [](QWidget* f) {
        f->findChild<QCheckBox*>(QStringLiteral("CbActifs"))->setChecked(false);
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("BtOK")), Qt::LeftButton);
    };
    c.m->findChild<QAction*>(QStringLiteral("MenuItem18"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !(appels = bus.appels()).filter(QStringLiteral(" CloseNotification 1")).isEmpty(); }, 10000))
        << appels.join(u'\n').toStdString();
    c.regler(QTime(19, 0));
    c.m->rappels()->verifier();
    EXPECT_EQ(Compter(bus.appels(), "Notify"), 1);
}

/*
 * Runs a private D-Bus daemon and a python3-dbusmock BlueZ on it, then feeds the mock adapters and
 * cuffs through method calls. The constructor starts the bus, points this process's system bus at
 * it, starts the mock and waits for "org.bluez"; m_pret is set only if every step succeeded,
 * otherwise m_erreur says which failed. All later calls go through the named connection
 * "simulation", which the destructor drops before stopping both processes.
 */
#include "BluezSimule.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {
// This name is shared by the constructor's connectToBus, appeler, ajouterAdaptateur and the
// destructor's disconnectFromBus.
const QString Connexion = QStringLiteral("simulation");

// Polls every 20 ms, blocking the thread with no event loop. It returns false once the deadline
// passes with the condition still false.
bool Attendre(const std::function<bool()>& condition, int millisecondes)
{
    const QDeadlineTimer limite(millisecondes);
    while (!condition()) {
        if (limite.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
} // namespace

BluezSimule::BluezSimule()
{
    // The socket sits in this instance's temporary folder, so each instance has a bus of its own.
    const QString socket = m_dossier.filePath(QStringLiteral("systeme.sock"));
    m_adresse = QStringLiteral("unix:path=") + socket;
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + m_adresse});
    // waitForStarted only means the process launched; the socket file appearing means the daemon
    // is listening.
    if (!m_bus.waitForStarted(5000) || !Attendre([&] { return QFileInfo::exists(socket); }, 5000)) {
        m_erreur = QStringLiteral("dbus-daemon ne démarre pas");
        return;
    }
    // Qt Bluetooth and the simulation on this bus; BlueZ's version cannot be asked of
    // a Python process, so it is told.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_adresse.toUtf8());
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    m_bluez.setProcessEnvironment(env);
    m_bluez.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bluez.setStandardOutputFile(QProcess::nullDevice());
    m_bluez.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                   QStringLiteral("--template"), QStringLiteral(SYDICARDO_BLUEZ_SIMULE)});
    QDBusConnection bus = QDBusConnection::connectToBus(m_adresse, Connexion);
    if (!m_bluez.waitForStarted(5000) || !bus.isConnected() ||
        !Attendre([&] { return bus.interface()->isServiceRegistered(QStringLiteral("org.bluez")).value(); }, 15000)) {
        m_erreur = QStringLiteral("la simulation de BlueZ (python3-dbusmock) ne démarre pas");
        return;
    }
    m_pret = true;
}

BluezSimule::~BluezSimule()
{
    QDBusConnection::disconnectFromBus(Connexion);
    // The mock is stopped before its bus. Each process gets 3 s to end on terminate before it is
    // killed.
    for (QProcess* p : {&m_bluez, &m_bus})
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
}

QString BluezSimule::appeler(const QString& methode, const QList<QVariant>& arguments)
{
    QDBusMessage appel = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                                        QStringLiteral("org.bluez.Mock"), methode);
    appel.setArguments(arguments);
    const QDBusMessage reponse = QDBusConnection(Connexion).call(appel, QDBus::Block, 10000);
    if (reponse.type() == QDBusMessage::ErrorMessage)
        m_erreur = reponse.errorMessage();
    // On an error reply m_erreur keeps the message, and an empty string is returned because the
    // reply has no arguments.
    return reponse.arguments().value(0).toString();
}

void BluezSimule::ajouterAdaptateur(bool allume)
{
    appeler(QStringLiteral("AddAdapter"), {QStringLiteral("hci0"), QStringLiteral("Ordinateur")});
    // When the adapter stays on, it is left as AddAdapter made it. Otherwise the mock's
    // UpdateProperties sets Powered to false on /org/bluez/hci0.
    if (allume)
        return;
    QDBusMessage appel =
        QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/org/bluez/hci0"),
                                       QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("UpdateProperties"));
    appel.setArguments(
        {QStringLiteral("org.bluez.Adapter1"), QVariant::fromValue(QVariantMap{{QStringLiteral("Powered"), false}})});
    QDBusConnection(Connexion).call(appel, QDBus::Block, 10000);
}

void BluezSimule::ajouterBrassard(const QString& adresse, const QString& nom, const QString& scenario,
                                  const QList<QByteArray>& paquets)
{
    QStringList hex;
    // Packets go over as hex strings; for example, bytes 06 80 00 become "068000".
    for (const QByteArray& p : paquets)
        hex << QString::fromLatin1(p.toHex());
    appeler(QStringLiteral("AjouterBrassard"), {QStringLiteral("hci0"), adresse, nom, scenario, hex});
}

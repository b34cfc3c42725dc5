/*
 * Keeps one running copy per socket name. demarrer first tries to reach a server already listening
 * there, and it listens itself only when nobody accepts within AttenteMs, clearing a leftover
 * socket once if the first listen fails. The server takes every incoming connection as a call to
 * come forward: it closes it unread and emits appelee. nomPour builds the name from the user id
 * and a hash of the folder's canonical path.
 */
#include "platform/core/InstanceUnique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr int AttenteMs = 2000;
const QByteArray Appel = QByteArrayLiteral("SyDiCardo: premier plan\n");
} // namespace

InstanceUnique::InstanceUnique(QString nom, QObject* parent) : QObject(parent), m_nom(std::move(nom)) {}

InstanceUnique::~InstanceUnique() = default;

QString InstanceUnique::nomPour(const QString& repertoire)
{
    // The folder as the system names it, so two spellings of one folder meet.
    const QString dossier = QFileInfo(repertoire).canonicalFilePath().isEmpty()
                                ? QDir::cleanPath(QDir(repertoire).absolutePath())
                                : QFileInfo(repertoire).canonicalFilePath();
    const QByteArray empreinte =
        QCryptographicHash::hash(dossier.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString nom = QStringLiteral("sydicardo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(empreinte));
    const QString prive = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return prive.isEmpty() ? nom : QDir(prive).filePath(nom);
}

bool InstanceUnique::appelerAutre() const
{
    QLocalSocket socket;
    socket.connectToServer(m_nom);
    // No server accepting within two seconds means no other copy is running, so this one should go
    // on.
    if (!socket.waitForConnected(AttenteMs))
        return false;
    socket.write(Appel);
    socket.waitForBytesWritten(AttenteMs);
    socket.disconnectFromServer();
    return true;
}

bool InstanceUnique::demarrer()
{
    if (appelerAutre())
        return false;
    m_serveur = new QLocalServer(this);
    // Only this user may call it.
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_serveur->listen(m_nom)) {
        // Nobody answered: the socket is a dead copy's.
        QLocalServer::removeServer(m_nom);
        // When even the second listen fails, this copy still runs, but no server is set up for
        // later starts to find.
        if (!m_serveur->listen(m_nom))
            return true;
    }
    connect(m_serveur, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_serveur->nextPendingConnection()) {
            // Each socket deletes itself once disconnected; what was written on it is never read.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            Q_EMIT appelee();
        }
    });
    return true;
}

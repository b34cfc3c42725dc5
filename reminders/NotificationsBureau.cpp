#include "reminders/NotificationsBureau.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <QtDebug>

#include <utility>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Chemin = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// A reminder waits for the user: the service keeps it until it is answered.
constexpr int SansExpiration = 0;

// Why no notification shows, as the patient reads it; the bus's own words go to the log.
QString RaisonEnClair(QDBusError::ErrorType type)
{
    switch (type) {
    case QDBusError::ServiceUnknown:
        return QStringLiteral("le bureau n'en a pas");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("il ne répond pas");
    default:
        return QStringLiteral("il a refusé le rappel");
    }
}
} // namespace

NotificationsBureau::NotificationsBureau(std::function<std::optional<QDBusConnection>()> ouvrirBus, QObject* parent)
    : QObject(parent), m_ouvrirBus(std::move(ouvrirBus))
{
}

bool NotificationsBureau::ouvrir()
{
    if (m_ouvrirBus) {
        // Connecting waits for the bus: done once a reminder is due, not at start.
        m_bus = m_ouvrirBus();
        m_ouvrirBus = nullptr;
        if (m_bus && m_bus->isConnected()) {
            // Sent just before ActionInvoked by notification services of version 1.2.
            m_bus->connect(Service, Chemin, Interface, QStringLiteral("ActivationToken"), this,
                           SLOT(surJeton(uint, QString)));
            m_bus->connect(Service, Chemin, Interface, QStringLiteral("ActionInvoked"), this,
                           SLOT(surAction(uint, QString)));
            m_bus->connect(Service, Chemin, Interface, QStringLiteral("NotificationClosed"), this,
                           SLOT(surFermeture(uint, uint)));
        }
    }
    return m_bus && m_bus->isConnected();
}

void NotificationsBureau::notifier(const QString& titre, const QString& texte, const QStringList& actions)
{
    if (!ouvrir()) {
        echec(QStringLiteral("le bureau n'en a pas"), QStringLiteral("pas de bus de session D-Bus"));
        return;
    }
    QDBusMessage appel = QDBusMessage::createMethodCall(Service, Chemin, Interface, QStringLiteral("Notify"));
    QVariantMap indications;
    indications.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.sydicardo.SyDiCardo"));
    indications.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    appel << QStringLiteral("SyDiCardo") << m_id << QStringLiteral("sydicardo") << titre << texte << actions
          << indications << SansExpiration;
    const quint64 envoi = ++m_envoi;
    m_enAttente = true;
    m_aRetirer = false;
    auto* attente = new QDBusPendingCallWatcher(m_bus->asyncCall(appel), this);
    connect(attente, &QDBusPendingCallWatcher::finished, this, [this, envoi](QDBusPendingCallWatcher* fini) {
        fini->deleteLater();
        const QDBusPendingReply<uint> reponse = *fini;
        if (envoi == m_envoi)
            m_enAttente = false;
        if (reponse.isError()) {
            echec(RaisonEnClair(reponse.error().type()),
                  reponse.error().name() + QStringLiteral(" : ") + reponse.error().message());
            return;
        }
        // Shown while another was sent after it, or taken away before this answer:
        // nothing asks for it any more.
        if (envoi != m_envoi || m_aRetirer) {
            m_aRetirer = false;
            fermer(reponse.value());
            return;
        }
        m_id = reponse.value();
        m_jeton.clear();
    });
}

void NotificationsBureau::retirer()
{
    if (m_enAttente) {
        m_aRetirer = true;
        return;
    }
    fermer(m_id);
    m_id = 0;
}

void NotificationsBureau::fermer(uint id)
{
    if (id == 0 || !ouvrir())
        return;
    QDBusMessage appel =
        QDBusMessage::createMethodCall(Service, Chemin, Interface, QStringLiteral("CloseNotification"));
    appel << id;
    m_bus->asyncCall(appel);
}

void NotificationsBureau::surJeton(uint id, const QString& jeton)
{
    if (id != 0 && id == m_id)
        m_jeton = jeton;
}

void NotificationsBureau::surAction(uint id, const QString& cle)
{
    if (id == 0 || id != m_id)
        return;
    // Most services close a notification once an action is chosen; the next one is new.
    m_id = 0;
    const QString jeton = std::exchange(m_jeton, QString());
    Q_EMIT actionChoisie(cle, jeton);
}

void NotificationsBureau::surFermeture(uint id, uint)
{
    if (id == m_id)
        m_id = 0;
}

void NotificationsBureau::echec(const QString& raison, const QString& technique)
{
    if (m_indisponible)
        return;
    qWarning().noquote() << "Notifications indisponibles :" << technique;
    m_indisponible = true;
    Q_EMIT indisponible(raison);
}

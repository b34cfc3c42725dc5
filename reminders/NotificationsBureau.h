#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

// The desktop's notifications, through the freedesktop notification service
// (org.freedesktop.Notifications) on the session bus it is given. A notification
// carries actions (key, then label); the service says which one the user chose.
// Without a service (no bus, no daemon, an error) nothing is shown and it says so,
// once, by `indisponible`.
class NotificationsBureau : public QObject {
    Q_OBJECT
public:
    // `ouvrirBus` opens the session bus, once, when a notification is first shown or
    // taken away; none (or no bus) when the program has none.
    explicit NotificationsBureau(std::function<std::optional<QDBusConnection>()> ouvrirBus, QObject* parent = nullptr);

    // Shows a notification in place of the last one shown; `actions` are pairs of
    // key and label.
    void notifier(const QString& titre, const QString& texte, const QStringList& actions);
    // Takes the last notification away, when it is still shown.
    void retirer();
    bool disponible() const { return !m_indisponible; }

Q_SIGNALS:
    // The user chose the action `cle` of the notification shown ("default": its body);
    // `jeton`: the activation token the service gave with it, empty when none.
    void actionChoisie(const QString& cle, const QString& jeton);
    // No notification could be shown, for `raison` (in French, for the patient; the
    // bus's own message goes to the log); emitted once.
    void indisponible(const QString& raison);

private Q_SLOTS:
    void surJeton(uint id, const QString& jeton);
    void surAction(uint id, const QString& cle);
    void surFermeture(uint id, uint raison);

private:
    // Says once why no notification shows: `raison` to the patient, `technique` to the log.
    void echec(const QString& raison, const QString& technique);
    // The bus, opened the first time it is needed; false when there is none.
    bool ouvrir();

    std::function<std::optional<QDBusConnection>()> m_ouvrirBus;
    std::optional<QDBusConnection> m_bus;
    void fermer(uint id);

    uint m_id = 0;            // of the notification shown, 0 when none
    QString m_jeton;          // its activation token, given just before an action
    quint64 m_envoi = 0;      // the number of the last notification sent
    bool m_enAttente = false; // the service has not said yet which one it shows for it
    bool m_aRetirer = false;  // taken away before the service said which it was
    bool m_indisponible = false;
};

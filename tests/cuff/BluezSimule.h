#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A simulated BlueZ on a private system bus, for one test process: a dbus-daemon of
// its own and python3-dbusmock serving "org.bluez" with tests/cuff/bluez_brassard.py.
// The process's system bus is pointed at it before anything of Qt Bluetooth runs,
// which is why a test of it must be the only one in its process (as CTest runs them).
class BluezSimule {
public:
    BluezSimule();
    ~BluezSimule();
    BluezSimule(const BluezSimule&) = delete;
    BluezSimule& operator=(const BluezSimule&) = delete;

    bool pret() const { return m_pret; }
    QString erreur() const { return m_erreur; }

    // Adds the computer's adapter, "hci0"; `allume` false: Bluetooth off.
    void ajouterAdaptateur(bool allume = true);
    // Adds a cuff (see bluez_brassard.py for the scenarios) that sends these indications.
    void ajouterBrassard(const QString& adresse, const QString& nom, const QString& scenario,
                         const QList<QByteArray>& paquets);

private:
    QString appeler(const QString& methode, const QList<QVariant>& arguments);

    QTemporaryDir m_dossier;
    QProcess m_bus;
    QProcess m_bluez;
    QString m_adresse;
    bool m_pret = false;
    QString m_erreur;
};

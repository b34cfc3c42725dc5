#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QByteArray>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>
#include <QTimer>

// A cuff read over Bluetooth Low Energy, through the standard Blood Pressure profile:
// the search for devices, then one reading session. On connection the cuff sends, as
// indications of its measurement characteristic, the readings it has not sent yet;
// the session ends when it disconnects, or when nothing has come for a while. The
// indications are kept as they came, for the decoder.
class LiaisonBrassard : public QObject {
    Q_OBJECT
public:
    explicit LiaisonBrassard(QObject* parent = nullptr);
    ~LiaisonBrassard() override;

    // How long without an indication ends a session (5 s; shorter in tests).
    void setSilence(int millisecondes) { m_silence.setInterval(millisecondes); }
    // How long a search lasts (8 s; shorter in tests).
    void setDureeRecherche(int millisecondes) { m_dureeRecherche = millisecondes; }

    // Whether the machine has a Bluetooth adapter that is on; otherwise the message to
    // show (in French), and nothing is searched.
    static QString adaptateurIndisponible();

    // Searches for devices: appareilTrouve for each device offering the Blood Pressure
    // service (all Low Energy devices with `tous`), then rechercheFinie, or erreur.
    void rechercher(bool tous = false);
    bool recherche() const;
    // Connects to the device and collects what it sends: paquetRecu for each
    // indication, then lectureFinie, or erreur when nothing could be read.
    void lire(const QBluetoothDeviceInfo& appareil);
    // Stops the search or the session, quietly: no signal follows.
    void arreter();

    const QList<QByteArray>& paquets() const { return m_paquets; }
    // The cuff's Blood Pressure Feature (0x2A49), when it has one and it was read.
    const QByteArray& fonctions() const { return m_fonctions; }

    static bool offreTension(const QBluetoothDeviceInfo& appareil);

Q_SIGNALS:
    void appareilTrouve(const QBluetoothDeviceInfo& appareil);
    void rechercheFinie();
    void etape(const QString& texte); // "Connexion à …", "Réception des mesures…"
    void paquetRecu(int nombre);
    // The session is over: what the cuff sent is in paquets() (maybe nothing), and
    // `bilan` says how it ended.
    void lectureFinie(const QString& bilan);
    void erreur(const QString& message);

private:
    void rechercheEnErreur(QBluetoothDeviceDiscoveryAgent::Error code);
    void connecte();
    void servicesConnus();
    void serviceDecrit(QLowEnergyService::ServiceState etat);
    void indication(const QLowEnergyCharacteristic& caracteristique, const QByteArray& valeur);
    void deconnecte();
    void erreurLiaison(QLowEnergyController::Error code);
    void erreurService(QLowEnergyService::ServiceError code);
    void finir(const QString& bilan);
    void echouer(const QString& message);
    void fermer();
    QString nom() const;

    QBluetoothDeviceDiscoveryAgent* m_recherche = nullptr;
    bool m_tous = false;
    int m_dureeRecherche = 8000;
    QBluetoothDeviceInfo m_appareil;
    QPointer<QLowEnergyController> m_liaison;
    QPointer<QLowEnergyService> m_service;
    bool m_abonne = false; // the cuff accepted to send its readings
    bool m_finie = true;
    QList<QByteArray> m_paquets;
    QByteArray m_fonctions;
    QTimer m_silence;
    QTimer m_delaiConnexion;
};

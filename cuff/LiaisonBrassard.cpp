/*
 * Drives a Bluetooth Low Energy blood pressure cuff. lire connects a central controller, and its
 * signals then lead step by step: connected asks for services, and servicesConnus opens the blood
 * pressure service and asks for its details. serviceDecrit writes the configuration descriptor
 * asking for indications, and its confirmation hands over from the connection timer to the silence
 * timer. Each indication is kept as a packet. A reading ends through finir, emitting lectureFinie,
 * or echouer, emitting erreur; both call fermer, whose m_finie flag makes every later handler
 * return. rechercher runs the device search on its own, emitting appareilTrouve.
 */
#include "cuff/LiaisonBrassard.h"

#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLowEnergyDescriptor>

namespace {
// Standard GATT identifiers of the blood pressure service and of its two characteristics, taken
// from Qt's enums.
const QBluetoothUuid ServiceTension(QBluetoothUuid::ServiceClassUuid::BloodPressure);
const QBluetoothUuid MesureTension(QBluetoothUuid::CharacteristicType::BloodPressureMeasurement);
const QBluetoothUuid FonctionsTension(QBluetoothUuid::CharacteristicType::BloodPressureFeature);
// Asks for indications (the measurement characteristic indicates, it does not notify).
const QByteArray DemandeIndications = QByteArray::fromHex("0200");

// Singular for exactly one: 0 gives "0 mesures", 3 gives "3 mesures".
QString Mesures(int nombre)
{
    return nombre == 1 ? QStringLiteral("1 mesure") : QStringLiteral("%1 mesures").arg(nombre);
}
} // namespace

LiaisonBrassard::LiaisonBrassard(QObject* parent) : QObject(parent)
{
    // Five seconds without a packet ends the reading as a success with the count received. Each
    // packet and the subscription's confirmation restart it, so a subscription that brings no
    // packet also ends here.
    m_silence.setSingleShot(true);
    m_silence.setInterval(5000);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        finir(QStringLiteral("Le tensiomètre n'envoie plus rien : %1 reçue(s).").arg(Mesures(m_paquets.size())));
    });
    // Twenty seconds from lire until the descriptor write is confirmed, covering connection,
    // service discovery and subscription; expiry is a failure.
    m_delaiConnexion.setSingleShot(true);
    m_delaiConnexion.setInterval(20000);
    connect(&m_delaiConnexion, &QTimer::timeout, this, [this] {
        echouer(QStringLiteral("%1 ne répond pas. Mettez-le en mode transfert (voir son mode d'emploi), près de "
                               "l'ordinateur, puis cliquez sur « Lire ».")
                    .arg(nom()));
    });
}

// Stops a search and a reading still in progress alike.
LiaisonBrassard::~LiaisonBrassard() { arreter(); }

// Empty when at least one adapter is not powered off; otherwise the reason, a missing adapter
// checked first.
QString LiaisonBrassard::adaptateurIndisponible()
{
    const QList<QBluetoothHostInfo> adaptateurs = QBluetoothLocalDevice::allDevices();
    if (adaptateurs.isEmpty())
        return QStringLiteral("Aucun adaptateur Bluetooth n'est présent sur cet ordinateur (ou le service Bluetooth "
                              "du système n'est pas lancé). Les mesures du tensiomètre ne peuvent pas être lues "
                              "ici ; son application peut les exporter dans un fichier, que « Importer des mesures "
                              "d'un autre appareil » sait lire.");
    for (const QBluetoothHostInfo& a : adaptateurs)
        if (QBluetoothLocalDevice(a.address()).hostMode() != QBluetoothLocalDevice::HostPoweredOff)
            return {};
    return QStringLiteral("Le Bluetooth de cet ordinateur est éteint. Allumez-le dans les réglages du système, puis "
                          "cliquez sur « Rechercher ».");
}

bool LiaisonBrassard::offreTension(const QBluetoothDeviceInfo& appareil)
{
    // Judged on the advertised service list only, so a cuff that does not advertise the service
    // appears only when `tous` is set.
    return appareil.serviceUuids().contains(ServiceTension);
}

void LiaisonBrassard::rechercher(bool tous)
{
    // Any earlier search and any reading are stopped first, so only one agent is running at a
    // time.
    arreter();
    m_tous = tous;
    m_recherche = new QBluetoothDeviceDiscoveryAgent(this);
    m_recherche->setLowEnergyDiscoveryTimeout(m_dureeRecherche);
    auto trouve = [this](const QBluetoothDeviceInfo& appareil) {
        // Devices without Low Energy support are never reported.
        if (!(appareil.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
            return;
        if (m_tous || offreTension(appareil))
            Q_EMIT appareilTrouve(appareil);
    };
    connect(m_recherche, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, trouve);
    // Updates pass through the same filter, so a device whose service list arrives later is
    // reported then; the same device can therefore be reported more than once.
    connect(m_recherche, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [trouve](const QBluetoothDeviceInfo& appareil, QBluetoothDeviceInfo::Fields) { trouve(appareil); });
    connect(m_recherche, &QBluetoothDeviceDiscoveryAgent::finished, this, &LiaisonBrassard::rechercheFinie);
    connect(m_recherche, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &LiaisonBrassard::rechercheEnErreur);
    m_recherche->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

bool LiaisonBrassard::recherche() const { return m_recherche && m_recherche->isActive(); }

void LiaisonBrassard::rechercheEnErreur(QBluetoothDeviceDiscoveryAgent::Error code)
{
    // An adapter problem, when there is one, is reported in place of the error code.
    const QString indisponible = adaptateurIndisponible();
    if (!indisponible.isEmpty())
        Q_EMIT erreur(indisponible);
    else if (code == QBluetoothDeviceDiscoveryAgent::PoweredOffError)
        Q_EMIT erreur(QStringLiteral("Le Bluetooth de cet ordinateur est éteint. Allumez-le dans les réglages du "
                                     "système, puis cliquez sur « Rechercher »."));
    else
        Q_EMIT erreur(QStringLiteral("La recherche des appareils Bluetooth a échoué (%1).")
                          .arg(m_recherche ? m_recherche->errorString() : QString()));
}

void LiaisonBrassard::lire(const QBluetoothDeviceInfo& appareil)
{
    // arreter leaves m_finie set; it is cleared below, once the state of any earlier reading has
    // been reset.
    arreter();
    m_appareil = appareil;
    m_paquets.clear();
    m_fonctions.clear();
    m_abonne = false;
    m_finie = false;
    m_liaison = QLowEnergyController::createCentral(appareil, this);
    connect(m_liaison, &QLowEnergyController::connected, this, &LiaisonBrassard::connecte);
    connect(m_liaison, &QLowEnergyController::discoveryFinished, this, &LiaisonBrassard::servicesConnus);
    connect(m_liaison, &QLowEnergyController::disconnected, this, &LiaisonBrassard::deconnecte);
    connect(m_liaison, &QLowEnergyController::errorOccurred, this, &LiaisonBrassard::erreurLiaison);
    Q_EMIT etape(QStringLiteral("Connexion à %1…").arg(nom()));
    // The timer starts before the connection request, so a device that never answers still ends in
    // a failure.
    m_delaiConnexion.start();
    m_liaison->connectToDevice();
}

void LiaisonBrassard::connecte()
{
    // Every handler returns at once after finir or echouer, so signals arriving late change
    // nothing.
    if (m_finie)
        return;
    Q_EMIT etape(QStringLiteral("Connecté à %1 : lecture de ses services…").arg(nom()));
    m_liaison->discoverServices();
}

void LiaisonBrassard::servicesConnus()
{
    if (m_finie)
        return;
    // The service must be among those discovered on the connected device, whatever was advertised.
    if (!m_liaison->services().contains(ServiceTension)) {
        echouer(QStringLiteral("%1 n'offre pas le service de mesure de la tension artérielle (Blood Pressure) : "
                               "ce n'est pas un tensiomètre que le programme sait lire.")
                    .arg(nom()));
        return;
    }
    m_service = m_liaison->createServiceObject(ServiceTension, this);
    if (!m_service) {
        echouer(QStringLiteral("Le service de mesure de la tension de %1 ne peut pas être lu.").arg(nom()));
        return;
    }
    connect(m_service, &QLowEnergyService::stateChanged, this, &LiaisonBrassard::serviceDecrit);
    connect(m_service, &QLowEnergyService::characteristicChanged, this, &LiaisonBrassard::indication);
    connect(m_service, &QLowEnergyService::errorOccurred, this, &LiaisonBrassard::erreurService);
    // Only the write of the client configuration descriptor counts as the subscription: from then
    // on the silence timer replaces the connection timer.
    connect(m_service, &QLowEnergyService::descriptorWritten, this,
            [this](const QLowEnergyDescriptor& d, const QByteArray&) {
                if (m_finie || d.type() != QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                    return;
                m_abonne = true;
                m_delaiConnexion.stop();
                Q_EMIT etape(QStringLiteral("Réception des mesures de %1…").arg(nom()));
                m_silence.start();
            });
    m_service->discoverDetails();
}

void LiaisonBrassard::serviceDecrit(QLowEnergyService::ServiceState etat)
{
    if (m_finie || etat != QLowEnergyService::RemoteServiceDiscovered)
        return;
    // Read with the service's details, when the cuff has it.
    const QLowEnergyCharacteristic fonctions = m_service->characteristic(FonctionsTension);
    // The features characteristic is optional; its value is kept raw when present.
    if (fonctions.isValid())
        m_fonctions = fonctions.value();
    const QLowEnergyCharacteristic mesure = m_service->characteristic(MesureTension);
    const QLowEnergyDescriptor configuration =
        mesure.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    // Without the measurement characteristic or its configuration descriptor, no indications can
    // be asked for.
    if (!mesure.isValid() || !configuration.isValid()) {
        echouer(
            QStringLiteral("%1 n'envoie pas de mesures de tension (sa caractéristique de mesure manque).").arg(nom()));
        return;
    }
    // The confirmation arrives through the descriptorWritten handler connected in servicesConnus.
    m_service->writeDescriptor(configuration, DemandeIndications);
}

void LiaisonBrassard::indication(const QLowEnergyCharacteristic& caracteristique, const QByteArray& valeur)
{
    if (m_finie || caracteristique.uuid() != MesureTension)
        return;
    // An indication also counts as the subscription, in case it arrives before the write's
    // confirmation, so a later disconnection keeps the packets.
    m_abonne = true;
    // Each indication's value is kept as one raw packet, in order of arrival.
    m_paquets.append(valeur);
    m_silence.start();
    Q_EMIT paquetRecu(static_cast<int>(m_paquets.size()));
}

void LiaisonBrassard::deconnecte()
{
    if (m_finie)
        return;
    // After the subscription, a disconnection is the normal end of the transfer; before it, a
    // failure.
    if (m_abonne)
        finir(QStringLiteral("Le tensiomètre a envoyé %1, puis s'est déconnecté.").arg(Mesures(m_paquets.size())));
    else
        echouer(QStringLiteral("La connexion avec %1 a été perdue avant qu'il n'envoie ses mesures. Remettez-le en "
                               "mode transfert, près de l'ordinateur, puis cliquez sur « Lire ».")
                    .arg(nom()));
}

void LiaisonBrassard::erreurLiaison(QLowEnergyController::Error code)
{
    if (m_finie)
        return;
    // Once subscribed, a link error still offers what was received.
    if (m_abonne) {
        finir(QStringLiteral("La connexion avec le tensiomètre a été perdue : les %1 reçues sont proposées.")
                  .arg(Mesures(m_paquets.size())));
        return;
    }
    switch (code) {
    case QLowEnergyController::AuthorizationError:
        // An authorization refusal is answered like a refused descriptor write, with the pairing
        // advice of erreurService.
        erreurService(QLowEnergyService::DescriptorWriteError);
        return;
    case QLowEnergyController::InvalidBluetoothAdapterError:
        echouer(adaptateurIndisponible().isEmpty() ? QStringLiteral("L'adaptateur Bluetooth ne répond pas.")
                                                   : adaptateurIndisponible());
        return;
    case QLowEnergyController::UnknownRemoteDeviceError:
        echouer(QStringLiteral("%1 n'est plus à portée. Mettez-le en mode transfert, près de l'ordinateur, puis "
                               "cliquez sur « Rechercher ».")
                    .arg(nom()));
        return;
    default:
        echouer(QStringLiteral("La connexion avec %1 a échoué (%2). Mettez-le en mode transfert, près de "
                               "l'ordinateur, puis cliquez sur « Lire ».")
                    .arg(nom(), m_liaison ? m_liaison->errorString() : QString()));
    }
}

void LiaisonBrassard::erreurService(QLowEnergyService::ServiceError code)
{
    // A failed characteristic read does not stop the reading.
    if (m_finie || code == QLowEnergyService::CharacteristicReadError)
        return; // the features are a detail
    // The pairing status picks the advice: an unpaired cuff must be paired once, a paired one
    // paired again.
    const bool appaire = QBluetoothLocalDevice().pairingStatus(m_appareil.address()) != QBluetoothLocalDevice::Unpaired;
    if (!appaire)
        echouer(QStringLiteral("%1 doit être appairé avec cet ordinateur avant d'envoyer ses mesures. Appairez-le une "
                               "fois dans les réglages Bluetooth du système (le tensiomètre en mode appairage, voir "
                               "son mode d'emploi), puis cliquez sur « Lire ».")
                    .arg(nom()));
    else
        echouer(QStringLiteral("%1 refuse d'envoyer ses mesures. Si vous l'avez appairé à un autre appareil (un "
                               "téléphone), appairez-le de nouveau dans les réglages Bluetooth du système, puis "
                               "cliquez sur « Lire ».")
                    .arg(nom()));
}

void LiaisonBrassard::finir(const QString& bilan)
{
    // A reading ends only once: whichever of finir and echouer comes first wins, and later calls
    // return at once.
    if (m_finie)
        return;
    fermer();
    Q_EMIT lectureFinie(bilan);
}

void LiaisonBrassard::echouer(const QString& message)
{
    if (m_finie)
        return;
    fermer();
    Q_EMIT erreur(message);
}

void LiaisonBrassard::fermer()
{
    // m_finie is set first, so signals raised during the teardown, such as the disconnection, are
    // ignored.
    m_finie = true;
    m_silence.stop();
    m_delaiConnexion.stop();
    if (m_service)
        m_service->deleteLater();
    if (m_liaison) {
        // The controller's connections to this object are dropped before disconnecting, and both
        // objects are deleted later, not at once, since this may run inside their own signal
        // handlers.
        m_liaison->disconnect(this);
        m_liaison->disconnectFromDevice();
        m_liaison->deleteLater();
    }
}

void LiaisonBrassard::arreter()
{
    if (m_recherche) {
        // Disconnected before stop, so whatever the agent emits while stopping reaches no handler.
        m_recherche->disconnect(this);
        m_recherche->stop();
        m_recherche->deleteLater();
        m_recherche = nullptr;
    }
    fermer();
}

QString LiaisonBrassard::nom() const
{
    // The name, or the address when the device has no name, in French quotation marks.
    const QString nom = m_appareil.name().isEmpty() ? m_appareil.address().toString() : m_appareil.name();
    return QStringLiteral("« %1 »").arg(nom);
}

/*
 * Builds the dialog that lists nearby cuffs and reads one through a LiaisonBrassard it owns,
 * turning that object's signals into the state label, the count of readings and the dialog's end.
 * ajouter keeps m_appareils and the list widget row for row, so one row number indexes both.
 * occupe(true) locks the controls for a reading, and rechercheFinie, erreur and lectureFinie
 * unlock them. A search starts by itself once the event loop runs, unless the adapter is
 * unavailable or the user has already started something. The dialog is accepted only when a
 * session ends with at least one packet.
 */
#include "cuff/TWdBrassard.h"

#include "cuff/LiaisonBrassard.h"
#include "platform/Panneau.h"
#include "platform/core/Couleurs.h"

#include <QBluetoothAddress>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int HauteurEtat = 64; // four lines of the state
// A row's text is the name, or "(sans nom)", then the address, then notes for the cuff used last
// and for a device that announces no Blood Pressure service.
QString Libelle(const QBluetoothDeviceInfo& appareil, bool dernier)
{
    const QString nom = appareil.name().isEmpty() ? QStringLiteral("(sans nom)") : appareil.name();
    QString texte = QStringLiteral("%1   %2").arg(nom, appareil.address().toString());
    if (dernier)
        texte += QStringLiteral("   (utilisé la dernière fois)");
    if (!LiaisonBrassard::offreTension(appareil))
        texte += QStringLiteral("   (pas de service de tension annoncé)");
    return texte;
}
} // namespace

TWdBrassard::TWdBrassard(const QString& dernierNom, const QString& derniereAdresse, QWidget* parent)
    : QDialog(parent), m_liaison(new LiaisonBrassard(this)), m_derniereAdresse(derniereAdresse)
{
    setObjectName(QStringLiteral("WdBrassard"));
    setWindowTitle(QStringLiteral(" Lire le tensiomètre (Bluetooth)"));
    ColorerFond(this, CouleurCreme);

    auto* consigne = new QLabel(
        QStringLiteral(
            "La première fois, associez le tensiomètre à l'ordinateur dans les réglages Bluetooth du "
            "système (voir son mode d'emploi ; souvent un appui long sur son bouton Bluetooth, jusqu'à ce "
            "que «\u00A0P\u00A0» clignote).\nEnsuite, à chaque lecture : mettez-le en mode transfert (souvent un "
            "appui court sur le même bouton), près de l'ordinateur, puis cliquez «\u00A0Lire\u00A0». Il envoie les "
            "mesures qu'il n'a pas encore envoyées ; rien n'est écrit dans le journal avant «\u00A0Importer\u00A0»."),
        this);
    consigne->setWordWrap(true);
    consigne->setFixedWidth(440);

    m_lbAppareils = new QListWidget(this);
    m_lbAppareils->setObjectName(QStringLiteral("LbAppareils"));
    m_lbAppareils->setFixedSize(440, 120);
    m_cbTous =
        new QCheckBox(QStringLiteral("Montrer aussi les appareils qui n'annoncent pas de service de tension"), this);
    m_cbTous->setObjectName(QStringLiteral("CbTous"));

    m_lbEtat = new QLabel(this);
    m_lbEtat->setObjectName(QStringLiteral("LbEtat"));
    m_lbEtat->setWordWrap(true);
    m_lbEtat->setFixedSize(440, HauteurEtat);
    m_lbEtat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lbRecues = new QLabel(QStringLiteral("Mesures reçues : 0"), this);
    m_lbRecues->setObjectName(QStringLiteral("LbRecues"));

    auto* boutons = new QDialogButtonBox(this);
    m_btLire = boutons->addButton(QStringLiteral("Lire"), QDialogButtonBox::AcceptRole);
    m_btLire->setObjectName(QStringLiteral("BtLire"));
    m_btLire->setDefault(true);
    m_btRechercher = boutons->addButton(QStringLiteral("Rechercher"), QDialogButtonBox::ActionRole);
    m_btRechercher->setObjectName(QStringLiteral("BtRechercher"));
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BtAnnuler"));
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_btLire, &QPushButton::clicked, this, &TWdBrassard::Lire);
    connect(m_btRechercher, &QPushButton::clicked, this, &TWdBrassard::Rechercher);
    // Toggling the box searches again at once; unchecking it removes nothing, since ajouter never
    // drops a row.
    connect(m_cbTous, &QCheckBox::toggled, this, &TWdBrassard::Rechercher);
    connect(m_lbAppareils, &QListWidget::itemDoubleClicked, this, &TWdBrassard::Lire);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(consigne);
    colonne->addWidget(m_lbAppareils);
    colonne->addWidget(m_cbTous);
    colonne->addWidget(m_lbEtat);
    colonne->addWidget(m_lbRecues);
    colonne->addWidget(boutons);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_liaison, &LiaisonBrassard::appareilTrouve, this, &TWdBrassard::ajouter);
    // occupe(false) also enables Lire on an empty list, but Lire with no row chosen only shows a
    // message.
    connect(m_liaison, &LiaisonBrassard::rechercheFinie, this, [this] {
        occupe(false);
        if (m_appareils.isEmpty())
            montrerEtat(QStringLiteral("Aucun tensiomètre trouvé. Mettez-le en mode transfert, près de "
                                       "l'ordinateur, puis cliquez sur « Rechercher »."),
                        true);
        else
            montrerEtat(QStringLiteral("Choisissez le tensiomètre, puis cliquez sur « Lire »."));
    });
    connect(m_liaison, &LiaisonBrassard::etape, this, [this](const QString& texte) { montrerEtat(texte); });
    connect(m_liaison, &LiaisonBrassard::paquetRecu, this,
            [this](int nombre) { m_lbRecues->setText(QStringLiteral("Mesures reçues : %1").arg(nombre)); });
    connect(m_liaison, &LiaisonBrassard::erreur, this, [this](const QString& message) {
        occupe(false);
        montrerEtat(message, true);
    });
    // The bilan is kept even when nothing came; the dialog then stays open so the user can read
    // again.
    connect(m_liaison, &LiaisonBrassard::lectureFinie, this, [this](const QString& bilan) {
        occupe(false);
        m_bilan = bilan;
        if (m_liaison->paquets().isEmpty()) {
            montrerEtat(QStringLiteral("Le tensiomètre n'a envoyé aucune mesure : il n'envoie que celles qu'il n'a "
                                       "pas encore envoyées (à cet ordinateur ou à un téléphone)."),
                        true);
            return;
        }
        accept();
    });

    // The cuff used last, offered first before the search has found anything.
    if (!derniereAdresse.isEmpty()) {
        // Rebuilt from the settings alone, with class of device 0, the Low Energy configuration
        // and the Blood Pressure service set, so its row carries no "no service" note.
        QBluetoothDeviceInfo dernier(QBluetoothAddress(derniereAdresse), dernierNom, 0);
        dernier.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        dernier.setServiceUuids({QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::BloodPressure)});
        ajouter(dernier);
    }
    // A zero-delay timer runs this after the constructor returns, so the caller may already have
    // started a search or a reading through the public methods.
    QTimer::singleShot(0, this, [this] {
        // Nothing to do when the user was quicker: a reading or a search already under way.
        if (m_enLecture || m_liaison->recherche())
            return;
        const QString indisponible = LiaisonBrassard::adaptateurIndisponible();
        if (indisponible.isEmpty()) {
            Rechercher();
            return;
        }
        montrerEtat(indisponible, true);
        m_btLire->setEnabled(false);
    });
}

TWdBrassard::~TWdBrassard() = default;

const QList<QByteArray>& TWdBrassard::paquets() const { return m_liaison->paquets(); }

// The adapter is checked on each call, since it may be switched on or off while the dialog is
// open.
void TWdBrassard::Rechercher()
{
    if (m_enLecture)
        return; // a reading is under way: the search would end it
    const QString indisponible = LiaisonBrassard::adaptateurIndisponible();
    if (!indisponible.isEmpty()) {
        montrerEtat(indisponible, true);
        return;
    }
    // What was found before stays listed; the search adds to it.
    occupe(false);
    m_btRechercher->setEnabled(false);
    m_btLire->setEnabled(!m_appareils.isEmpty());
    montrerEtat(QStringLiteral("Recherche des tensiomètres…"));
    m_liaison->rechercher(m_cbTous->isChecked());
}

// The current row indexes m_appareils directly; a double-click on a row also comes here.
void TWdBrassard::Lire()
{
    const int rang = m_lbAppareils->currentRow();
    if (rang < 0 || rang >= m_appareils.size()) {
        montrerEtat(QStringLiteral("Choisissez d'abord un tensiomètre dans la liste."), true);
        return;
    }
    m_appareil = m_appareils[rang];
    m_lbRecues->setText(QStringLiteral("Mesures reçues : 0"));
    occupe(true);
    m_liaison->lire(m_appareil);
}

// arreter emits nothing afterwards, so no handler touches the dialog once it is closed.
void TWdBrassard::reject()
{
    m_liaison->arreter();
    QDialog::reject();
}

// Devices are matched by address, and dernier compares the address text with the remembered one.
void TWdBrassard::ajouter(const QBluetoothDeviceInfo& appareil)
{
    const bool dernier = appareil.address().toString() == m_derniereAdresse;
    for (qsizetype i = 0; i < m_appareils.size(); ++i)
        if (m_appareils[i].address() == appareil.address()) {
            // Seen again: its name and services may be known now.
            QBluetoothDeviceInfo mis = appareil;
            // A nameless sighting keeps the earlier entry whole. For example, the seeded last-used
            // cuff keeps its name and service when the search reports it without a name.
            if (mis.name().isEmpty())
                mis = m_appareils[i];
            m_appareils[i] = mis;
            m_lbAppareils->item(static_cast<int>(i))->setText(Libelle(mis, dernier));
            return;
        }
    // The cuff used last goes first, and is chosen.
    const int place = dernier ? 0 : static_cast<int>(m_appareils.size());
    m_appareils.insert(place, appareil);
    m_lbAppareils->insertItem(place, Libelle(appareil, dernier));
    // The first device found is selected, so Lire works without a click. The last-used cuff takes
    // the selection even from the user's choice.
    if (dernier || m_lbAppareils->currentRow() < 0)
        m_lbAppareils->setCurrentRow(place);
    if (!m_enLecture)
        m_btLire->setEnabled(true);
}

void TWdBrassard::montrerEtat(const QString& texte, bool erreur)
{
    m_lbEtat->setText(texte);
    // Four lines' room, more when the message needs it: none is cut.
    m_lbEtat->setFixedHeight(std::max(HauteurEtat, m_lbEtat->heightForWidth(m_lbEtat->width())));
    ColorerTexte(m_lbEtat, erreur ? QColor(0xB0, 0x00, 0x00) : QColor(0x20, 0x40, 0x80));
}

// With lecture true, every control except Annuler is locked, so neither a second reading nor a
// search can start during a session.
void TWdBrassard::occupe(bool lecture)
{
    m_enLecture = lecture;
    m_btLire->setEnabled(!lecture);
    m_btRechercher->setEnabled(!lecture);
    m_lbAppareils->setEnabled(!lecture);
    m_cbTous->setEnabled(!lecture);
}

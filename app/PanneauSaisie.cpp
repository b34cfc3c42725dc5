/*
 * Builds and drives the entry panel of the main window at fixed positions in its parent: the date
 * and time fields, the three value fields with their difference, a digit pad and the two product
 * fields. Values are typed only through the pad or the numeric keypad. An event filter on the
 * value fields takes their keys and left clicks, and every digit goes to m_champActif, the field
 * the pad writes to. V, Entrée, Tab or Down moves from Maxi to Mini, then to Pulse, then back to
 * Maxi. Leaving Mini computes the difference, and leaving Pulse emits pulsationValidee. The date
 * and time follow the clock until the check box is cleared; they then become editable, and the v
 * button confirms them.
 */
#include "app/PanneauSaisie.h"

#include "journal/core/TableauMesures.h"
#include "platform/Etiquettes.h"
#include "platform/Groupe.h"
#include "platform/LimiteSaisie.h"
#include "platform/Panneau.h"
#include "platform/PanneauCliquable.h"
#include "platform/core/CodesTouches.h"
#include "platform/core/Couleurs.h"
#include "platform/core/TextesDateHeure.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace {
// The pad takes the colour of the active field's title, so the user sees which value the digits go
// to.
const QColor CouleurMaxi(0x8C, 0xFF, 0x8C);
const QColor CouleurMini(0xCA, 0xCA, 0xFF);
const QColor CouleurPulse(0xFF, 0xFF, 0x8A);
const QColor FondDirect(0xFF, 0xD5, 0xBF);
const QColor FondManuel(0xF5, 0xBA, 0xC2);
// dateSaisie gives this text whenever the date field is not full length.
const QString DateInconnue = QStringLiteral("00/00/0000");
// The pad and the keys add digits only while a field has fewer than three characters.
constexpr int LongueurValeur = 3;
constexpr int LongueurDate = 10;
// A time of eight characters splits into hours, minutes and seconds at offsets 0, 3 and 6.
constexpr int LongueurHeure = 8;

QLineEdit* CreerChamp(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond, const QFont& police)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(nom);
    champ->setGeometry(place);
    champ->setFont(police);
    ColorerFond(champ, fond);
    return champ;
}

// A digit key of the main keyboard, whatever the layout: its digit (QWERTY, or AZERTY
// with Shift or Caps Lock), or what an AZERTY key gives without them (& é " ' ( - è _ ç à).
bool ChiffreClavierPrincipal(const QKeyEvent& touche)
{
    const int code = CodesTouches::Code(touche);
    if (code >= '0' && code <= '9')
        return true; // the keypad's digits have codes of their own
    if (touche.modifiers() & Qt::KeypadModifier)
        return false; // its "-" is no AZERTY digit key
    const int cle = touche.key();
    // The unshifted AZERTY digit keys; a key of this list counts even when typed on another
    // layout.
    for (const int azerty : {Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
                             Qt::Key_Minus, Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla, Qt::Key_Agrave})
        if (cle == azerty)
            return true;
    return false;
}

// Pads to two digits: 7 gives "07", 23 stays "23".
QString DeuxChiffres(int valeur) { return QStringLiteral("%1").arg(valeur, 2, 10, QLatin1Char('0')); }
} // namespace

// The panel is the QObject parent of the validator and the owner of the slots; the widgets
// themselves are children of pa1.
PanneauSaisie::PanneauSaisie(QWidget* pa1) : QObject(pa1)
{
    construireDateHeure(pa1);
    construireValeurs(pa1);
    construirePad(pa1);
    construireProduits(pa1);
}

void PanneauSaisie::construireValeurs(QWidget* pa1)
{
    // Title, position and colour of each value row; the difference label sits between Mini and
    // Pulse.
    const struct {
        const char* nom;
        const char* texte;
        int y;
        QColor couleur;
    } titres[] = {{"PaMaxi0", "Maxima", 90, CouleurMaxi},
                  {"PaMini0", "Minima", 132, CouleurMini},
                  {"PaPulse0", "Pulsation", 203, CouleurPulse}};
    for (const auto& t : titres) {
        QLabel* titre = CreerPanneau(pa1, QString::fromLatin1(t.nom), QRect(12, t.y, 180, 30), t.couleur,
                                     Biseau::Releve, QString::fromLatin1(t.texte));
        titre->setFont(Cambria(19));
    }
    auto* laDelta = new QLabel(QStringLiteral("Maxima - Minima"), pa1);
    laDelta->setObjectName(QStringLiteral("LaDelta"));
    laDelta->setGeometry(12, 176, 180, 15);
    laDelta->setAlignment(Qt::AlignCenter);

    m_edMaxi = CreerChamp(pa1, QStringLiteral("EdMaxi"), QRect(192, 90, 84, 30), QColor(0xC4, 0xFF, 0xC4), Cambria(19));
    m_edMini =
        CreerChamp(pa1, QStringLiteral("EdMini"), QRect(192, 132, 84, 30), QColor(0xD7, 0xD7, 0xFF), Cambria(19));
    m_edPulse =
        CreerChamp(pa1, QStringLiteral("EdPulse"), QRect(192, 203, 84, 30), QColor(0xFF, 0xFF, 0xBF), Cambria(19));
    // One validator, owned by the panel, serves all three fields: only 0 to 3 digits are accepted
    // from any source Qt validates.
    auto* chiffres = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (QLineEdit* champ : {m_edMaxi, m_edMini, m_edPulse}) {
        champ->setAlignment(Qt::AlignCenter);
        champ->setCursor(Qt::PointingHandCursor);
        // Digits arrive only through the pad and the key handlers: no paste, drop or
        // input method can put anything else here. No maximum length: a row loaded
        // from the table shows its cell whole, however long.
        champ->setValidator(chiffres);
        champ->setContextMenuPolicy(Qt::NoContextMenu);
        champ->setAcceptDrops(false);
        champ->setAttribute(Qt::WA_InputMethodEnabled, false);
        // From here on the panel's eventFilter sees every event of these fields before they do.
        champ->installEventFilter(this);
    }
    // Read-only and never focused: only CalculerDelta writes the difference.
    m_edDelta = CreerChamp(pa1, QStringLiteral("EdDelta"), QRect(210, 168, 48, 30), Qt::white, Cambria(19));
    m_edDelta->setAlignment(Qt::AlignCenter);
    m_edDelta->setReadOnly(true);
    m_edDelta->setFocusPolicy(Qt::NoFocus);
    // The difference follows every change of Maxi or Mini, from the pad, the keys or a loaded row.
    connect(m_edMaxi, &QLineEdit::textChanged, this, &PanneauSaisie::CalculerDelta);
    connect(m_edMini, &QLineEdit::textChanged, this, &PanneauSaisie::CalculerDelta);
}

void PanneauSaisie::construirePad(QWidget* pa1)
{
    QGroupBox* grbPad = CreerGroupe(pa1, QStringLiteral("GrbPad"), QRect(280, 10, 174, 223), QColor(0xD3, 0xD3, 0xD3),
                                    QStringLiteral("  Pad  "), Cambria(19));
    // The pad panel is placed inside the group box's client area, below its title.
    m_paPad = CreerPanneau(grbPad, QStringLiteral("PaPad"),
                           QRect(OrigineClient(grbPad) + QPoint(9, 8), QSize(152, 180)), CouleurMaxi, Biseau::Enfonce);
    // Four rows of three keys, laid out as on a numeric keypad, with erase and confirm on the last
    // row.
    const char* const touches[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", "Del", "V"}};
    for (int ligne = 0; ligne < 4; ++ligne) {
        for (int colonne = 0; colonne < 3; ++colonne) {
            const QString texte = QString::fromLatin1(touches[ligne][colonne]);
            // Keys step 47 pixels across and 42 down: "6" (row 1, column 2) starts at x = 10 + 94
            // = 104, y = 10 + 42 = 52.
            auto* touche = new PanneauCliquable(m_paPad, QStringLiteral("PaPad") + texte,
                                                QRect(10 + 47 * colonne, 10 + 42 * ligne, 39, 34), CouleurCreme,
                                                Biseau::Releve, texte);
            touche->setFont(Cambria(19, true));
            touche->setCursor(Qt::PointingHandCursor);
            if (texte == QLatin1String("Del"))
                connect(touche, &PanneauCliquable::clique, this, &PanneauSaisie::EffacerChiffre);
            else if (texte == QLatin1String("V"))
                connect(touche, &PanneauCliquable::clique, this, &PanneauSaisie::ValiderChamp);
            else
                connect(touche, &PanneauCliquable::clique, this, [this, texte] { AjouterChiffre(texte); });
        }
    }
}

void PanneauSaisie::construireDateHeure(QWidget* pa1)
{
    m_edDate = CreerChamp(pa1, QStringLiteral("EdDate"), QRect(72, 10, 148, 27), FondDirect, Cambria(16));
    m_edDate->setAlignment(Qt::AlignCenter);
    new LimiteSaisie(m_edDate, LongueurDate);
    m_edHeures = CreerChamp(pa1, QStringLiteral("EdHeures"), QRect(72, 45, 32, 27), FondDirect, Cambria(16));
    CreerEtiquette(pa1, QStringLiteral("Label1"), QStringLiteral("h"), QPoint(106, 51));
    m_edMinutes = CreerChamp(pa1, QStringLiteral("EdMinutes"), QRect(124, 45, 32, 27), FondDirect, Cambria(16));
    CreerEtiquette(pa1, QStringLiteral("Label2"), QStringLiteral("mn"), QPoint(158, 51));
    m_edSecondes = CreerChamp(pa1, QStringLiteral("EdSecondes"), QRect(187, 45, 32, 27), FondDirect, Cambria(16));
    CreerEtiquette(pa1, QStringLiteral("Label3"), QStringLiteral("s"), QPoint(223, 51));
    // Two characters each, as the time is padded to two digits.
    for (QLineEdit* champ : {m_edHeures, m_edMinutes, m_edSecondes})
        champ->setMaxLength(2);
    // Read-only at first, while the check box is checked and the fields follow the clock.
    for (QLineEdit* champ : {m_edDate, m_edHeures, m_edMinutes, m_edSecondes})
        champ->setReadOnly(true);

    m_spVal = new QToolButton(pa1);
    m_spVal->setObjectName(QStringLiteral("SpVal"));
    m_spVal->setGeometry(240, 22, 20, 20);
    m_spVal->setText(QStringLiteral("v"));
    m_spVal->setFont(Cambria(16, true));
    m_spVal->setFocusPolicy(Qt::NoFocus);
    // The confirm button works only in manual mode, where BasculerDateHeure enables it.
    m_spVal->setEnabled(false);
    connect(m_spVal, &QToolButton::clicked, this, &PanneauSaisie::dateHeureValidee);

    m_chDTreel = new QCheckBox(pa1);
    m_chDTreel->setObjectName(QStringLiteral("ChDTreel"));
    m_chDTreel->setGeometry(244, 50, 20, 19);
    // Checked: date and time follow the clock through RafraichirDateHeure.
    m_chDTreel->setChecked(true);
    m_chDTreel->setCursor(Qt::PointingHandCursor);
    m_chDTreel->setToolTip(QStringLiteral(" Changer la date et l'heure "));
    connect(m_chDTreel, &QCheckBox::toggled, this, &PanneauSaisie::BasculerDateHeure);
}

void PanneauSaisie::construireProduits(QWidget* pa1)
{
    m_edProduit1 =
        CreerChamp(pa1, QStringLiteral("EdProduit1"), QRect(80, 241, 150, 20), QColor(0xFA, 0xBF, 0x9C), Cambria(11));
    m_edProduit2 =
        CreerChamp(pa1, QStringLiteral("EdProduit2"), QRect(316, 240, 138, 23), QColor(0xFA, 0xBF, 0x9C), pa1->font());
    for (QLineEdit* champ : {m_edProduit1, m_edProduit2}) {
        champ->setReadOnly(true);
        champ->setCursor(Qt::PointingHandCursor);
        champ->setFocusPolicy(Qt::NoFocus);
        champ->setContextMenuPolicy(Qt::NoContextMenu);
        // The filter turns a left click on a product field into produitClique.
        champ->installEventFilter(this);
    }
    QLabel* premier = CreerEtiquette(pa1, QStringLiteral("Label5"), QStringLiteral(" 1er produit "), QPoint(0, 0));
    QLabel* second = CreerEtiquette(pa1, QStringLiteral("Label6"), QStringLiteral(" 2ème produit "), QPoint(0, 0));
    for (QLabel* etiquette : {premier, second})
        ColorerFond(etiquette, CouleurCreme);
    // Each label ends just left of its field, at the height of the field's middle.
    premier->move(80 - 2 - premier->width(), 241 + (20 - premier->height()) / 2);
    second->move(316 - 2 - second->width(), 240 + (23 - second->height()) / 2);
}

QLineEdit* PanneauSaisie::champ(int numero) const
{
    switch (numero) {
    case Maxi:
        return m_edMaxi;
    case Mini:
        return m_edMini;
    case Pulse:
        return m_edPulse;
    default:
        return nullptr;
    }
}

int PanneauSaisie::numeroChamp(const QObject* objet) const
{
    // Returns 0 for any object that is not a value field, which eventFilter reads as false.
    for (int numero : {Maxi, Mini, Pulse})
        if (objet == champ(numero))
            return numero;
    return 0;
}

void PanneauSaisie::setChampActif(int champ)
{
    // A number outside Maxi..Pulse leaves the active field unchanged.
    if (champ >= Maxi && champ <= Pulse)
        m_champActif = champ;
}

void PanneauSaisie::CouleurPad()
{
    switch (m_champActif) {
    case Maxi:
        ColorerFond(m_paPad, CouleurMaxi);
        break;
    case Mini:
        ColorerFond(m_paPad, CouleurMini);
        break;
    case Pulse:
        ColorerFond(m_paPad, CouleurPulse);
        break;
    // With no active field the pad keeps its colour.
    default:
        break;
    }
}

void PanneauSaisie::SelectionnerChamp()
{
    QLineEdit* actif = champ(m_champActif);
    if (!actif)
        return;
    CouleurPad();
    actif->setFocus();
    actif->deselect();
    // No selection and the cursor at the end: the next digit is appended instead of replacing
    // text.
    actif->setCursorPosition(actif->text().size());
}

void PanneauSaisie::AjouterChiffre(const QString& chiffre)
{
    QLineEdit* actif = champ(m_champActif);
    // With "12" in the field the next digit gives "123"; after that the pad and keys add nothing,
    // as they do on any longer cell loaded from the table.
    if (!actif || actif->text().size() >= LongueurValeur)
        return;
    actif->setText(actif->text() + chiffre);
    actif->setCursorPosition(actif->text().size());
}

void PanneauSaisie::EffacerChiffre()
{
    QLineEdit* actif = champ(m_champActif);
    if (!actif || actif->text().isEmpty())
        return;
    // Erases the last character, whatever it is.
    actif->setText(actif->text().chopped(1));
    actif->setCursorPosition(actif->text().size());
}

void PanneauSaisie::ValiderChamp()
{
    switch (m_champActif) {
    case Maxi:
        m_champActif = Mini;
        break;
    case Mini:
        CalculerDelta();
        m_champActif = Pulse;
        break;
    case Pulse:
        // Emitted while the fields still hold the three values, before the pad returns to Maxi for
        // the next reading.
        Q_EMIT pulsationValidee();
        m_champActif = Maxi;
        break;
    default:
        // With no active field nothing moves and the focus stays put.
        return;
    }
    SelectionnerChamp();
}

void PanneauSaisie::CalculerDelta()
{
    // Maxi 135 and Mini 85 give 50; equal values or an empty field give 0, shown as an empty
    // field.
    int d = 0;
    // Values that are not digits (a cell loaded after a CSV import) count as 0.
    if (!m_edMaxi->text().isEmpty() && !m_edMini->text().isEmpty())
        d = std::abs(ValeurNum(m_edMini->text()) - ValeurNum(m_edMaxi->text()));
    if (d == 0)
        m_edDelta->clear();
    else
        m_edDelta->setText(QString::number(d));
}

QString PanneauSaisie::ToucheVersChiffre(int code)
{
    if (code < CodesTouches::Pave0 || code > CodesTouches::Pave9)
        return {};
    // Keypad codes run in order, so Pave0 + 7 gives "7"; any other code gives an empty text.
    return QString(QChar(u'0' + (code - CodesTouches::Pave0)));
}

void PanneauSaisie::ViderSaisie()
{
    // Also clears the difference, which InitSaisie leaves to the textChanged connection.
    for (QLineEdit* champ : {m_edMaxi, m_edMini, m_edDelta, m_edPulse})
        champ->clear();
}

void PanneauSaisie::InitSaisie()
{
    // Clearing Maxi and Mini fires textChanged, so CalculerDelta empties the difference too.
    for (QLineEdit* champ : {m_edMaxi, m_edMini, m_edPulse})
        champ->clear();
    m_champActif = Maxi;
    CouleurPad();
    m_edMaxi->setFocus();
}

void PanneauSaisie::ToucheChamp(int numero, int code)
{
    switch (code) {
    // Backspace and the keypad's decimal key both erase the last digit.
    case CodesTouches::Retour:
    case CodesTouches::PaveDecimal:
        EffacerChiffre();
        break;
    case CodesTouches::Tabulation:
    case CodesTouches::Entree:
    case CodesTouches::Bas:
        ValiderChamp();
        break;
    case CodesTouches::Haut:
        // Up goes back one field; on Maxi it does nothing.
        if (numero == Mini || numero == Pulse) {
            m_champActif = numero - 1;
            SelectionnerChamp();
        }
        break;
    default:
        // Any other code adds a digit only when it is a keypad digit; other keys are swallowed.
        if (const QString chiffre = ToucheVersChiffre(code); !chiffre.isEmpty())
            AjouterChiffre(chiffre);
        break;
    }
}

QString PanneauSaisie::maxi() const { return m_edMaxi->text(); }

QString PanneauSaisie::mini() const { return m_edMini->text(); }

QString PanneauSaisie::pulse() const { return m_edPulse->text(); }

void PanneauSaisie::afficherValeurs(const QString& maxi, const QString& mini, const QString& pulse)
{
    m_edMaxi->setText(maxi);
    m_edMini->setText(mini);
    m_edPulse->setText(pulse);
}

bool PanneauSaisie::modeManuel() const { return !m_chDTreel->isChecked(); }

void PanneauSaisie::BasculerDateHeure()
{
    const bool manuel = modeManuel();
    for (QLineEdit* champ : {m_edDate, m_edHeures, m_edMinutes, m_edSecondes}) {
        // Becoming read-only gives the field the default arrow; editable, the hand.
        champ->setReadOnly(!manuel);
        if (manuel)
            champ->setCursor(Qt::PointingHandCursor);
        ColorerFond(champ, manuel ? FondManuel : FondDirect);
    }
    // The v button works only in manual mode.
    m_spVal->setEnabled(manuel);
    if (manuel) {
        m_spVal->setCursor(Qt::PointingHandCursor);
        m_edDate->setFocus();
        // In manual mode the date field takes the focus, with the cursor at its end.
        m_edDate->setCursorPosition(m_edDate->text().size());
    } else {
        m_spVal->unsetCursor();
    }
}

void PanneauSaisie::RafraichirDateHeure(const QDateTime& instant)
{
    // In manual mode the clock never overwrites what the user typed.
    if (modeManuel())
        return;
    m_edDate->setText(TexteDate(instant.date()));
    m_edHeures->setText(DeuxChiffres(instant.time().hour()));
    m_edMinutes->setText(DeuxChiffres(instant.time().minute()));
    m_edSecondes->setText(DeuxChiffres(instant.time().second()));
}

void PanneauSaisie::afficherDateHeure(const QString& date, const QString& heure)
{
    LimiteSaisie::AfficherTexte(m_edDate, date);
    // "12:34:56" splits into "12", "34" and "56"; a time of any other length leaves all three
    // fields empty.
    const bool decoupable = heure.size() == LongueurHeure;
    m_edHeures->setText(decoupable ? heure.mid(0, 2) : QString());
    m_edMinutes->setText(decoupable ? heure.mid(3, 2) : QString());
    m_edSecondes->setText(decoupable ? heure.mid(6, 2) : QString());
}

QString PanneauSaisie::dateSaisie() const
{
    // Any date shorter or longer than ten characters is recorded as unknown.
    return m_edDate->text().size() == LongueurDate ? m_edDate->text() : DateInconnue;
}

QString PanneauSaisie::completerHeure()
{
    QStringList parties;
    for (QLineEdit* champ : {m_edHeures, m_edMinutes, m_edSecondes}) {
        const QString texte = champ->text();
        // An empty field becomes "00" and "7" becomes "07"; the padded text is written back, so
        // hours 7, empty minutes and seconds 12 show and return "07/00/12".
        const QString complet = texte.isEmpty()     ? QStringLiteral("00")
                                : texte.size() == 1 ? QLatin1Char('0') + texte
                                                    : texte;
        champ->setText(complet);
        parties << complet;
    }
    return parties.join(QLatin1Char('/'));
}

void PanneauSaisie::afficherProduits(const QString& premier, const QString& second)
{
    m_edProduit1->setText(premier);
    m_edProduit2->setText(second);
}

void PanneauSaisie::avertir(const QString& texte)
{
    // The label is made on the first warning and reused afterwards.
    if (!m_lbAvis) {
        auto* pa1 = m_edMaxi->parentWidget();
        m_lbAvis = new QLabel(pa1);
        m_lbAvis->setObjectName(QStringLiteral("LbAvis"));
        // Over the difference's label and field, left of the pad: nothing typed is hidden.
        m_lbAvis->setGeometry(6, 166, 268, 34);
        m_lbAvis->setWordWrap(true);
        m_lbAvis->setAlignment(Qt::AlignCenter);
        m_lbAvis->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_lbAvis->setAutoFillBackground(true);
        ColorerFond(m_lbAvis, QColor(0xFF, 0xFF, 0xE1));
    }
    m_lbAvis->setText(texte);
    m_lbAvis->show();
    m_lbAvis->raise();
    // Each warning takes a new number; an older warning's timer finds a newer number and leaves
    // the label shown, so each new text stays its full 8 seconds.
    const int numero = ++m_numeroAvis;
    // The label is the timer's context, so the call is dropped if the label is destroyed first.
    QTimer::singleShot(8000, m_lbAvis, [this, numero] {
        if (numero == m_numeroAvis)
            m_lbAvis->hide();
    });
}

QString PanneauSaisie::avis() const { return m_lbAvis && !m_lbAvis->isHidden() ? m_lbAvis->text() : QString(); }

bool PanneauSaisie::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // A nonzero number means a value field.
    if (const int numero = numeroChamp(objet)) {
        if (type == QEvent::KeyPress) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            if (ChiffreClavierPrincipal(*touche))
                // The values are typed on the keypad or the pad: a digit of the main
                // keyboard does nothing, and the line says why.
                avertir(QStringLiteral("Tapez les valeurs avec le pavé numérique (Verr Num) ou le "
                                       "Pad."));
            else if (m_lbAvis)
                m_lbAvis->hide();
            // EdMaxiKeyDown, EdMiniKeyDown, EdPulseKeyDown: the key never reaches the field.
            ToucheChamp(numero, CodesTouches::Code(*touche));
            // The key is consumed, so the field never inserts it itself.
            return true;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            const auto* souris = static_cast<QMouseEvent*>(evenement);
            // The middle button is swallowed on press, release and double click alike.
            if (souris->button() == Qt::MiddleButton)
                return true; // no paste of the selection clipboard
            if (type == QEvent::MouseButtonRelease && souris->button() == Qt::LeftButton) {
                // EdMaxiClick, EdMiniClick, EdPulseClick
                m_champActif = numero;
                SelectionnerChamp();
                return true;
            }
        }
        // Other events, the left press among them, still reach the field.
        return false;
    }
    // A left release on a product field is taken here and reported with the field's number, 1 or
    // 2.
    if ((objet == m_edProduit1 || objet == m_edProduit2) && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        Q_EMIT produitClique(objet == m_edProduit1 ? 1 : 2);
        return true;
    }
    // Events of any other object go to the default handling.
    return QObject::eventFilter(objet, evenement);
}

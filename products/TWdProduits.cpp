/*
 * A dialog that shows the product names kept in the journal document and lets the user rename them
 * one at a time. Choosing a line by click, key or one of the four arrow buttons copies its name
 * into the edit field. Enter or the "+" button writes the name back through the document's product
 * list, saves the product file and moves to the next line. The list is refilled whenever the
 * product list signals it was replaced. Selections made by the program block the list's signals,
 * so only user actions reach ListBox1Click. A single-shot timer turns the save label from red back
 * to orange after each successful save.
 */
#include "products/TWdProduits.h"

#include "journal/core/DocumentJournal.h"
#include "platform/Boutons.h"
#include "platform/Contexte.h"
#include "platform/Dialogues.h"
#include "platform/Etiquettes.h"
#include "platform/FenetreFixe.h"
#include "platform/Groupe.h"
#include "platform/Icones.h"
#include "platform/LimiteSaisie.h"
#include "platform/Panneau.h"
#include "platform/core/CodesTouches.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
const QColor OrangeSauve(0xFF, 0xA8, 0x51);
const QColor RougeSauve(0xFF, 0x00, 0x00);
const QColor Citron(0x00, 0xFF, 0x00);
const QColor FondClair(0xFF, 0xF5, 0xDD);
// The list's green names on a teal dark enough for them to be read (a contrast of
// 5.4 to 1), the selected line in the reverse, black on green.
const QColor SarcelleFonce(0x00, 0x60, 0x60);
const QColor CadreLigne(0x70, 0xC0, 0xC0);
constexpr int HauteurLigne = 27; // ten lines fill the list
constexpr int LargeurNumero = 30;
const QString MessageSauvegardeImpossible = QStringLiteral("Sauvegarde du fichier Sydicardo.prd impossible.");
constexpr int DureeSignalSauve = 200;                             // ms
const ApparenceBouton IconeEntiere{.tailleIcone = QSize(20, 20)}; // the drawn icons, unscaled

// Each of the ten lines drawn whole, even empty: its number in a margin and a frame,
// so that the lines to fill are seen.
class DessinLigne : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The default width is kept but every row is forced to HauteurLigne, empty or not; with
        // uniform item sizes the view can rely on one row's size for all.
        return {QStyledItemDelegate::sizeHint(option, index).width(), HauteurLigne};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool choisie = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        const QRect r = option.rect;
        p->save();
        p->fillRect(r, palette.color(choisie ? QPalette::Highlight : QPalette::Base));
        p->setPen(CadreLigne);
        // A 1-pixel pen's drawRect reaches one pixel past the right and bottom, so the frame is
        // pulled in to stay inside the row.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        p->drawLine(r.left() + LargeurNumero, r.top(), r.left() + LargeurNumero, r.bottom());
        p->setPen(palette.color(choisie ? QPalette::HighlightedText : QPalette::Text));
        QFont numero = option.font;
        numero.setPixelSize(15);
        p->setFont(numero);
        // Row numbers start at 1 and are right-aligned in the margin, 5 pixels short of the
        // separator.
        p->drawText(QRect(r.left(), r.top(), LargeurNumero - 5, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(index.row() + 1));
        p->setFont(option.font);
        const QRect texte = r.adjusted(LargeurNumero + 6, 0, -4, 0);
        // A long name is cut with an ellipsis to the width right of the separator, which starts
        // after a 6-pixel gap and ends 4 pixels from the edge.
        p->drawText(texte, Qt::AlignLeft | Qt::AlignVCenter,
                    option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, texte.width()));
        p->restore();
    }
};
} // namespace

TWdProduits::TWdProduits(DocumentJournal& document, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_document(document), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdProduits"));
    RendreFenetreFixe(this, QStringLiteral(" Produits"), QSize(528, 428));
    // lower keeps the background panel under every other child in the stacking order.
    CreerPanneau(this, QStringLiteral("Pa0"), QRect(0, 0, 528, 428), QColor(0xFF, 0xF0, 0xCE), Biseau::Releve)->lower();

    m_listBox1 = new QListWidget(this);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_listBox1->setGeometry(10, 10, 508, 280);
    m_listBox1->setFont(Cambria(19));
    m_listBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listBox1->viewport()->setCursor(Qt::PointingHandCursor);
    m_listBox1->setItemDelegate(new DessinLigne(m_listBox1));
    m_listBox1->setUniformItemSizes(true);
    ColorerFond(m_listBox1, SarcelleFonce);
    ColorerTexte(m_listBox1, Citron);
    QPalette choix = m_listBox1->palette();
    choix.setColor(QPalette::Highlight, Citron);
    choix.setColor(QPalette::HighlightedText, Qt::black);
    m_listBox1->setPalette(choix);
    connect(m_listBox1, &QListWidget::itemClicked, this, &TWdProduits::ListBox1Click);
    // Whatever moves the selected line (a press, a drag, the list's keys) behaves as
    // a click. A press makes the line current before selecting it, a key selects it
    // before making it current: only the second signal finds both done.
    connect(m_listBox1, &QListWidget::currentRowChanged, this, &TWdProduits::ListBox1Click);
    connect(m_listBox1, &QListWidget::itemSelectionChanged, this, &TWdProduits::ListBox1Click);

    construireBas();
    construireModification();

    m_timerSauve = new QTimer(this);
    m_timerSauve->setObjectName(QStringLiteral("TimerSauve"));
    m_timerSauve->setSingleShot(true);
    m_timerSauve->setInterval(DureeSignalSauve);
    connect(m_timerSauve, &QTimer::timeout, this, &TWdProduits::RetablirSauve);

    // Any replacement of the document's product list rebuilds the rows, and afficherNoms leaves no
    // line selected.
    connect(&m_document.produits(), &ListeProduits::remplacee, this, &TWdProduits::afficherNoms);
    afficherNoms();
    // The first line and the counter are set only when there is a product. SelectionnerLigne
    // blocks signals, so the edit field stays empty until FormShow runs.
    if (m_listBox1->count() > 0) {
        SelectionnerLigne(0);
        AfficherCompteur();
    }
}

void TWdProduits::construireBas()
{
    m_pa3 = CreerPanneau(this, QStringLiteral("Pa3"), QRect(10, 290, 338, 32), FondClair, Biseau::Releve);
    CreerEtiquette(m_pa3, QStringLiteral("Label4"), QStringLiteral("Ligne"), QPoint(8, 9));
    m_paCount = CreerPanneau(m_pa3, QStringLiteral("PaCount"), QRect(48, 2, 70, 28), Citron, Biseau::Releve,
                             QStringLiteral("0"));
    m_paCount->setFont(Cambria(16));
    m_laSauve = CreerEtiquette(m_pa3, QStringLiteral("LaSauve"), QStringLiteral("  Sauvegarde automatique  "),
                               QPoint(124, 0), Cambria(16));
    // Centres the label vertically in the 32-pixel-high panel.
    m_laSauve->move(124, (32 - m_laSauve->height()) / 2);
    ColorerFond(m_laSauve, OrangeSauve);

    auto* paDepl = CreerPanneau(this, QStringLiteral("PaDepl"), QRect(348, 290, 116, 32), FondClair, Biseau::Releve);
    const struct {
        const char* nom;
        Icone icone;
        void (TWdProduits::*gestionnaire)();
    } fleches[] = {{"SpdDebut", Icone::PremierGauche, &TWdProduits::SpdDebutClick},
                   {"SpdHaut", Icone::Haut, &TWdProduits::SpdHautClick},
                   {"SpdBas", Icone::Bas, &TWdProduits::SpdBasClick},
                   {"SpdFin", Icone::DernierDroite, &TWdProduits::SpdFinClick}};
    // The buttons sit 28 pixels apart at x = 2, 30, 58 and 86, the last ending at 114 inside the
    // 116-wide panel.
    int x = 2;
    for (const auto& f : fleches) {
        QToolButton* b = CreerBouton(paDepl, QString::fromLatin1(f.nom), QRect(x, 2, 28, 28), IconeEntiere);
        b->setIcon(DessinerIcone(f.icone));
        connect(b, &QToolButton::clicked, this, f.gestionnaire);
        x += 28;
    }

    QToolButton* sortie = CreerBouton(this, QStringLiteral("SpeedButton4"), QRect(464, 290, 54, 32),
                                      {.texte = QStringLiteral("Sortie"), .tailleIcone = QSize(20, 20)});
    sortie->setFont(Cambria(13, true));
    connect(sortie, &QToolButton::clicked, this, &TWdProduits::SpeedButton4Click);
}

void TWdProduits::construireModification()
{
    QGroupBox* groupe =
        CreerGroupe(this, QStringLiteral("GroupBox4"), QRect(10, 330, 508, 88), QColor(0xBF, 0xFF, 0xBF),
                    QStringLiteral("  Modification d'un produit  "), Cambria(19));
    // OrigineClient gives the offset below the group's title; each child below is placed relative
    // to it.
    const QPoint origine = OrigineClient(groupe);
    CreerEtiquette(groupe, QStringLiteral("Label3"),
                   QStringLiteral("Cliquez sur une ligne et modifiez la. Validation par \"+\""), origine + QPoint(8, 0),
                   Cambria(16));

    m_edModif = new QLineEdit(groupe);
    m_edModif->setObjectName(QStringLiteral("EdModif"));
    m_edModif->setGeometry(QRect(origine + QPoint(8, 23), QSize(452, 30)));
    new LimiteSaisie(m_edModif, 40);
    m_edModif->setFont(Cambria(19));
    m_edModif->setCursor(Qt::PointingHandCursor);
    ColorerFond(m_edModif, FondClair);
    // The filter lets eventFilter catch Enter before the line edit handles it.
    m_edModif->installEventFilter(this);

    QToolButton* valider =
        CreerBouton(groupe, QStringLiteral("SpdModif"), QRect(origine + QPoint(460, 23), QSize(36, 30)), IconeEntiere);
    // The "+" that the caption above names.
    valider->setIcon(DessinerIcone(Icone::Plus));
    valider->setToolTip(QStringLiteral("Valider le nom (ou touche Entrée)"));
    connect(valider, &QToolButton::clicked, this, &TWdProduits::SpdModifClick);
}

void TWdProduits::InitProduits()
{
    // Resets the field and counter only; the list and its selection are left as they are.
    m_edModif->clear();
    m_paCount->setText(QStringLiteral("0"));
}

QStringList TWdProduits::produits() const
{
    QStringList noms;
    for (int i = 0; i < m_listBox1->count(); ++i)
        noms << m_listBox1->item(i)->text();
    return noms;
}

QString TWdProduits::produit(int numero) const
{
    // numero counts from 1; 0 or a number past the last row finds no item and gives an empty
    // string.
    const QListWidgetItem* element = m_listBox1->item(numero - 1);
    return element ? element->text() : QString();
}

void TWdProduits::afficherNoms()
{
    // clear and addItems change the current row and selection. Blocking the signals keeps these
    // changes from reaching ListBox1Click.
    const QSignalBlocker parProgramme(m_listBox1);
    m_listBox1->clear();
    m_listBox1->addItems(m_document.produits().noms());
    SelectionnerLigne(-1);
}

void TWdProduits::SelectionnerLigne(int index)
{
    // Selected by the program: each caller says what the edit field shows.
    const QSignalBlocker parProgramme(m_listBox1);
    // Any index outside the rows, including -1 and every index on an empty list, clears both the
    // current row and the selection.
    if (index < 0 || index >= m_listBox1->count()) {
        m_listBox1->setCurrentRow(-1);
        m_listBox1->clearSelection();
        return;
    }
    // In single-selection mode setting the current row also selects it, which ligneSelectionnee
    // requires.
    m_listBox1->setCurrentRow(index);
}

int TWdProduits::ligneSelectionnee() const
{
    const QListWidgetItem* element = m_listBox1->currentItem();
    // A row must be both current and selected; a current row left unselected counts as none and
    // gives -1.
    return element && element->isSelected() ? m_listBox1->row(element) : -1;
}

void TWdProduits::AfficherCompteur()
{
    // Example: the third of ten lines shows "3/10", and no selection shows "0/10".
    m_paCount->setText(QString::number(ligneSelectionnee() + 1) + QLatin1Char('/') +
                       QString::number(m_listBox1->count()));
}

void TWdProduits::EffacerModif()
{
    m_edModif->clear();
    AfficherCompteur();
}

void TWdProduits::SelectionnerProduit()
{
    // With no line selected, the field and counter are left untouched.
    if (ligneSelectionnee() < 0)
        return;
    AfficherCompteur();
    LimiteSaisie::AfficherTexte(m_edModif, m_listBox1->currentItem()->text());
    // Focus and select-all make the next keystrokes replace the whole name.
    m_edModif->setFocus();
    m_edModif->selectAll();
}

void TWdProduits::ValiderModif()
{
    const int index = ligneSelectionnee();
    if (index < 0)
        return;
    // The document numbers products from 1, the list rows from 0.
    m_document.produits().renommer(index + 1, m_edModif->text());
    // The row shows the name read back from the document, not the typed text, so the list matches
    // what was stored.
    m_listBox1->item(index)->setText(m_document.produits().nom(index + 1));
    EffacerModif();
    SauverProduits();
    // The next name typed goes on the next line, as when filling a list by hand; the
    // last line stays selected.
    SelectionnerLigne(std::min(index + 1, m_listBox1->count() - 1));
    // SelectionnerLigne blocked the list's signals, so the new line's name is loaded into the
    // field here.
    SelectionnerProduit();
}

bool TWdProduits::SauverProduits()
{
    // The label stays red while the list is written, and a little after it so that
    // it is seen; it stays red when the write fails.
    m_timerSauve->stop();
    // The stop above keeps a restore timer left from an earlier save from turning the label orange
    // during this write.
    ColorerFond(m_laSauve, RougeSauve);
    // repaint draws the red label at once, because the write that follows holds up the event loop
    // and a queued update would not be seen.
    m_pa3->repaint();
    if (!m_document.ecrireProduits()) {
        // When a reason is known, the message's final "." is dropped and " : reason." is appended;
        // otherwise the bare message is shown.
        const QString raison = m_contexte.fichiers.raisonEchec(m_document.cheminProduits());
        m_contexte.dialogues.information(this, raison.isEmpty()
                                                   ? MessageSauvegardeImpossible
                                                   : MessageSauvegardeImpossible.chopped(1) + QStringLiteral(" : ") +
                                                         raison + QLatin1Char('.'));
        return false;
    }
    // After DureeSignalSauve (200 ms) the single-shot timer calls RetablirSauve.
    m_timerSauve->start();
    return true;
}

void TWdProduits::RetablirSauve() { ColorerFond(m_laSauve, OrangeSauve); }

void TWdProduits::FormShow()
{
    EffacerModif();
    AfficherCompteur();
    SelectionnerLigne(0);
    SelectionnerProduit();
}

void TWdProduits::showEvent(QShowEvent* evenement)
{
    // Only shows the program asks for are handled, not the window system re-showing a minimised
    // dialog: those recentre it and reset the field and selection.
    if (!evenement->spontaneous()) {
        CentrerSur(this, parentWidget());
        FormShow();
    }
    QDialog::showEvent(evenement);
}

void TWdProduits::keyPressEvent(QKeyEvent* evenement)
{
    // Escape does not close the window: only "Sortie" and the close button do.
    if (evenement->key() == Qt::Key_Escape) {
        // Accepting the key keeps QDialog from rejecting and closing on Escape.
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

bool TWdProduits::eventFilter(QObject* objet, QEvent* evenement)
{
    // EdModifKeyDown: Enter validates and goes no further; other keys edit the name.
    if (objet == m_edModif && evenement->type() == QEvent::KeyPress &&
        CodesTouches::Code(*static_cast<QKeyEvent*>(evenement)) == CodesTouches::Entree) {
        ValiderModif();
        // Returning true stops the key here, so neither the field nor the dialog acts on Enter as
        // well.
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

void TWdProduits::ListBox1Click() { SelectionnerProduit(); }

void TWdProduits::SpdModifClick() { ValiderModif(); }

void TWdProduits::chargerSelection()
{
    const int index = ligneSelectionnee();
    // Unlike SelectionnerProduit, this neither focuses the field nor selects its text, and it
    // empties the field when no line is selected.
    LimiteSaisie::AfficherTexte(m_edModif, index >= 0 ? m_listBox1->item(index)->text() : QString());
    AfficherCompteur();
}

void TWdProduits::SpdDebutClick()
{
    SelectionnerLigne(0);
    chargerSelection();
}

void TWdProduits::SpdHautClick()
{
    const int index = ligneSelectionnee();
    // Example: row 0 stays on 0, and no selection (-1) goes to 0.
    SelectionnerLigne(index <= 0 ? 0 : index - 1);
    chargerSelection();
}

void TWdProduits::SpdBasClick()
{
    const int index = ligneSelectionnee();
    const int derniere = m_listBox1->count() - 1;
    // No selection (-1) goes to row 0, and the last row stays last. On an empty list derniere is
    // -1, so the selection is cleared.
    SelectionnerLigne(index < derniere ? index + 1 : derniere);
    chargerSelection();
}

void TWdProduits::SpdFinClick()
{
    // On an empty list this is -1, which leaves no line selected.
    SelectionnerLigne(m_listBox1->count() - 1);
    chargerSelection();
}

void TWdProduits::SpeedButton4Click()
{
    // sortie is emitted before close, while the dialog is still open.
    Q_EMIT sortie();
    close();
}

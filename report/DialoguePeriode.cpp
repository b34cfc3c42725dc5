/*
 * Builds a DemandePeriode from the user's choices, starting from the proposal: a window or a date
 * range, the guideline, the list option and a tick for each product of the period. periode() reads
 * every widget back into a request. listerProduits calls periode() to ask the caller's callback
 * for the products of the period now shown, and rebuilds the ticks when that list changes. The
 * ticks edit `m_horsTension`, which periode() hands back with the names set apart in other periods
 * kept. The constructor creates every widget that periode() reads before the first listerProduits
 * call.
 */
#include "report/DialoguePeriode.h"
#include "platform/BoutonsDialogue.h"
#include "report/core/MesureRapport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// An invalid date leaves the field at QDateEdit's own default date.
QDateEdit* ChampDate(QWidget* parent, const QString& nom, const QDate& date)
{
    auto* champ = new QDateEdit(parent);
    champ->setObjectName(nom);
    champ->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    champ->setCalendarPopup(true);
    if (date.isValid())
        champ->setDate(date);
    return champ;
}
} // namespace

DialoguePeriode::DialoguePeriode(const DemandePeriode& proposee, QWidget* parent)
    : QDialog(parent), m_fenetre(proposee.fenetre), m_produitsPeriode(proposee.produitsPeriode),
      m_horsTension(proposee.horsTension)
{
    setObjectName(QStringLiteral("WdPeriode"));
    setWindowTitle(QStringLiteral(" Rapport pour le médecin"));

    m_rbFenetre = new QRadioButton(proposee.fenetre, this);
    m_rbFenetre->setObjectName(QStringLiteral("RbFenetre"));
    m_rbDates = new QRadioButton(QStringLiteral("Du"), this);
    m_rbDates->setObjectName(QStringLiteral("RbDates"));
    m_edDu = ChampDate(this, QStringLiteral("EdDu"), proposee.du);
    m_edAu = ChampDate(this, QStringLiteral("EdAu"), proposee.au);
    // Set before the link below, so an end proposed before the start is raised to the start at
    // once. After that, moving the start keeps the end from falling behind it.
    m_edAu->setMinimumDate(m_edDu->date());
    connect(m_edDu, &QDateEdit::dateChanged, m_edAu, &QDateEdit::setMinimumDate);
    (proposee.parDates ? m_rbDates : m_rbFenetre)->setChecked(true);
    connect(m_rbDates, &QRadioButton::toggled, this, &DialoguePeriode::suivreChoix);

    m_cbNorme = new QComboBox(this);
    m_cbNorme->setObjectName(QStringLiteral("CbNorme"));
    for (int i = 0; i < NbNormes; ++i)
        m_cbNorme->addItem(NomNorme(static_cast<NormeTension>(i)), i);
    // The items carry the guideline's enum value as data, so the selection goes by value and not
    // by position.
    m_cbNorme->setCurrentIndex(m_cbNorme->findData(static_cast<int>(proposee.norme)));
    auto* lbNorme = new QLabel(QStringLiteral("Seuils de la &recommandation :"), this);
    lbNorme->setBuddy(m_cbNorme);
    m_ckListe = new QCheckBox(QStringLiteral("&Joindre la liste des mesures de la période"), this);
    m_ckListe->setObjectName(QStringLiteral("CkListe"));
    m_ckListe->setChecked(proposee.listeMesures);

    // The period's products: a tick for each, the blood-pressure treatments ticked.
    m_lbProduits = new QLabel(this);
    m_lbProduits->setObjectName(QStringLiteral("LbProduits"));
    m_lbProduits->setWordWrap(true);
    m_zoneProduits = new QScrollArea(this);
    m_zoneProduits->setObjectName(QStringLiteral("ZoneProduits"));
    m_zoneProduits->setWidgetResizable(true);
    m_zoneProduits->setFrameShape(QFrame::NoFrame);
    m_zoneProduits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Twelve lines of text high at most; longer lists scroll.
    m_zoneProduits->setMaximumHeight(fontMetrics().height() * 12);
    // Any change of mode or date may change the period's products.
    connect(m_rbDates, &QRadioButton::toggled, this, &DialoguePeriode::listerProduits);
    connect(m_edDu, &QDateEdit::dateChanged, this, &DialoguePeriode::listerProduits);
    connect(m_edAu, &QDateEdit::dateChanged, this, &DialoguePeriode::listerProduits);

    const BoutonsDialogue boutons =
        CreerBoutonsDialogue(this, QStringLiteral("Écrire le rapport"), QStringLiteral("BtEcrire"));
    connect(boutons.boite, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* dates = new QGridLayout;
    dates->addWidget(m_rbDates, 0, 0);
    dates->addWidget(m_edDu, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("au"), this), 0, 2);
    dates->addWidget(m_edAu, 0, 3);
    dates->setColumnStretch(4, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(new QLabel(QStringLiteral("Période du rapport :"), this));
    colonne->addWidget(m_rbFenetre);
    colonne->addLayout(dates);
    colonne->addSpacing(8);
    auto* norme = new QHBoxLayout;
    norme->addWidget(lbNorme);
    norme->addWidget(m_cbNorme);
    norme->addStretch(1);
    colonne->addLayout(norme);
    colonne->addWidget(m_ckListe);
    colonne->addSpacing(8);
    colonne->addWidget(m_lbProduits);
    colonne->addWidget(m_zoneProduits);
    colonne->addSpacing(8);
    colonne->addWidget(boutons.boite);
    // Runs last, once every widget that periode() reads exists.
    suivreChoix();
    listerProduits();
}

DemandePeriode DialoguePeriode::periode() const
{
    return {m_rbDates->isChecked(),
            m_edDu->date(),
            m_edAu->date(),
            m_fenetre,
            static_cast<NormeTension>(m_cbNorme->currentData().toInt()),
            m_ckListe->isChecked(),
            m_horsTension,
            m_produitsPeriode};
}

void DialoguePeriode::listerProduits()
{
    const QStringList noms = m_produitsPeriode ? m_produitsPeriode(periode()) : QStringList();
    // The first call always builds, since the area has no widget yet. After that, an unchanged
    // list of names keeps the ticks in place instead of recreating them.
    if (noms == m_listes && m_zoneProduits->widget())
        return;
    m_listes = noms;
    m_lbProduits->setText(noms.isEmpty()
                              ? QStringLiteral("Aucun produit n'est noté avec les mesures de la période.")
                              : QStringLiteral("Produits notés dans la période ; décochez ceux qui ne traitent pas "
                                               "la tension (vitamine, complément…) : ils ne marquent aucun "
                                               "changement de traitement, ce choix est retenu."));
    auto* liste = new QWidget;
    auto* grille = new QGridLayout(liste);
    grille->setContentsMargins(12, 0, 0, 0);
    for (qsizetype k = 0; k < noms.size(); ++k) {
        const QString& nom = noms[k];
        auto* lbNom = new QLabel(nom, liste);
        auto* ck = new QCheckBox(QStringLiteral("traitement de la tension"), liste);
        ck->setObjectName(QStringLiteral("CkTraitement"));
        ck->setProperty("produit", nom);
        ck->setAccessibleName(nom + QStringLiteral(" : traitement de la tension"));
        // Ticked unless the name is set apart, so a choice made for another period holds when the
        // list comes back.
        ck->setChecked(!ContientProduit(m_horsTension, nom));
        // The name is captured by value because the tick outlives this loop.
        connect(ck, &QCheckBox::toggled, this, [this, nom](bool coche) { cocher(nom, coche); });
        grille->addWidget(lbNom, static_cast<int>(k), 0);
        grille->addWidget(ck, static_cast<int>(k), 1);
    }
    grille->setColumnStretch(2, 1);
    // The scroll area takes the new list and deletes the previous one.
    m_zoneProduits->setWidget(liste);
    m_zoneProduits->setVisible(!noms.isEmpty());
    // Every tick in sight up to a dozen products; more scroll, never sideways.
    const QSize taille = liste->sizeHint();
    // Leaves room for the vertical bar, so the ticks never need a horizontal one.
    m_zoneProduits->setMinimumWidth(taille.width() + m_zoneProduits->verticalScrollBar()->sizeHint().width());
    // Tall enough for the whole list, capped at the twelve-line maximum; beyond that the list
    // scrolls.
    m_zoneProduits->setMinimumHeight(
        std::min(std::max(taille.height(), liste->minimumSizeHint().height()) + 2, m_zoneProduits->maximumHeight()));
}

void DialoguePeriode::cocher(const QString& nom, bool traitement)
{
    // By name: every spelling of it leaves the list when ticked again.
    const QString cle = CleProduit(nom);
    // Removes every entry whose CleProduit key matches, so the list holds the name at most once.
    // Unticking then adds the name back in the spelling shown.
    m_horsTension.removeIf([&](const QString& n) { return CleProduit(n) == cle; });
    if (!traitement)
        m_horsTension << nom;
}

void DialoguePeriode::suivreChoix()
{
    // The date fields take input only when the dates mode is chosen.
    m_edDu->setEnabled(m_rbDates->isChecked());
    m_edAu->setEnabled(m_rbDates->isChecked());
}

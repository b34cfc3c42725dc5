#include "report/DialoguePeriode.h"
#include "platform/BoutonsDialogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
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
    : QDialog(parent), m_fenetre(proposee.fenetre)
{
    setObjectName(QStringLiteral("WdPeriode"));
    setWindowTitle(QStringLiteral(" Rapport pour le médecin"));

    m_rbFenetre = new QRadioButton(proposee.fenetre, this);
    m_rbFenetre->setObjectName(QStringLiteral("RbFenetre"));
    m_rbDates = new QRadioButton(QStringLiteral("Du"), this);
    m_rbDates->setObjectName(QStringLiteral("RbDates"));
    m_edDu = ChampDate(this, QStringLiteral("EdDu"), proposee.du);
    m_edAu = ChampDate(this, QStringLiteral("EdAu"), proposee.au);
    m_edAu->setMinimumDate(m_edDu->date());
    connect(m_edDu, &QDateEdit::dateChanged, m_edAu, &QDateEdit::setMinimumDate);
    (proposee.parDates ? m_rbDates : m_rbFenetre)->setChecked(true);
    connect(m_rbDates, &QRadioButton::toggled, this, &DialoguePeriode::suivreChoix);

    m_cbNorme = new QComboBox(this);
    m_cbNorme->setObjectName(QStringLiteral("CbNorme"));
    for (int i = 0; i < NbNormes; ++i)
        m_cbNorme->addItem(NomNorme(static_cast<NormeTension>(i)), i);
    m_cbNorme->setCurrentIndex(m_cbNorme->findData(static_cast<int>(proposee.norme)));
    auto* lbNorme = new QLabel(QStringLiteral("Seuils de la &recommandation :"), this);
    lbNorme->setBuddy(m_cbNorme);
    m_ckListe = new QCheckBox(QStringLiteral("&Joindre la liste des mesures de la période"), this);
    m_ckListe->setObjectName(QStringLiteral("CkListe"));
    m_ckListe->setChecked(proposee.listeMesures);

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
    colonne->addWidget(boutons.boite);
    suivreChoix();
}

DemandePeriode DialoguePeriode::periode() const
{
    return {m_rbDates->isChecked(),
            m_edDu->date(),
            m_edAu->date(),
            m_fenetre,
            static_cast<NormeTension>(m_cbNorme->currentData().toInt()),
            m_ckListe->isChecked()};
}

void DialoguePeriode::suivreChoix()
{
    m_edDu->setEnabled(m_rbDates->isChecked());
    m_edAu->setEnabled(m_rbDates->isChecked());
}

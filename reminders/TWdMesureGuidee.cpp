/*
 * A small window guides one measurement. commencer makes a GuideMesure from the clock and the
 * readings already done, then starts a 250 ms tick. actualiser, run on each tick and on each table
 * change, gives the guide the journal's count for the current half-day and shows its step. It
 * shows the rest note only during the rest, enables Passer only in the two countdowns, and stops
 * the tick at the end. Before commencer, actualiser does nothing.
 */
#include "reminders/TWdMesureGuidee.h"

#include "journal/core/TableauMesures.h"
#include "platform/core/Horloge.h"
#include "reminders/core/ConfigRappels.h"
#include "reminders/core/SemaineMesures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TWdMesureGuidee::TWdMesureGuidee(const TableauMesures& tableau, const ReglagesRappelsIni& rappels,
                                 const Horloge& horloge, QWidget* parent)
    : QWidget(parent, Qt::Window), m_tableau(tableau), m_rappels(rappels), m_horloge(horloge)
{
    setObjectName(QStringLiteral("WdMesureGuidee"));
    setWindowTitle(QStringLiteral(" Mesurer dans les règles"));
    // The keyboard stays in the main window, where the readings are typed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    auto* posture = new QLabel(ConseilsPosture, this);
    posture->setObjectName(QStringLiteral("LbPosture"));
    posture->setWordWrap(true);
    m_lbEtape = new QLabel(this);
    m_lbEtape->setObjectName(QStringLiteral("LbEtape"));
    QFont grand = m_lbEtape->font();
    // The step line is 1.6 times the default size, in bold, so it can be read from a distance.
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    grand.setBold(true);
    m_lbEtape->setFont(grand);
    // The entry already waits for Maxima: the reading comes once the rest is over.
    m_lbApresRepos = new QLabel(QStringLiteral("La mesure se tape après le repos : le décompte dit quand."), this);
    m_lbApresRepos->setObjectName(QStringLiteral("LbApresRepos"));
    m_lbApresRepos->setWordWrap(true);
    m_btPasser = new QPushButton(QStringLiteral("&Passer"), this);
    m_btPasser->setObjectName(QStringLiteral("BtPasser"));
    // The buttons take no focus either, so typing stays in the main window.
    m_btPasser->setFocusPolicy(Qt::NoFocus);
    connect(m_btPasser, &QPushButton::clicked, this, &TWdMesureGuidee::BtPasserClick);
    auto* fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer->setObjectName(QStringLiteral("BtFermer"));
    fermer->setFocusPolicy(Qt::NoFocus);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_btPasser);
    boutons->addStretch();
    boutons->addWidget(fermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(posture);
    colonne->addWidget(m_lbEtape);
    colonne->addWidget(m_lbApresRepos);
    colonne->addLayout(boutons);
    // Fixed at 380 pixels: the wrapped labels set the height.
    setFixedWidth(380);

    m_tic = new QTimer(this);
    // Four refreshes a second keep a countdown in seconds from lagging visibly.
    m_tic->setInterval(250);
    connect(m_tic, &QTimer::timeout, this, &TWdMesureGuidee::actualiser);
    // A reading typed, imported or read: the next step at once.
    connect(&m_tableau, &QAbstractItemModel::dataChanged, this, &TWdMesureGuidee::actualiser);
    connect(&m_tableau, &QAbstractItemModel::modelReset, this, &TWdMesureGuidee::actualiser);
}

int TWdMesureGuidee::faites() const
{
    const ReglagesRappels reglages = LireReglagesRappels(m_rappels).reglages;
    const QDateTime maintenant = m_horloge.maintenant();
    // Outside any half-day there is nothing to count: 0.
    const std::optional<DemiJournee> d = DemiJourneeDe(maintenant.date(), maintenant.time());
    if (!d)
        return 0;
    // The half-day's readings, whether or not a week is under way.
    ReglagesRappels jour = reglages;
    // With the week made to start on the half-day's own day, that day is inside the computed week
    // even when the settings hold no week or another one.
    jour.debutSemaine = d->jour;
    const EtatSemaine etat = EtatDeLaSemaine(jour, MesuresDeLaSemaine(m_tableau, jour, maintenant.date()));
    // For example, 2 expected with 1 still missing gives 1 done.
    return MesuresParDemiJournee - etat.manquantes(*d);
}

void TWdMesureGuidee::commencer()
{
    // emplace replaces any earlier guide, so a second call starts again from the rest.
    m_guide.emplace(m_horloge.maintenant(), faites());
    m_tic->start();
    actualiser();
}

void TWdMesureGuidee::actualiser()
{
    if (!m_guide)
        return;
    const QDateTime maintenant = m_horloge.maintenant();
    // The count goes in before the step is asked for, so a reading just typed moves the guide on
    // at once.
    m_guide->mesures(faites(), maintenant);
    const GuideMesure::Etape etape = m_guide->etape(maintenant);
    m_lbEtape->setText(m_guide->texte(maintenant));
    m_lbApresRepos->setVisible(etape == GuideMesure::Etape::Repos);
    m_btPasser->setEnabled(etape == GuideMesure::Etape::Repos || etape == GuideMesure::Etape::Intervalle);
    // Table changes still call actualiser after the end, but the tick no longer does.
    if (etape == GuideMesure::Etape::Fini)
        m_tic->stop();
}

void TWdMesureGuidee::BtPasserClick()
{
    // Before commencer there is no guide: the click only refreshes, which returns at once.
    if (m_guide)
        m_guide->passer();
    actualiser();
}

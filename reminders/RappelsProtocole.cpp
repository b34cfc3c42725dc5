/*
 * A 20-second timer and each change to the measures table drive verifier, which reads the reminder
 * settings again and works out the week's state from the table. It takes away a notification whose
 * readings are now in, brings back a put-off reminder, or else asks RappelDu for a due half-day
 * not yet given. montrer turns a half-day into a notification with three actions, and surAction
 * turns the user's choice into a put-off or a signal. Nothing is checked until demarrer has
 * started the timer.
 */
#include "reminders/RappelsProtocole.h"

#include "journal/core/TableauMesures.h"
#include "platform/core/Horloge.h"
#include "reminders/NotificationsBureau.h"
#include "reminders/core/ConfigRappels.h"
#include "reminders/core/SemaineMesures.h"

#include <QTimer>

RappelsProtocole::RappelsProtocole(const TableauMesures& tableau, const ReglagesRappelsIni& rappels,
                                   const Horloge& horloge, NotificationsBureau& notifications, QObject* parent)
    : QObject(parent), m_tableau(tableau), m_rappels(rappels), m_horloge(horloge), m_notifications(notifications),
      m_minuterie(new QTimer(this))
{
    m_minuterie->setObjectName(QStringLiteral("TimerRappels"));
    m_minuterie->setInterval(IntervalleMs);
    connect(m_minuterie, &QTimer::timeout, this, &RappelsProtocole::verifier);
    connect(&m_notifications, &NotificationsBureau::actionChoisie, this, &RappelsProtocole::surAction);
    // A reading typed, imported or read from the cuff: the notification it answers goes
    // at once, once the table has settled.
    const auto plusTard = [this] {
        // Before demarrer the timer is inactive, so table changes check nothing; m_aVerifier folds
        // a burst of dataChanged signals into one check on the next event-loop turn.
        if (!m_minuterie->isActive() || m_aVerifier)
            return;
        m_aVerifier = true;
        QTimer::singleShot(0, this, [this] {
            m_aVerifier = false;
            verifier();
        });
    };
    connect(&m_tableau, &QAbstractItemModel::dataChanged, this, plusTard);
    connect(&m_tableau, &QAbstractItemModel::modelReset, this, plusTard);
}

void RappelsProtocole::demarrer()
{
    m_minuterie->start();
    verifier();
}

void RappelsProtocole::verifier()
{
    // Read again at every check, so a change to the settings counts from the next tick.
    const ReglagesRappels reglages = LireReglagesRappels(m_rappels).reglages;
    if (!reglages.actifs || !reglages.debutSemaine.isValid()) {
        // Turned off, or the week given up: nothing is asked any more.
        if (m_montre)
            m_notifications.retirer();
        m_montre.reset();
        m_reporte.reset();
        return;
    }
    const QDateTime maintenant = m_horloge.maintenant();
    const EtatSemaine etat = EtatDeLaSemaine(reglages, MesuresDeLaSemaine(m_tableau, reglages, maintenant.date()));
    // The readings came in: the notification still shown has nothing left to ask.
    if (m_montre && etat.manquantes(*m_montre) == 0) {
        m_notifications.retirer();
        m_montre.reset();
    }
    // A put-off reminder is taken once its time has come, and dropped whether or not it is shown
    // again.
    if (m_reporte && maintenant >= m_reporte->second) {
        const DemiJournee d = m_reporte->first;
        m_reporte.reset();
        // Still its half-day, still missing readings.
        if (DemiJourneeDe(maintenant.date(), maintenant.time()) == d && etat.manquantes(d) > 0) {
            montrer(d);
            // The half-day is already in m_donnes from when it was first shown, so nothing is
            // added.
            return;
        }
    }
    // m_donnes holds the half-days already reminded, which RappelDu is given so that each half-day
    // comes at most once by this path.
    const std::optional<DemiJournee> du = RappelDu(maintenant.date(), maintenant.time(), reglages, etat, m_donnes);
    if (!du)
        return;
    m_donnes.push_back(*du);
    montrer(*du);
}

void RappelsProtocole::montrer(const DemiJournee& d)
{
    const ReglagesRappels reglages = LireReglagesRappels(m_rappels).reglages;
    const EtatSemaine etat =
        EtatDeLaSemaine(reglages, MesuresDeLaSemaine(m_tableau, reglages, m_horloge.maintenant().date()));
    // Counted again at show time, since a put-off reminder may come back after one reading was
    // typed.
    const int manquantes = etat.manquantes(d);
    const QString titre =
        d.soir ? QStringLiteral("Tension : les mesures du soir") : QStringLiteral("Tension : les mesures du matin");
    // With MesuresParDemiJournee at 2: 2 missing gives "2 mesures…", and 1 missing gives "Encore 1
    // mesure".
    const QString texte = (manquantes >= MesuresParDemiJournee ? QStringLiteral("2 mesures à une minute d'intervalle")
                                                               : QStringLiteral("Encore 1 mesure")) +
                          QStringLiteral(", assis, après 5 minutes de repos.");
    // Set before notifying, so a later check or action refers to this half-day.
    m_montre = d;
    m_notifications.notifier(titre, texte,
                             {QStringLiteral("default"), QStringLiteral("Voir la semaine"), CleMesurer,
                              QStringLiteral("Mesurer maintenant"), CleReporter, QStringLiteral("Dans 15 minutes")});
}

void RappelsProtocole::surAction(const QString& cle, const QString& jeton)
{
    if (cle == CleReporter) {
        // The return time comes from RetourRappel with ReportMinutes; with no half-day shown,
        // nothing is put off.
        if (m_montre)
            m_reporte = {{*m_montre, RetourRappel(m_horloge.maintenant(), *m_montre, ReportMinutes)}};
        m_montre.reset();
        return;
    }
    // Any other key clears the shown half-day: only CleMesurer emits mesurerDemande, and every
    // other key, "default" included, emits semaineDemandee.
    m_montre.reset();
    if (cle == CleMesurer)
        Q_EMIT mesurerDemande(jeton);
    else
        Q_EMIT semaineDemandee();
}

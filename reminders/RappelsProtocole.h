#pragma once

#include "reminders/core/PlanRappels.h"

#include <QDateTime>
#include <QObject>

#include <optional>
#include <vector>

class Horloge;
class NotificationsBureau;
class QTimer;
class TableauMesures;
struct ReglagesRappelsIni;

// The week's reminders: a timer looks at the wall clock (the injected one) and asks
// the week's plan whether a reminder is due; it is then shown as a desktop
// notification with the actions "Mesurer maintenant" and "Dans 15 minutes". Each
// half-day's reminder comes once, unless put off, and not at all when its readings
// are in the journal by then.
class RappelsProtocole : public QObject {
    Q_OBJECT
public:
    // How often the clock is looked at: a reminder comes within this of its time.
    static constexpr int IntervalleMs = 20 * 1000;
    static constexpr int ReportMinutes = 15;
    static inline const QString CleMesurer = QStringLiteral("mesurer");
    static inline const QString CleReporter = QStringLiteral("reporter");

    RappelsProtocole(const TableauMesures& tableau, const ReglagesRappelsIni& rappels, const Horloge& horloge,
                     NotificationsBureau& notifications, QObject* parent = nullptr);

    // Starts looking at the clock, once the journal is read.
    void demarrer();
    // Looks at the clock now: shows the reminder due, if any.
    void verifier();
    QTimer* minuterie() const { return m_minuterie; }

Q_SIGNALS:
    // "Mesurer maintenant" was chosen; `jeton`: the desktop's activation token.
    void mesurerDemande(const QString& jeton);
    // The notification's body was clicked: the week is asked for.
    void semaineDemandee();

private:
    void surAction(const QString& cle, const QString& jeton);
    void montrer(const DemiJournee& d);

    const TableauMesures& m_tableau;
    const ReglagesRappelsIni& m_rappels;
    const Horloge& m_horloge;
    NotificationsBureau& m_notifications;
    QTimer* m_minuterie;
    std::vector<DemiJournee> m_donnes;
    std::optional<DemiJournee> m_montre;                        // the half-day of the notification shown
    std::optional<std::pair<DemiJournee, QDateTime>> m_reporte; // put off until then
    bool m_aVerifier = false;
};

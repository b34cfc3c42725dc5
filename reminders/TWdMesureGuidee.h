#pragma once

#include "reminders/core/GuideMesure.h"
#include "reminders/core/PlanRappels.h"

#include <QWidget>

#include <optional>

class Horloge;
class QLabel;
class QPushButton;
class QTimer;
class TableauMesures;
struct ReglagesRappelsIni;

// Beside the main window, without taking its keyboard: the posture in one line, then
// 5 minutes of rest, the first reading, one minute, the second, each countdown
// skippable ("Passer"). The readings are those of the journal for the half-day under
// way, typed in the main window as always.
class TWdMesureGuidee : public QWidget {
    Q_OBJECT
public:
    TWdMesureGuidee(const TableauMesures& tableau, const ReglagesRappelsIni& rappels, const Horloge& horloge,
                    QWidget* parent = nullptr);

    // Starts again from the rest, for the half-day under way.
    void commencer();
    // Shows the step at the clock's time (the timer's tick).
    void actualiser();
    void BtPasserClick();

private:
    // Readings of the half-day under way in the journal.
    int faites() const;

    const TableauMesures& m_tableau;
    const ReglagesRappelsIni& m_rappels;
    const Horloge& m_horloge;
    std::optional<GuideMesure> m_guide;
    QLabel* m_lbEtape;
    QLabel* m_lbApresRepos; // shown during the rest only
    QPushButton* m_btPasser;
    QTimer* m_tic;
};

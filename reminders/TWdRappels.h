#pragma once

#include "reminders/core/PlanRappels.h"

#include <QDialog>

class Dialogues;
class QCheckBox;
class QLineEdit;

// "Rappels et protocole": the morning and evening reminder times, reminders on or
// off, the start with the session, and the week of measurements with the visit's
// date. OK keeps them only when every field reads and they can be kept; otherwise
// it says why and the window stays open with what was typed.
class TWdRappels : public QDialog {
    Q_OBJECT
public:
    TWdRappels(const ReglagesRappels& reglages, const QDate& aujourdhui, Dialogues& dialogues,
               QWidget* parent = nullptr);

    // What the fields hold; meaningful once OK has accepted them.
    ReglagesRappels reglages() const { return m_reglages; }

    void BtOKClick();
    // A week of measurements starting today.
    void BtCommencerClick();

private:
    ReglagesRappels m_reglages;
    QDate m_aujourdhui;
    Dialogues& m_dialogues;
    QLineEdit* m_edMatin;
    QLineEdit* m_edSoir;
    QCheckBox* m_cbActifs;
    QCheckBox* m_cbSession;
    QLineEdit* m_edSemaine;
    QLineEdit* m_edVisite;
};

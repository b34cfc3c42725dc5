#pragma once

#include "report/QuestionPeriode.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

// Asks for the period of a report: the window of rows the caller describes, or
// a range of dates (the end never before the start); with the guideline whose
// thresholds judge the readings and whether every reading is listed.
class DialoguePeriode : public QDialog {
    Q_OBJECT
public:
    DialoguePeriode(const DemandePeriode& proposee, QWidget* parent = nullptr);
    DemandePeriode periode() const;

private:
    void suivreChoix();

    QString m_fenetre;
    QRadioButton* m_rbFenetre;
    QRadioButton* m_rbDates;
    QDateEdit* m_edDu;
    QDateEdit* m_edAu;
    QComboBox* m_cbNorme;
    QCheckBox* m_ckListe;
};

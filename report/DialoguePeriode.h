#pragma once

#include "report/QuestionPeriode.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;
class QScrollArea;
class QLabel;

// Asks for the period of a report: the window of rows the caller describes, or
// a range of dates (the end never before the start); with the guideline whose
// thresholds judge the readings, whether every reading is listed, and the period's
// products, each with a tick "traitement de la tension" (ticked unless set apart):
// the list follows the period chosen, and a tick keeps its state by name.
class DialoguePeriode : public QDialog {
    Q_OBJECT
public:
    DialoguePeriode(const DemandePeriode& proposee, QWidget* parent = nullptr);
    DemandePeriode periode() const;

private:
    void suivreChoix();
    void listerProduits();
    void cocher(const QString& nom, bool traitement);

    QString m_fenetre;
    QRadioButton* m_rbFenetre;
    QRadioButton* m_rbDates;
    QDateEdit* m_edDu;
    QDateEdit* m_edAu;
    QComboBox* m_cbNorme;
    QCheckBox* m_ckListe;
    std::function<QStringList(const DemandePeriode&)> m_produitsPeriode;
    QStringList m_horsTension;
    QStringList m_listes; // the names the list shows
    QScrollArea* m_zoneProduits;
    QLabel* m_lbProduits;
};

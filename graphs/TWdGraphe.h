#pragma once

#include <QDialog>

class TableauMesures;
struct Contexte;

// The combined graph " Graphe 1": the three series on one scale.
class TWdGraphe : public QDialog {
    Q_OBJECT
public:
    TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    const TableauMesures& m_tableau;
    const Contexte& m_contexte;
};

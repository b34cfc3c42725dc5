#pragma once

#include <QDialog>

class TableauMesures;
struct Contexte;

// The separate graphs " Graphe 3": one strip per series.
class TWdGraphe3 : public QDialog {
    Q_OBJECT
public:
    TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    const TableauMesures& m_tableau;
    const Contexte& m_contexte;
};

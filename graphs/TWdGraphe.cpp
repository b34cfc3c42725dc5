#include "graphs/TWdGraphe.h"

#include "app/Contexte.h"
#include "journal/core/TableauMesures.h"
#include "platform/FenetreFixe.h"

TWdGraphe::TWdGraphe(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_tableau(tableau), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdGraphe"));
    RendreFenetreFixe(this, QStringLiteral(" Graphe 1"), QSize(808, 708));
}

void TWdGraphe::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(this);
    QDialog::showEvent(evenement);
}

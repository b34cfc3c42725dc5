#include "graphs/TWdGraphe3.h"

#include "app/Contexte.h"
#include "journal/core/TableauMesures.h"
#include "platform/FenetreFixe.h"

TWdGraphe3::TWdGraphe3(const TableauMesures& tableau, const Contexte& contexte, QWidget* parent)
    : QDialog(parent), m_tableau(tableau), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdGraphe3"));
    RendreFenetreFixe(this, QStringLiteral(" Graphe 3"), QSize(812, 676));
}

void TWdGraphe3::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(this);
    QDialog::showEvent(evenement);
}

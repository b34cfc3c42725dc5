#include "products/TWdProduits.h"

#include "app/Contexte.h"
#include "platform/FenetreFixe.h"

TWdProduits::TWdProduits(const Contexte& contexte, QWidget* parent) : QDialog(parent), m_contexte(contexte)
{
    setObjectName(QStringLiteral("WdProduits"));
    RendreFenetreFixe(this, QStringLiteral(" Produits"), QSize(528, 428));
}

void TWdProduits::InitProduits() {}

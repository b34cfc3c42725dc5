#include "app/Fenetres.h"

#include "app/TWdMain.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "help/TWdAide.h"
#include "products/TWdProduits.h"

// The secondary windows are children of the main window, so they close with it
// and stay modal to it.
Fenetres::Fenetres(const Contexte& contexte)
{
    m_main = std::make_unique<TWdMain>(contexte);
    m_ordre << m_main->objectName();
    m_graphe = new TWdGraphe(m_main->tableau(), contexte, m_main.get());
    m_ordre << m_graphe->objectName();
    m_produits = new TWdProduits(contexte, m_main.get());
    m_ordre << m_produits->objectName();
    m_graphe3 = new TWdGraphe3(m_main->tableau(), contexte, m_main.get());
    m_ordre << m_graphe3->objectName();
    m_aide = new TWdAide(m_main.get());
    m_ordre << m_aide->objectName();
    m_main->setFenetres(*m_graphe, *m_produits, *m_graphe3, *m_aide);
}

Fenetres::~Fenetres() = default;

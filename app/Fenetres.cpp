#include "app/Fenetres.h"

#include "app/TWdMain.h"
#include "graphs/TWdGraphe.h"
#include "graphs/TWdGraphe3.h"
#include "help/TWdAide.h"
#include "products/TWdProduits.h"

// The secondary windows are children of the main window, so they close with it
// and stay modal to it. None of them holds the journal's state: the document does,
// and each shows it from the moment it is made.
Fenetres::Fenetres(const Contexte& contexte) : m_contexte(contexte)
{
    m_main = std::make_unique<TWdMain>(contexte);
    m_ordre << m_main->objectName();
    m_main->setFenetres(*this);
}

Fenetres::~Fenetres() = default;

template <class Fenetre> Fenetre* Fenetres::faite(Fenetre* fenetre) const
{
    m_ordre << fenetre->objectName();
    return fenetre;
}

TWdGraphe* Fenetres::WdGraphe() const
{
    if (!m_graphe)
        m_graphe = faite(new TWdGraphe(m_main->tableau(), m_contexte, m_main.get()));
    return m_graphe;
}

TWdProduits* Fenetres::WdProduits() const
{
    if (!m_produits) {
        m_produits = faite(new TWdProduits(m_main->document(), m_contexte, m_main.get()));
        QObject::connect(m_produits, &TWdProduits::sortie, m_main.get(), &TWdMain::AfficherProduits);
    }
    return m_produits;
}

TWdGraphe3* Fenetres::WdGraphe3() const
{
    if (!m_graphe3)
        m_graphe3 = faite(new TWdGraphe3(m_main->tableau(), m_contexte, m_main.get()));
    return m_graphe3;
}

TWdAide* Fenetres::WdAide() const
{
    if (!m_aide)
        m_aide = faite(new TWdAide(&m_main->document().reglages(), m_main.get()));
    return m_aide;
}

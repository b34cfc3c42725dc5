#pragma once

#include <QStringList>

#include <memory>

class TWdMain;
class TWdGraphe;
class TWdProduits;
class TWdGraphe3;
class TWdAide;
struct Contexte;

// The program's five windows, created in their fixed order at start and kept
// until the end; only the main window is ever shown directly.
class Fenetres {
public:
    explicit Fenetres(const Contexte& contexte);
    ~Fenetres();

    TWdMain* WdMain() const { return m_main.get(); }
    TWdGraphe* WdGraphe() const { return m_graphe; }
    TWdProduits* WdProduits() const { return m_produits; }
    TWdGraphe3* WdGraphe3() const { return m_graphe3; }
    TWdAide* WdAide() const { return m_aide; }
    // Object names of the windows in the order they were created.
    const QStringList& ordreCreation() const { return m_ordre; }

private:
    std::unique_ptr<TWdMain> m_main;
    TWdGraphe* m_graphe;
    TWdProduits* m_produits;
    TWdGraphe3* m_graphe3;
    TWdAide* m_aide;
    QStringList m_ordre;
};

#pragma once

#include <QStringList>

#include <memory>

class TWdMain;
class TWdGraphe;
class TWdProduits;
class TWdGraphe3;
class TWdAide;
struct Contexte;

// The program's five windows. The main window is made first and is the only one
// shown directly; each of the others is made when it is first asked for, that is
// when it is first opened, and kept until the end.
class Fenetres {
public:
    explicit Fenetres(const Contexte& contexte);
    ~Fenetres();

    TWdMain* WdMain() const { return m_main.get(); }
    TWdGraphe* WdGraphe() const;
    TWdProduits* WdProduits() const;
    TWdGraphe3* WdGraphe3() const;
    TWdAide* WdAide() const;
    // Object names of the windows made so far, in the order they were made.
    const QStringList& ordreCreation() const { return m_ordre; }

private:
    // Notes a window just made in the order.
    template <class Fenetre> Fenetre* faite(Fenetre* fenetre) const;

    const Contexte& m_contexte;
    std::unique_ptr<TWdMain> m_main;
    mutable TWdGraphe* m_graphe = nullptr;
    mutable TWdProduits* m_produits = nullptr;
    mutable TWdGraphe3* m_graphe3 = nullptr;
    mutable TWdAide* m_aide = nullptr;
    mutable QStringList m_ordre;
};

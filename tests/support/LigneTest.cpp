/*
 * Builds a table row from a LigneTest and writes it into one row or a range of rows.
 */
#include "LigneTest.h"

TableauMesures::Ligne LigneTest::ligne() const
{
    TableauMesures::Ligne cellules;
    // Columns count from 1 and the cells from 0, so column 1 lands in cells[0].
    const auto cellule = [&cellules](int colonne) -> QString& { return cellules[static_cast<size_t>(colonne - 1)]; };
    cellule(TableauMesures::ColDate) = date;
    cellule(TableauMesures::ColHeure) = heure;
    cellule(TableauMesures::ColMaxi) = maxima;
    cellule(TableauMesures::ColMini) = minima;
    cellule(TableauMesures::ColPulse) = pulsation;
    // Products past NbProduits are dropped; with fewer, the remaining product cells are not
    // written.
    for (int k = 0; k < TableauMesures::NbProduits && k < produits.size(); ++k)
        cellule(TableauMesures::ColProduit1 + k) = produits[k];
    return cellules;
}

void Ecrire(TableauMesures& tableau, int ligne, const LigneTest& contenu)
{
    const TableauMesures::Ligne cellules = contenu.ligne();
    for (int colonne = 1; colonne < TableauMesures::NbColonnes; ++colonne)
        tableau.setCellule(colonne, ligne, cellules[static_cast<size_t>(colonne - 1)]);
}

void Ecrire(TableauMesures& tableau, int premiere, int derniere, const LigneTest& contenu)
{
    // Each row gets the same cells; premiere above derniere writes nothing.
    for (int ligne = premiere; ligne <= derniere; ++ligne)
        Ecrire(tableau, ligne, contenu);
}

#pragma once

#include "journal/core/ImportMesure.h"
#include "journal/core/TableauMesures.h"

#include <QString>

#include <vector>

// The readings a journal's rows hold, as readings to add to another journal: what a
// copy of the journal made elsewhere (a synchronised folder's conflict copy) or the
// readings typed since the last save bring.

struct LigneNonReprise {
    int ligne = 0;  // the row, 1 to 4000
    QString raison; // "date illisible", "heure illisible", "valeur illisible"
};

struct MesuresDeLignes {
    std::vector<MesureImportee> mesures; // in row order, each with its row and products
    std::vector<LigneNonReprise> nonReprises;
};

// Every row holding text is a reading when its date reads "dd/MM/yyyy", its time
// "HH:mm:ss" or "HH:mm", and each of its three values is empty or digits, at least
// one given (or none, with `sansValeurs`: a row dated as the entry stamps it before
// anything is typed); the products go with it. Empty rows are skipped; any other
// row is not taken, with its reason. `lignes` may be the table's rows, or only some
// of them with their row numbers in `numeros` (same size).
MesuresDeLignes MesuresDesLignes(const std::vector<TableauMesures::Ligne>& lignes, const std::vector<int>& numeros = {},
                                 bool sansValeurs = false);

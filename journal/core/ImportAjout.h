#pragma once

#include "journal/core/ImportMesure.h"
#include "journal/core/TableauMesures.h"

#include <vector>

// Imported readings going into the journal, after its last filled row.

// The row of the journal a reading becomes: date "dd/MM/yyyy", time "HH:mm:ss", the
// three values as digits (a value of 0 left empty), the products the reading carries.
TableauMesures::Ligne LigneDeMesure(const MesureImportee& mesure);

// Removes the readings the journal already holds (same date, time and three values)
// and returns how many.
int RetirerDejaPresentes(std::vector<MesureImportee>& mesures, const std::vector<TableauMesures::Ligne>& journal);

// For each reading (meant: once those already in the journal are removed), whether
// the journal holds another reading at the same date and time, with other values:
// both are kept, and the import says so.
std::vector<bool> MemeMomentAutresValeurs(const std::vector<MesureImportee>& mesures,
                                          const std::vector<TableauMesures::Ligne>& journal);

// The rows below the journal's last filled row (a row with any text), free for an import.
int LignesLibres(const std::vector<TableauMesures::Ligne>& journal);

struct AjoutMesures {
    int premiereLigne = 0; // the first row written, 1 to 4000 (0 when none)
    int ajoutees = 0;
    int laissees = 0; // the oldest readings, for want of room
};

// Writes the readings, in date order, into the rows after the journal's last filled
// row, never over a reading. When they do not all fit, the most recent ones that fit
// are written and the oldest left out.
AjoutMesures AjouterMesures(std::vector<TableauMesures::Ligne>& journal, std::vector<MesureImportee> mesures);
// The same on the table itself, row by row, so that it knows it was changed.
AjoutMesures AjouterMesures(TableauMesures& tableau, std::vector<MesureImportee> mesures);

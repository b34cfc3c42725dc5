#pragma once

#include "journal/core/TableauMesures.h"
#include "support/LigneTest.h" // the hand-made rows of the report tests

// A lifelike journal of `nombre` readings from row 1, morning and evening from
// 02/01/2024: pressures a little above 135/85 that come down once a second
// product is added, a pulse left out, a time corrected by hand ("hh/mm/ss"), a
// date typed as "00/00/0000" and one afternoon reading.
void RemplirJournalPatient(TableauMesures& tableau, int nombre);

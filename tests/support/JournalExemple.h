#pragma once

#include "journal/core/TableauMesures.h"
#include "support/LigneTest.h"

// Lifelike journals for the tests, the captures and the benchmarks.

// A lifelike journal: `nombre` readings from row 1, morning and evening from
// 01/01/2024, with slow swings, noise, a few values left out and one row emptied.
void RemplirJournal(TableauMesures& tableau, int nombre);
// The products of a treatment that changes twice over rows 1 to `nombre`: two,
// then three, then two names, as recording would have copied them.
void RemplirProduits(TableauMesures& tableau, int nombre);

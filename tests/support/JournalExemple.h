#pragma once

#include "journal/core/TableauMesures.h"
#include "support/LigneTest.h"

#include <QByteArray>

#include <vector>

// Lifelike journals for the tests, the captures and the benchmarks.

// A lifelike journal: `nombre` readings from row 1, morning and evening from
// 01/01/2024, with slow swings, noise, a few values left out and one row emptied.
void RemplirJournal(TableauMesures& tableau, int nombre);
// The products of a treatment that changes twice over rows 1 to `nombre`: two,
// then three, then two names, as recording would have copied them.
void RemplirProduits(TableauMesures& tableau, int nombre);

// A patient's journal for the report: `nombre` readings from row 1, morning and
// evening from 02/01/2024, pressures a little above 135/85 that come down once a
// second product is added, a pulse left out, a time corrected by hand ("hh/mm/ss"),
// a date typed as "00/00/0000" and one afternoon reading.
void RemplirJournalPatient(TableauMesures& tableau, int nombre);

// The data file of a journal whose first rows are `debut`, the others empty.
QByteArray OctetsJournal(const std::vector<TableauMesures::Ligne>& debut);
// The rows of a data file's bytes, as the image reads them all at once; no rows when
// the bytes are fewer than a journal's.
std::vector<TableauMesures::Ligne> LignesJournal(const QByteArray& octets, int* textesMalCodes = nullptr);

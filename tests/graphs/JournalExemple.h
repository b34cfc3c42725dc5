#pragma once

#include "journal/core/TableauMesures.h"

// Fills rows of a table with readings for the graph tests.
void Remplir(TableauMesures& tableau, int ligne, const QString& maxi, const QString& mini, const QString& pulse,
             const QString& date = QStringLiteral("05/03/2024"), const QString& heure = QStringLiteral("07:04:09"));
void Remplir(TableauMesures& tableau, int premiere, int derniere, int maxi, int mini, int pulse);
// A lifelike journal: `nombre` readings from row 1, morning and evening from
// 01/01/2024, with slow swings, noise, a few values left out and one row emptied.
void RemplirJournal(TableauMesures& tableau, int nombre);

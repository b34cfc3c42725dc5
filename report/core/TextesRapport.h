#pragma once

#include "report/core/StatistiquesRapport.h"

#include <QString>

// French texts of the report that depend on its figures.

// A mean in tenths as printed: 1324 gives "132,4".
QString TexteDixiemes(int dixiemes);
// The share of a total as a whole percentage, a half to the even neighbour: "25 %".
QString TextePourcentage(int partie, int total);
// The judgement on the means, worded for a doctor to read, never as a diagnosis.
QString TexteVerdict(VerdictDomicile verdict);
// "Amlodipine, Ramipril", or "aucun produit" for an empty list.
QString TexteProduits(const QStringList& produits);

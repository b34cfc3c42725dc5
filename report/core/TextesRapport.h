#pragma once

#include "report/core/StatistiquesRapport.h"

#include <QString>

// French texts of the report that depend on its figures.

// A mean in tenths as printed: 1324 gives "132,4".
QString TexteDixiemes(int dixiemes);
// "132,4 ± 8,1", "132,4" alone under two values, "–" without any.
QString TexteMoyenneEcart(const Resume& r);
// The share of a total as a whole percentage, a half to the even neighbour: "25 %".
QString TextePourcentage(int partie, int total);
// "135/85 mmHg": the guideline's home threshold.
QString TexteSeuil(const SeuilsNorme& seuils);
// "1 mesure", "2 mesures".
QString Pluriel(int n, const QString& singulier, const QString& pluriel);
// The judgement worded for a doctor to read, never as a diagnosis; for a treated
// patient in terms of control, with the class of the mean under the guideline.
// `depuis` is the date of the last change of treatment when the judgement is on the
// readings since then; `arret` when that change stopped the treatment: the readings
// since are then an untreated patient's; `autresProduits` when those readings name
// products all the same, none of them a blood-pressure treatment (a vitamin). Too few
// readings or days give no verdict.
QString TexteVerdict(const Jugement& jugement, const SeuilsNorme& seuils, bool traite, const QString& depuis = {},
                     bool arret = false, bool autresProduits = false);
// The verdict on a period's readings, as the page prints it.
QString TexteVerdict(const StatistiquesRapport& statistiques);
// Why the verdict is only indicative, or nothing when it is not.
QString TexteConfiance(const Jugement& jugement);
// What the page adds under the verdict: why it is indicative, a change of treatment too
// recent to judge, a morning mean at the threshold while the mean is under it.
QString TexteReserves(const StatistiquesRapport& statistiques);
// "Amlodipine, Ramipril", or "aucun produit" for an empty list.
QString TexteProduits(const QStringList& produits);
// A slope per week as printed: "+1,2 mmHg par semaine", "−0,4 /min par semaine".
QString TextePente(double parSemaine, const QString& unite);

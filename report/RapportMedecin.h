#pragma once

#include <QString>

class QWidget;
class TableauMesures;
class QuestionPeriode;
struct Contexte;
struct OptionsRapport;

// Messages of the report command.
inline constexpr const char* MessageRapportEcrit = "Rapport pour le médecin écrit dans le fichier :\n";
inline constexpr const char* MessageRapportEchec = "Le rapport n'a pas pu être écrit dans le fichier :\n";
inline constexpr const char* ConseilRapportEchec =
    "\nVérifiez que le dossier du programme accepte l'écriture et qu'il reste de la place sur le disque.";
inline constexpr const char* MessageRapportVide = "Aucune mesure dans la période choisie : le rapport n'est pas écrit.";

// The report for the doctor: asks `question` for the period (by default the graph's
// window ending at the current row), the guideline, the list option and which of the
// period's products are blood-pressure treatments, writes the PDF
// into the program folder under a name dated by the clock, and says which file it
// wrote or that it failed. `options` comes in with the patient and the guideline
// last chosen and goes out with the choices made in the dialog (unchanged when
// the dialog is cancelled).
void EcrireRapportMedecin(QWidget* parent, const TableauMesures& tableau, const Contexte& contexte,
                          QuestionPeriode& question, const QString& repertoire, const QString& nomFichier,
                          OptionsRapport& options);

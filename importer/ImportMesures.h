#pragma once

#include <QString>

#include <optional>

class Dialogues;
class DocumentJournal;
class QWidget;
class TWdImport;

// The file dialog's filter of the import from other devices ("*" for all files:
// "*.*" would hide the files without an extension on Linux).
inline const QString FiltreImport = QStringLiteral(
    "Fichiers de mesures (*.csv *.txt *.tsv *.xml *.dat);;Fichiers CSV (*.csv);;Fichiers texte (*.txt *.tsv);;"
    "Fichiers XML (*.xml);;Journaux SyDiCardo (*.dat);;Tous les fichiers (*)");

// Imports the readings of another device's or program's export into the journal: asks
// for the file (starting in the program folder), reads it through the journal's file
// layer, shows the preview modally and, when the user accepts, appends the readings
// after the table's last filled row, unsaved (DocumentJournal::ajouterMesures). A file
// that gives no readings is named in an information box and changes nothing.
// Returns how many readings went into the table.
int ImporterMesures(QWidget* parent, DocumentJournal& document, Dialogues& dialogues);

// The same on a file already chosen (another journal among them: a conflict copy).
// Nothing when the file gives no readings (said in an information box) or the user
// cancelled the preview; otherwise how many readings went into the table.
std::optional<int> ImporterFichierMesures(QWidget* parent, DocumentJournal& document, Dialogues& dialogues,
                                          const QString& chemin);

// Shows the preview (made on the journal's rows) modally and, when the user accepts,
// appends its readings after the table's last filled row, unsaved, and says what was
// done. Nothing when the user cancelled; otherwise how many readings went into the table.
std::optional<int> ImporterApercu(QWidget* parent, DocumentJournal& document, Dialogues& dialogues, TWdImport& apercu);

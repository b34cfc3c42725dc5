#pragma once

#include "platform/core/AccesFichiers.h"

#include <QString>
#include <QStringList>

// Moving the program's files out of a program folder that cannot be written: the
// settings, the products, the journals and their backups are copied into the folder
// the program will use, and the originals are left as they are.

// The program's own files in `dossier`, as names relative to it: every "*.dat" (the
// journals), every "sauvegardes/*.dat", "Sydicardo.prd" and, last, "SyDiCardo.ini".
QStringList FichiersDuProgramme(const QString& dossier);

struct CopieDossier {
    QStringList copies;  // the names copied, relative to both folders
    QStringList gardees; // names the target already held: never replaced
    // Of these, the journals (of the folder itself, not its backups) the target held
    // with other bytes: the target's stays, with other readings than the source's.
    QStringList journauxDifferents;
    QString echec;  // the name that could not be copied; empty when all went
    QString raison; // why, in French, when the file layer can tell
    bool reussie() const { return echec.isEmpty(); }
};

// Copies FichiersDuProgramme(source) into `cible`, through `acces` (private mode,
// replaced whole or not at all), never over a file `cible` holds. The settings'
// journal ("Nom"), when it lies in `source`, becomes its copy in `cible`. Stops at
// the first file that cannot be read or written, in that order: the settings
// are copied only once everything else is.
CopieDossier CopierFichiersDuProgramme(const QString& source, const QString& cible, const AccesFichiers& acces);

#pragma once

#include <QString>

// The folder where the program keeps its files, with exactly one trailing "/":
// the executable's folder when it is writable and not an installed program's
// (one with share/sydicardo/ beside its bin/), otherwise the per-user data folder,
// created when needed.
QString RepertoireProgramme(const QString& dossierExecutable, const QString& dossierUtilisateur);
// The same folder, named only: nothing is created.
QString CheminRepertoireProgramme(const QString& dossierExecutable, const QString& dossierUtilisateur);

// The executable's folder would be the program folder, but this user cannot write
// into it (a folder on a read-only disk, or another user's): the per-user folder is
// used instead, and whatever the program kept there stays out of reach.
bool DossierExecutableFerme(const QString& dossierExecutable);

// Appends one "/" unless the path already ends with one (or with "\").
QString AvecSeparateurFinal(const QString& dossier);

// The per-user data folder of this program.
QString DossierUtilisateur();

#pragma once

#include "platform/core/AccesFichiers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Conflict copies of a journal: when two machines change a journal that a
// synchronisation tool carries between them, the tool keeps one version under the
// journal's name and sets the other beside it under a name of its own. Once dealt
// with (merged, or declined for good) a copy goes into the backups folder, keeping
// its name, so that it is never offered again and never lost.
namespace CopiesConflit {

// The tool that names a conflict copy this way, "Syncthing", "Nextcloud" or
// "Dropbox", or an empty text when `nom` is no conflict copy of the journal `journal`
// (both file names, without folders). Syncthing: "<base>.sync-conflict-<yyyyMMdd>-
// <HHmmss>-<device>.<ext>"; Nextcloud: "<base> (conflicted copy <…>).<ext>" and the
// older "<base>_conflict-<…>.<ext>"; Dropbox: "<base> (<…>'s conflicted copy <…>).<ext>"
// and its French "<base> (copie en conflit de <…>).<ext>".
QString Outil(const QString& journal, const QString& nom);

// The conflict copies beside the journal at `chemin`, full paths, oldest first
// (by their time of change).
QStringList Trouver(const QString& chemin);

// Moves a copy dealt with into the backups folder beside it ("sauvegardes/"),
// under its own name, or "<name>-2"... when that is taken. A folder the program may
// not use (see PreparerDossierSauvegardes) receives nothing. On another file system
// (a folder mounted there) the bytes are copied through `acces`, whole or not at
// all, and the copy removed only once they are there.
struct Rangement {
    QString chemin; // the new path; empty when the copy could not be moved and stays where it was
    QString refus;  // why the folder was not used, a French sentence; may be empty on failure
};
Rangement Ranger(const QString& copie, const AccesFichiers& acces);

} // namespace CopiesConflit

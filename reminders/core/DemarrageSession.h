#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QString>

// The entry that starts the program with the user's session (XDG autostart): a
// desktop entry in the user's autostart folder, starting the program hidden.

// The argument by which the program starts with its main window hidden.
inline const QString ArgumentCache = QStringLiteral("--cache");
inline const QString NomEntreeDemarrage = QStringLiteral("org.sydicardo.SyDiCardo.desktop");

// The desktop entry starting `executable` hidden; its Exec line quotes the path as
// desktop entries ask (blanks, quotes, "$", "\", "%").
QByteArray EntreeDemarrageSession(const QString& executable);

// The user's autostart folder: "autostart" in $XDG_CONFIG_HOME, or in "~/.config" when
// that variable is unset, empty or not an absolute path (freedesktop.org's base
// directory rules ignore such a value: a relative one would put the entry under
// whatever folder the program was started from).
QString DossierDemarrageSession();

// Why the entry starting `executable` cannot be written into `dossier`, in French
// words for the user; empty when nothing stands in the way. A path with a line break
// or another control character would split the entry's Exec line; a symbolic link at
// the entry's name that points to nothing would have the entry made wherever it points.
QString RefusDemarrageSession(const QString& dossier, const QString& executable);

// Writes the entry into `dossier` (made when missing). Reussie, or why not; never
// written when RefusDemarrageSession gives a reason.
AccesFichiers::Ecriture EcrireDemarrageSession(const QString& dossier, const QString& executable,
                                               const AccesFichiers& acces);
// Removes the entry from `dossier`; true when it is not there afterwards.
bool RetirerDemarrageSession(const QString& dossier);
// Whether `dossier` holds the entry.
bool DemarrageSessionPresent(const QString& dossier);

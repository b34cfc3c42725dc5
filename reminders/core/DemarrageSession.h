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

// Writes the entry into `dossier` (made when missing). Reussie, or why not.
AccesFichiers::Ecriture EcrireDemarrageSession(const QString& dossier, const QString& executable,
                                               const AccesFichiers& acces);
// Removes the entry from `dossier`; true when it is not there afterwards.
bool RetirerDemarrageSession(const QString& dossier);
// Whether `dossier` holds the entry.
bool DemarrageSessionPresent(const QString& dossier);

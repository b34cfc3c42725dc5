#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The products file "Sydicardo.prd" in the program folder: the ten product names,
// one a line, each line ending CR LF.
inline constexpr int NbProduits = 10;
inline const QString NomFichierProduits = QStringLiteral("Sydicardo.prd");

// The ten entries found in the file's bytes. Lines end with CR LF, LF or CR; a
// Ctrl-Z byte ends the file; empty lines take no entry; only the first ten
// non-empty lines count. Bytes are taken as UTF-8, a byte-order mark included.
// Missing entries are empty.
QStringList DecouperProduits(const QByteArray& contenu);

// The bytes of the file for these entries: exactly ten lines ending CR LF.
// A line break or Ctrl-Z inside a name is written as a blank, so the file
// always reads back as the same ten lines.
QByteArray ComposerProduits(const QStringList& produits);

// Ten entries read from the file; ten empty ones when it cannot be opened. A read
// error ends the file where it happened; the line it cut short takes no entry.
QStringList LireFichierProduits(const QString& chemin, const AccesFichiers& acces);

// Replaces the file through a temporary file in the same folder, so a failed
// write leaves the former file whole. False when the file could not be written.
bool EcrireFichierProduits(const QString& chemin, const QStringList& produits,
                           const AccesFichiers& acces);

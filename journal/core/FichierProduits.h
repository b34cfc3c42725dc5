#pragma once

#include "platform/core/AccesFichiers.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The products file "Sydicardo.prd" in the program folder: the ten product names,
// one a line, each line ending CR LF.
inline constexpr int NbProduits = 10;
inline const QString NomFichierProduits = QStringLiteral("Sydicardo.prd");

// The ten names read from the file, with the bytes of each line, so that a name
// nobody changed is written back byte for byte whatever its encoding.
struct ProduitsLus {
    QStringList noms;         // ten entries; bytes that are not UTF-8 became U+FFFD
    QList<QByteArray> octets; // the bytes of each entry's line; empty for a missing entry
    int nomsMalCodes = 0;     // entries whose bytes were not UTF-8
};

// The ten entries found in the file's bytes. Lines end with CR LF, LF or CR; a
// Ctrl-Z byte ends the file; empty lines take no entry; only the first ten
// non-empty lines count. Bytes are taken as UTF-8, a byte-order mark included.
// Missing entries are empty.
QStringList DecouperProduits(const QByteArray& contenu);
ProduitsLus DecouperProduitsLus(const QByteArray& contenu);

// The bytes of the file for these entries: exactly ten lines ending CR LF.
// A line break or Ctrl-Z inside a name is written as a blank, so the file
// always reads back as the same ten lines. An entry whose name is still the one
// read from `octetsLus` (see ProduitsLus) is written as those bytes.
QByteArray ComposerProduits(const QStringList& produits, const QList<QByteArray>& octetsLus = {});

// Ten entries read from the file; ten empty ones when it cannot be opened. A read
// error ends the file where it happened; the line it cut short takes no entry.
QStringList LireFichierProduits(const QString& chemin, const AccesFichiers& acces);
ProduitsLus LireProduitsLus(const QString& chemin, const AccesFichiers& acces);

// Replaces the file through a temporary file in the same folder, so a failed
// write leaves the former file whole. False when the file could not be written.
bool EcrireFichierProduits(const QString& chemin, const QStringList& produits, const AccesFichiers& acces,
                           const QList<QByteArray>& octetsLus = {});

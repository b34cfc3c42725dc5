#pragma once

#include "importer/core/ImportColonnes.h"
#include "importer/core/ImportDates.h"
#include "importer/core/ImportEncodage.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// How a known program or device writes its export, so that a file can be read as
// that format rather than as the reader guesses: chosen in the preview when the
// guess is wrong. The formats are written as a table of these, each field named
// (every field has an initializer: one left out draws no compiler warning).
struct FormatImport {
    QString nom = {};                        // as the preview shows it: "OMRON connect", "Withings"...
    bool xml = false;                        // Apple Health's export.xml; every other one is delimited text
    std::optional<QChar> separateur = {};    // none when the program's versions differ
    std::optional<Encodage> encodage = {};   // what it writes without a byte-order mark; none: guessed
    std::optional<OrdreDate> ordreDate = {}; // for its all-number dates; none: told by the rows
    // The titles it gives its columns (lower case, no accents) and their roles; a
    // title row is one where they name Maxima, Minima and a date or a time. Several
    // versions or languages may be listed.
    std::vector<std::pair<QString, RoleColonne>> titres = {};
    // Titles in the user's language too (OMRON connect translates them): a row the
    // reader knows as titles of readings is taken as well.
    bool titresTraduits = false;
    // Its columns when no title row is found (or it writes none), from the first.
    std::vector<RoleColonne> colonnes = {};
    // No title, no columns: any spreadsheet, read as the reader guesses.
    bool libre() const { return !xml && titres.empty() && colonnes.empty(); }
};

// The formats known, in the order the preview lists them.
const std::vector<FormatImport>& FormatsImport();

// The format of that name, or nullptr.
const FormatImport* FormatImportNomme(QStringView nom);

// The roles a row gives as the format's title row, each role to its first column and
// the other columns ignored; empty when the row is not its titles.
std::vector<RoleColonne> RolesDesTitresDuFormat(const FormatImport& format, const QStringList& champs);

#pragma once

#include "journal/core/TableauMesures.h"

#include <QByteArray>

#include <vector>

class QIODevice;

// The CSV form of the table, fields separated by ";". The export writes a title
// line, then one line per row 1 to 4000 with the texts of Date, Heure, Maxima,
// Minima, Pulsation and Produit 1, each followed by ";", every line ending CR LF.
// A text holding ";", a double quote, a line break or a Ctrl-Z is written between
// double quotes with its quotes doubled, so that it comes back whole.
QByteArray ExporterCsv(const std::vector<TableauMesures::Ligne>& lignes);

// What an import leaves: the rows of the table with the file's lines written over them.
struct ImportCsv {
    bool reussi = false; // false on a read error; `lignes` is then meaningless
    std::vector<TableauMesures::Ligne> lignes;
    int textesMalCodes = 0;       // fields that were not UTF-8 (their bad bytes became U+FFFD)
    int ligneGuillemetOuvert = 0; // not read: the line (from 1) of a quote that never closes
};

// Reads the lines of `source` over a copy of `lignes`. The first line is ignored;
// line k (k >= 2) goes to row k - 1, at most to row 4000. Lines end with CR LF, LF
// or CR; a Ctrl-Z ends the file. The n-th ";" of a line puts the text before it
// into column n (up to column 15); the text after the fourth and last ";" goes
// into column 5; any other text after the last ";" is dropped. A field that
// begins with a double quote runs to the next lone double quote, "" standing for
// one quote, and may hold ";" and line breaks; one that never closes would take
// every line after its own, so the file is then not read. Cells a line does not
// reach keep their text.
ImportCsv ImporterCsv(QIODevice& source, std::vector<TableauMesures::Ligne> lignes);

#pragma once

#include <QString>

// UTF-8 bytes as the journal's files hold them.

// Ctrl-Z: in the text files of old systems, the end of the file.
inline constexpr char FinFichier = 26;

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool EstUtf8(const char* octets, qsizetype taille);

// The text of the bytes; bytes that are not UTF-8 become U+FFFD and set `malCode`.
// A leading byte-order mark is kept as text.
QString DecoderUtf8(const char* octets, qsizetype taille, bool& malCode);

// How many of the leading `taille` bytes hold whole characters: the cut falls
// before a character whose bytes would not all fit.
qsizetype LongueurEntiere(const char* octets, qsizetype disponibles, qsizetype taille);

// Writes into `cible` the UTF-8 of the leading characters of `texte` that fit whole
// in `taille` bytes (at most 64); returns the number of bytes written.
int EcrireUtf8(const QString& texte, char* cible, int taille);

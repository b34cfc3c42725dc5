#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

// The encodings an import file may come in. Files of other programs are UTF-8 with
// or without a byte-order mark, UTF-16 with a mark, or else Windows-1252, the
// encoding of spreadsheets saved on older Windows.
enum class Encodage { Utf8, Utf16LE, Utf16BE, Windows1252 };

// Its name as the import shows it ("UTF-8", "UTF-16 LE", "UTF-16 BE", "Windows-1252").
QString NomEncodage(Encodage encodage);

// The encoding of a file from its first bytes: a byte-order mark decides; else
// well-formed UTF-8 (a character cut by the end of `debut` does not count when
// `finDuFichier` is false) is UTF-8, anything else Windows-1252.
Encodage DetecterEncodage(const QByteArray& debut, bool finDuFichier);

// Decodes a file piece after piece, a character cut between two pieces coming out
// whole with the next one. A leading byte-order mark is dropped. Bytes that are
// not of the encoding become U+FFFD.
class DecodeurImport {
public:
    explicit DecodeurImport(Encodage encodage);
    QString decoder(const QByteArray& octets);

private:
    std::optional<QStringDecoder> m_decodeur; // all but Windows-1252
    bool m_debut = true;
};

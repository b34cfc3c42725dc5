/*
 * Finds an import file's encoding from its first bytes and decodes the file piece by piece.
 * DetecterEncodage is called once, and its result builds a DecodeurImport. That decoder's
 * decoder() then takes every piece in file order, keeping the Qt decoder's state and the pending
 * byte-order-mark check between calls.
 */
#include "importer/core/ImportEncodage.h"

#include "journal/core/TexteUtf8.h"

#include <array>

namespace {
// Windows-1252 differs from Latin-1 in 0x80..0x9F only; its five unassigned bytes
// stay the C1 control of the same number.
constexpr std::array<char16_t, 32> Cp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool DebutePar(const QByteArray& octets, const char* marque, qsizetype taille)
{
    // The size test comes first, so a piece shorter than the mark is never read past its end.
    return octets.size() >= taille && std::equal(marque, marque + taille, octets.constData());
}
} // namespace

QString NomEncodage(Encodage encodage)
{
    switch (encodage) {
    case Encodage::Utf8:
        return QStringLiteral("UTF-8");
    case Encodage::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Encodage::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Encodage::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

Encodage DetecterEncodage(const QByteArray& debut, bool finDuFichier)
{
    if (DebutePar(debut, "\xEF\xBB\xBF", 3))
        return Encodage::Utf8;
    if (DebutePar(debut, "\xFF\xFE", 2))
        return Encodage::Utf16LE;
    if (DebutePar(debut, "\xFE\xFF", 2))
        return Encodage::Utf16BE;
    // At most three bytes of a character cut by the end of the piece.
    const int coupes = finDuFichier ? 0 : 3;
    // Prefixes are tried from the whole piece down to three bytes shorter: a piece ending in two
    // bytes of a three-byte character can pass only once both are dropped, at c = 2; c <= size
    // keeps the length from going negative.
    for (int c = 0; c <= coupes && c <= debut.size(); ++c)
        if (EstUtf8(debut.constData(), debut.size() - c))
            return Encodage::Utf8;
    return Encodage::Windows1252;
}

DecodeurImport::DecodeurImport(Encodage encodage)
{
    switch (encodage) {
    case Encodage::Utf8:
        m_decodeur.emplace(QStringDecoder::Utf8);
        break;
    case Encodage::Utf16LE:
        m_decodeur.emplace(QStringDecoder::Utf16LE);
        break;
    case Encodage::Utf16BE:
        m_decodeur.emplace(QStringDecoder::Utf16BE);
        break;
    case Encodage::Windows1252:
        break;
    }
}

QString DecodeurImport::decoder(const QByteArray& octets)
{
    QString texte;
    if (m_decodeur) {
        texte = m_decodeur->decode(octets);
    } else {
        // One byte gives one character, so the text is sized up front; bytes below 0x80 or from
        // 0xA0 keep their own code point, those between go through the table, 0x85 taking
        // Cp1252[5].
        texte.resize(octets.size());
        QChar* cible = texte.data();
        for (const char c : octets) {
            const auto o = static_cast<unsigned char>(c);
            *cible++ = QChar(o >= 0x80 && o < 0xA0 ? Cp1252[o - 0x80] : char16_t(o));
        }
    }
    // The mark check waits for the first piece that yields text, so a first piece holding only
    // part of a character does not end it.
    if (m_debut && !texte.isEmpty()) {
        m_debut = false;
        if (texte.front() == QChar(0xFEFF))
            texte.remove(0, 1);
    }
    return texte;
}

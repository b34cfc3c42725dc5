/*
 * Validates, decodes and writes UTF-8 for the journal's files. DecoderUtf8 takes a pure-ASCII
 * shortcut. It runs the strict EstUtf8 check only when Qt's decoding shows U+FFFD or the bytes
 * open with a byte-order mark. EcrireUtf8 encodes into a buffer and lets LongueurEntiere cut
 * before a character that would not fit whole.
 */
#include "journal/core/TexteUtf8.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Continuation bytes are 10xxxxxx; every other byte starts a character.
bool EstSuite(unsigned char octet) { return (octet & 0xC0) == 0x80; }
} // namespace

bool EstUtf8(const char* octets, qsizetype taille)
{
    const auto* o = reinterpret_cast<const unsigned char*>(octets);
    qsizetype i = 0;
    while (i < taille) {
        const unsigned tete = o[i];
        if (tete < 0x80) {
            ++i;
            continue;
        }
        int suite;
        char32_t valeur;
        char32_t minimum;
        // C0 and C1 are left out because they could only begin overlong two-byte forms; leads from
        // F5 up would pass U+10FFFF.
        if (tete >= 0xC2 && tete <= 0xDF) {
            suite = 1, valeur = tete & 0x1F, minimum = 0x80;
        } else if (tete >= 0xE0 && tete <= 0xEF) {
            suite = 2, valeur = tete & 0x0F, minimum = 0x800;
        } else if (tete >= 0xF0 && tete <= 0xF4) {
            suite = 3, valeur = tete & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // The character's last byte sits at i + suite, which must lie before taille.
        if (i + suite >= taille)
            return false;
        for (int j = 1; j <= suite; ++j) {
            if (!EstSuite(o[i + j]))
                return false;
            valeur = (valeur << 6) | (o[i + j] & 0x3F);
        }
        // Rejects overlong forms (E0 80 80 gives 0, below the minimum 0x800), values past
        // U+10FFFF, and surrogates (ED A0 80 gives 0xD800).
        if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
            return false;
        i += suite + 1;
    }
    return true;
}

QString DecoderUtf8(const char* octets, qsizetype taille, bool& malCode)
{
    // Pure ASCII decodes the same as Latin-1, which is cheaper.
    if (std::all_of(octets, octets + taille, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(octets, taille);
    // QString::fromUtf8 would drop a leading byte-order mark, and marks bad bytes only with U+FFFD.
    const bool bom = taille >= 3 && std::memcmp(octets, "\xEF\xBB\xBF", 3) == 0;
    if (!bom) {
        QString texte = QString::fromUtf8(octets, taille);
        // A U+FFFD found in well-formed bytes was part of the text itself, not a decoding error.
        if (!texte.contains(QChar(QChar::ReplacementCharacter)) || EstUtf8(octets, taille))
            return texte;
    }
    // This only ever sets the flag, so a true value from the caller stays true.
    malCode = malCode || !EstUtf8(octets, taille);
    QStringDecoder decodeur(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decodeur.decode(QByteArrayView(octets, taille));
}

qsizetype LongueurEntiere(const char* octets, qsizetype disponibles, qsizetype taille)
{
    if (disponibles <= taille)
        return disponibles;
    qsizetype fin = taille;
    // octets[taille] is the first byte left out; while it continues a character, the cut moves
    // back to that character's lead byte. For example, C3 A9 with taille 1 gives 0.
    while (fin > 0 && EstSuite(static_cast<unsigned char>(octets[fin])))
        --fin;
    return fin;
}

int EcrireUtf8(const QString& texte, char* cible, int taille)
{
    // The first `taille` UTF-16 units make at least `taille` bytes: enough to cut from.
    const QStringView debut = QStringView(texte).left(taille);
    if (std::all_of(debut.begin(), debut.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (qsizetype i = 0; i < debut.size(); ++i)
            cible[i] = static_cast<char>(debut[i].unicode());
        return static_cast<int>(debut.size());
    }
    // The input is at most 64 UTF-16 units, each giving at most 3 bytes (a surrogate pair's two
    // units give 4).
    std::array<char, 3 * 64> tampon;
    // Stateful: a high surrogate left alone by the cut is held back, not written.
    QStringEncoder encodeur(QStringEncoder::Utf8);
    const qsizetype disponibles = encodeur.appendToBuffer(tampon.data(), debut) - tampon.data();
    const qsizetype n = LongueurEntiere(tampon.data(), disponibles, taille);
    std::memcpy(cible, tampon.data(), static_cast<size_t>(n));
    return static_cast<int>(n);
}

/*
 * Tests the UTF-8 helpers against fixed cases and against Qt on random input. EstUtf8 must accept
 * exactly what Qt's decoder accepts, and DecoderUtf8 must return the same text and raise malCode
 * exactly when Qt reports an error. EcrireUtf8 must write exactly the bytes that encoding the
 * whole text and then cutting it with CouperUtf8 gives. Fixed seeds make every random run the
 * same.
 */
#include "journal/core/TexteUtf8.h"
#include "journal/core/FichierData.h"
#include "support/CouperUtf8.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <gtest/gtest.h>

TEST(TexteUtf8, WellFormedOrNot)
{
    // Each entry pairs a byte sequence with its expected validity. On failure, the bytes are
    // printed in hex to show which case failed.
    const struct {
        QByteArray octets;
        bool valide;
    } cas[] = {
        {"", true},
        {"abc", true},
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xEF\xBB\xBF", true},
        {"\xC3", false},
        {"\xE2\x82", false},
        {"\xF0\x9F\x98", false},
        {"\x80", false},
        {"\xC0\x80", false},
        {"\xC1\xBF", false},
        {"\xE0\x80\x80", false},
        {"\xF0\x80\x80\x80", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"a\xC3(", false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EstUtf8(c.octets.constData(), c.octets.size()), c.valide) << c.octets.toHex().toStdString();
}

TEST(TexteUtf8, AgreesWithQtOnRandomBytes)
{
    QRandomGenerator aleatoire(9);
    // Whole and broken sequences are concatenated at random, so a broken piece can fall at the
    // start, the end or between valid ones.
    const char morceaux[][5] = {"\xEF\xBB\xBF",     "a",    "\xC3\xA9", "\xE2\x82\xAC",
                                "\xF0\x9F\x98\x80", "\x80", "\xC3",     "\xED\xA0\x80",
                                "\xF4\x90",         "\xFF", "\xE0\xA0"};
    for (int i = 0; i < 20000; ++i) {
        QByteArray octets;
        // bounded(6) gives 0 to 5 pieces, so the empty input is also tried.
        const int n = static_cast<int>(aleatoire.bounded(6));
        for (int j = 0; j < n; ++j)
            octets += morceaux[aleatoire.bounded(11)];
        // ConvertInitialBom makes Qt keep a leading byte-order mark as a character instead of
        // dropping it. DecoderUtf8 must do the same to return equal text.
        QStringDecoder decodeur(QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString texte = decodeur.decode(octets);
        ASSERT_EQ(EstUtf8(octets.constData(), octets.size()), !decodeur.hasError()) << octets.toHex().toStdString();
        bool malCode = false;
        ASSERT_EQ(DecoderUtf8(octets.constData(), octets.size(), malCode), texte);
        ASSERT_EQ(malCode, decodeur.hasError());
    }
}

TEST(TexteUtf8, WritingCutsLikeEncodingThenCutting)
{
    QRandomGenerator aleatoire(10);
    const QString morceaux[] = {QStringLiteral("a"), QStringLiteral("é"), QStringLiteral("€"),
                                QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral(";")};
    for (int i = 0; i < 20000; ++i) {
        QString texte;
        const int n = static_cast<int>(aleatoire.bounded(40));
        for (int j = 0; j < n; ++j)
            texte += morceaux[aleatoire.bounded(5)];
        for (int taille : {3, 10, 30}) {
            // 64 bytes is larger than every limit tried, so EcrireUtf8 never writes past the
            // buffer here.
            char cible[64];
            const int ecrits = EcrireUtf8(texte, cible, taille);
            ASSERT_EQ(QByteArray(cible, ecrits), CouperUtf8(texte.toUtf8(), taille)) << texte.toStdString();
        }
    }
}

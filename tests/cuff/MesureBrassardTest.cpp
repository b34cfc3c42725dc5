// A cuff's Blood Pressure Measurement indications decoded byte for byte: units,
// exponents, the special values, each optional field absent or present, the status
// bits, and packets cut short or too long.
#include "cuff/core/MesureBrassard.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// "8C 04 ..." -> the bytes.
QByteArray Octets(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

std::string Texte(const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("vide"); }
} // namespace

TEST(MesureBrassard, SfloatsAndTheirSpecialValues)
{
    const struct {
        std::uint16_t brut;
        bool kPa;
        const char* attendu;
    } cas[] = {
        {0x0078, false, "120"},  // 120 x 10^0
        {0xF4B5, false, "120"},  // 1205 x 10^-1 = 120.5: a half goes to the even neighbour
        {0xF4BF, false, "122"},  // 1215 x 10^-1 = 121.5 -> 122
        {0x100C, false, "120"},  // 12 x 10^1
        {0xE2EE, false, "8"},    // 750 x 10^-2 = 7.5 -> 8
        {0x0FFF, false, "-1"},   // a negative mantissa
        {0xF0A0, true, "120"},   // 160 x 10^-1 kPa = 16.0 kPa = 120.01 mmHg
        {0xF06B, true, "80"},    // 10.7 kPa = 80.26 mmHg
        {0x0010, true, "120"},   // 16 kPa
        {0x07FF, false, "vide"}, // NaN
        {0x0800, false, "vide"}, // NRes
        {0x07FE, false, "vide"}, // +INF
        {0x0802, false, "vide"}, // -INF
        {0x0801, false, "vide"}, // reserved
        {0x7001, false, "vide"}, // 10^7 mmHg: no such pressure
        {0x4001, false, "vide"}, // 10^4
        {0x3001, false, "1000"}, // 10^3
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(ValeurEntiere(LireSfloat(c.brut), c.kPa)), c.attendu) << std::hex << c.brut;
}

TEST(MesureBrassard, EachOptionalFieldAbsentOrPresent)
{
    // Pressures only, in mmHg.
    auto m = DecoderMesureBrassard(Octets("00 8C00 5000 6400"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->maxima, 140);
    EXPECT_EQ(m->minima, 80);
    EXPECT_FALSE(m->pulsation);
    EXPECT_FALSE(m->horodatee);
    EXPECT_FALSE(m->statutPresent);

    // Every field: time stamp, pulse, user, status (irregular pulse, improper position).
    m = DecoderMesureBrassard(Octets("1E 8C00 5000 6400 E807 0C 0F 07 1E 09 4800 02 2400"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->date, QDate(2024, 12, 15));
    EXPECT_EQ(m->heure, QTime(7, 30, 9));
    EXPECT_EQ(m->pulsation, 72);
    EXPECT_EQ(m->utilisateur, 2);
    EXPECT_TRUE(m->poulsIrregulier && m->positionIncorrecte);
    EXPECT_FALSE(m->mouvement || m->brassardLache);
    EXPECT_EQ(m->remarques(), QStringLiteral("pouls irrégulier, position incorrecte"));

    // kPa, a NaN pulse, a clock that never knew the date (year 0).
    m = DecoderMesureBrassard(Octets("07 A0F0 6BF0 FFFF 0000 00 00 00 00 00 FF07"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->enKPa);
    EXPECT_EQ(m->maxima, 120);
    EXPECT_EQ(m->minima, 80);
    EXPECT_FALSE(m->pulsation) << "NaN is no number";
    EXPECT_TRUE(m->horodatee);
    EXPECT_FALSE(m->date.isValid());

    // Status bits one by one: movement, loose cuff, pulse above and below its range.
    const struct {
        const char* statut;
        const char* remarques;
    } statuts[] = {{"0100", "mouvement pendant la mesure"},
                   {"0200", "brassard trop lâche"},
                   {"0800", "pouls au-dessus de la plage"},
                   {"1000", "pouls au-dessous de la plage"},
                   {"0000", ""}};
    for (const auto& s : statuts) {
        m = DecoderMesureBrassard(Octets((std::string("10 8C00 5000 6400 ") + s.statut).c_str()));
        ASSERT_TRUE(m) << s.statut;
        EXPECT_EQ(m->remarques(), QString::fromUtf8(s.remarques)) << s.statut;
    }
}

TEST(MesureBrassard, PacketsCutShortOrTooLongAreRefusedWithTheirReason)
{
    const QByteArray complet = Octets("1E 8C00 5000 6400 E807 0C 0F 07 1E 09 4800 02 2400");
    for (qsizetype n = 0; n < complet.size(); ++n) {
        QString raison;
        EXPECT_FALSE(DecoderMesureBrassard(complet.left(n), &raison)) << n;
        EXPECT_TRUE(raison.startsWith(QStringLiteral("mesure tronquée"))) << raison.toStdString();
    }
    QString raison;
    EXPECT_FALSE(DecoderMesureBrassard(complet + '\0', &raison));
    EXPECT_EQ(raison, QStringLiteral("mesure trop longue (20 octets, 1 de trop)"));
    // Reserved flag bits announce nothing.
    EXPECT_TRUE(DecoderMesureBrassard(Octets("E0 8C00 5000 6400")));
}

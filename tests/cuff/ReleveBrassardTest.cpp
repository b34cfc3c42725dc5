// What a cuff sent, read as an import: dated readings kept in date order and once
// each, the others refused with a reason the preview can show.
#include "cuff/core/ReleveBrassard.h"

#include <gtest/gtest.h>

namespace {
MesureBrassard Mesure(QDate date, QTime heure, std::optional<int> maxi, std::optional<int> mini,
                      std::optional<int> pouls = std::nullopt)
{
    MesureBrassard m;
    m.horodatee = true;
    m.date = date;
    m.heure = heure;
    m.maxima = maxi;
    m.minima = mini;
    m.pulsation = pouls;
    return m;
}
} // namespace

TEST(ReleveBrassard, DatedReadingsInDateOrderTheOthersRefusedWithTheirReason)
{
    const QDateTime maintenant(QDate(2026, 12, 16), QTime(8, 0));
    MesureBrassard sansDate = Mesure({}, {}, 140, 90);
    sansDate.horodatee = false;
    const std::vector<MesureBrassard> envoyees = {
        Mesure(QDate(2026, 12, 16), QTime(7, 30), 138, 86, 70),
        Mesure(QDate(2026, 12, 15), QTime(19, 0), 131, std::nullopt, std::nullopt), // a NaN minimum: empty cell
        sansDate,
        Mesure(QDate(2000, 1, 1), QTime(0, 5), 125, 80),   // a clock never set
        Mesure(QDate(2026, 12, 17), QTime(7, 0), 125, 80), // after now
        Mesure(QDate(2026, 12, 15), QTime(7, 0), std::nullopt, std::nullopt, 60),
        Mesure(QDate(2026, 12, 15), QTime(7, 5), 1200, 80),
        Mesure(QDate(2026, 12, 16), QTime(7, 30), 138, 86, 70), // sent again
    };
    const AnalyseImport a = AnalyserReleveBrassard(envoyees, maintenant);
    ASSERT_EQ(a.etat, AnalyseImport::Etat::Reussie);
    ASSERT_EQ(a.mesures.size(), 2u);
    EXPECT_EQ(a.mesures[0].date, QDate(2026, 12, 15));
    EXPECT_EQ(a.mesures[0].minima, 0) << "left empty";
    EXPECT_EQ(a.mesures[1].pulsation, 70);
    EXPECT_EQ(a.doublesDansFichier, 1);
    QStringList refus;
    for (const RefusImport& r : a.refus)
        refus << r.texte();
    EXPECT_EQ(refus, (QStringList{"mesure 3 : sans date : l'horloge du tensiomètre n'est pas réglée",
                                  "mesure 4 : date impossible (01/01/2000) : l'horloge du tensiomètre n'est pas réglée",
                                  "mesure 5 : date impossible (17/12/2026) : l'horloge du tensiomètre n'est pas réglée",
                                  "mesure 6 : aucune pression", "mesure 7 : Maxima hors limites (1200 mmHg)"}));
    // The user may keep the readings of a clock gone wrong.
    EXPECT_EQ(AnalyserReleveBrassard(envoyees, maintenant, true).mesures.size(), 4u);
    EXPECT_EQ(AnalyserReleveBrassard({}, maintenant).etat, AnalyseImport::Etat::AucuneMesure);
}

// The indications as they came: each decoded, the cuff's flags kept beside the
// reading, a packet that cannot be read refused without losing the others.
TEST(ReleveBrassard, IndicationsDecodedTheirFlagsKeptAnUnreadableOneRefused)
{
    const QDateTime maintenant(QDate(2024, 3, 5), QTime(8, 0));
    const QList<QByteArray> paquets = {
        // 03/03/2024 07:20:00, 141/88, pulse 72, body movement and irregular pulse flagged.
        QByteArray::fromHex("16"
                            "8d00"
                            "5800"
                            "6a00"
                            "e8070303071400"
                            "4800"
                            "0500"),
        QByteArray::fromHex("1680"), // cut short
        // 01/03/2024 07:15:00, 128/82, no flag.
        QByteArray::fromHex("02"
                            "8000"
                            "5200"
                            "6100"
                            "e8070301070f00"),
    };
    const AnalyseImport a = AnalyserPaquetsBrassard(paquets, maintenant);
    ASSERT_EQ(a.mesures.size(), 2u);
    EXPECT_EQ(a.mesures[0].date, QDate(2024, 3, 1));
    EXPECT_TRUE(a.mesures[0].remarques.isEmpty());
    EXPECT_EQ(a.mesures[1].maxima, 141);
    EXPECT_EQ(a.mesures[1].pulsation, 72);
    EXPECT_TRUE(a.mesures[1].remarques.contains(QStringLiteral("pouls irrégulier")));
    EXPECT_TRUE(a.mesures[1].remarques.contains(QStringLiteral("mouvement")));
    ASSERT_EQ(a.refus.size(), 1u);
    EXPECT_TRUE(a.refus[0].texte().startsWith(QStringLiteral("mesure 2 : illisible (")))
        << a.refus[0].texte().toStdString();
}

// What the journal's fields cannot hold exactly is refused with its reason, whether
// or not the user keeps the readings of a clock gone wrong; what no person can have
// is kept, with a remark the preview shows.
TEST(ReleveBrassard, WhatTheJournalCannotHoldIsRefusedWhatNoPersonHasIsRemarked)
{
    const QDateTime maintenant(QDate(2024, 3, 5), QTime(8, 0));
    // Flags 0x06: a time stamp and a pulse follow; SFLOATs with exponent 0 unless said.
    auto paquet = [](const char* systolique, const char* diastolique, const char* date, const char* pouls) {
        return QByteArray::fromHex(QByteArray("06") + systolique + diastolique + "0000" + date + pouls);
    };
    const char* le3Mars = "e8070303071400"; // 03/03/2024 07:20:00
    const QList<QByteArray> paquets = {
        paquet("d017", "5800", le3Mars, "4800"),          // 2000 x 10 = 20000 mmHg
        paquet("8d00", "5800", "ffff030e071400", "4800"), // year 65535
        paquet("8d00", "5800", le3Mars, "2c11"),          // pulse 300 x 10
        paquet("2c01", "5800", le3Mars, "4800"),          // 300 mmHg
        paquet("8d00", "5800", "e8070303071500", "5802"), // pulse 600
        paquet("5000", "5a00", "e8070303071600", "4800"), // 80 below 90
        paquet("8d00", "5800", "e8070303071700", "4800"), // 141/88, 72: nothing to say
    };
    for (const bool garder : {false, true}) {
        const AnalyseImport a = AnalyserPaquetsBrassard(paquets, maintenant, garder);
        QStringList refus;
        for (const RefusImport& r : a.refus)
            refus << r.texte();
        EXPECT_EQ(refus, (QStringList{"mesure 1 : Maxima hors limites (20000 mmHg)",
                                      "mesure 2 : date que le journal ne peut pas écrire (année 65535)",
                                      "mesure 3 : Pulsation hors limites (3000/min)"}))
            << garder;
        EXPECT_EQ(a.nbRefus, 3) << garder;
        ASSERT_EQ(a.mesures.size(), 4u) << garder;
        EXPECT_EQ(a.mesures[0].remarques, QStringLiteral("Maxima invraisemblable (300 mmHg)"));
        EXPECT_EQ(a.mesures[1].remarques, QStringLiteral("Pulsation invraisemblable (600/min)"));
        EXPECT_EQ(a.mesures[2].remarques, QStringLiteral("Maxima sous la Minima"));
        EXPECT_TRUE(a.mesures[3].remarques.isEmpty());
    }
}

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
    EXPECT_EQ(refus, (QStringList{"ligne 3 : sans date : l'horloge du tensiomètre n'est pas réglée",
                                  "ligne 4 : date impossible (01/01/2000) : l'horloge du tensiomètre n'est pas réglée",
                                  "ligne 5 : date impossible (17/12/2026) : l'horloge du tensiomètre n'est pas réglée",
                                  "ligne 6 : aucune pression", "ligne 7 : valeur hors limites"}));
    // The user may keep the readings of a clock gone wrong.
    EXPECT_EQ(AnalyserReleveBrassard(envoyees, maintenant, true).mesures.size(), 4u);
    EXPECT_EQ(AnalyserReleveBrassard({}, maintenant).etat, AnalyseImport::Etat::AucuneMesure);
}

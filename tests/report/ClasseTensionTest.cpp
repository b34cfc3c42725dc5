/*
 * Checks the pressure classification against readings on each side of every class boundary, then
 * the printed name and limit text of some classes, then the home threshold test. Each check calls
 * the functions directly and compares with fixed expected values.
 */
#include "report/core/ClasseTension.h"

#include <gtest/gtest.h>

TEST(ClasseOms, EveryBoundaryOfBothPressuresAndTheHigherClassWins)
{
    using C = ClasseOms;
    // Each row pairs a maxima and a minima with the expected class. The rows sit just below and
    // just at each limit, so a limit off by one fails a row. For example, 129/84 stays Normale
    // while 130/79 is already NormaleHaute.
    const struct {
        int maxi, mini;
        ClasseOms attendue;
    } cas[] = {
        {119, 79, C::Optimale},
        {90, 50, C::Optimale},
        {120, 79, C::Normale},
        {119, 80, C::Normale},
        {129, 84, C::Normale},
        {130, 79, C::NormaleHaute},
        {119, 85, C::NormaleHaute},
        {139, 89, C::NormaleHaute},
        {140, 79, C::Grade1},
        {119, 90, C::Grade1},
        {159, 99, C::Grade1},
        {160, 79, C::Grade2},
        {119, 100, C::Grade2},
        {179, 109, C::Grade2},
        {180, 79, C::Grade3},
        {119, 110, C::Grade3},
        {250, 140, C::Grade3},
        // Different classes: the higher one.
        {100, 95, C::Grade1},
        {165, 70, C::Grade2},
        {135, 84, C::NormaleHaute},
        {134, 85, C::NormaleHaute},
        {181, 60, C::Grade3},
        {125, 101, C::Grade2},
    };
    // Streaming the reading into the failure message names the failing row, since the loop reports
    // no index.
    for (const auto& c : cas)
        EXPECT_EQ(ClasserTension(c.maxi, c.mini), c.attendue) << c.maxi << "/" << c.mini;
}

TEST(ClasseOms, NamesAndLimitsAsPrinted)
{
    EXPECT_EQ(NomClasse(ClasseOms::Optimale), QStringLiteral("Optimale"));
    EXPECT_EQ(NomClasse(ClasseOms::NormaleHaute), QStringLiteral("Normale haute"));
    EXPECT_EQ(NomClasse(ClasseOms::Grade3), QStringLiteral("Grade 3"));
    EXPECT_EQ(LimitesClasse(ClasseOms::Normale), QStringLiteral("120–129 ou 80–84"));
    EXPECT_EQ(LimitesClasse(ClasseOms::Grade3), QStringLiteral("≥ 180 ou ≥ 110"));
}

TEST(SeuilDomicile, MaximaAt135OrMinimaAt85)
{
    // Only 134/84 is below the threshold. Either value reaching its own limit is enough: 150/70
    // passes on the maxima alone and 110/95 on the minima alone.
    EXPECT_FALSE(AuSeuilDomicile(134, 84));
    EXPECT_TRUE(AuSeuilDomicile(135, 84));
    EXPECT_TRUE(AuSeuilDomicile(134, 85));
    EXPECT_TRUE(AuSeuilDomicile(135, 85));
    EXPECT_TRUE(AuSeuilDomicile(110, 95));
    EXPECT_TRUE(AuSeuilDomicile(150, 70));
}

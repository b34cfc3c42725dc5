/*
 * Checks, for each of three guidelines, that the thresholds table returned by Seuils classes
 * readings correctly at every boundary. The same table also feeds the at-threshold and isolated
 * systolic tests. A class comes back as an index into the table's classes array and is compared
 * through its UTF-8 name. A second test checks the home thresholds, the note each table carries,
 * and that each table names its own guideline.
 */
#include "report/core/ClassesNorme.h"

#include <gtest/gtest.h>

// Every boundary of every guideline, both pressures, and the higher class winning.
TEST(ClassesNorme, EveryBoundaryOfEveryGuideline)
{
    using N = NormeTension;
    // Each row gives the guideline, the reading, the expected class name, whether AuSeuil holds,
    // and whether the reading counts as isolated systolic. In these rows the last flag is true
    // exactly where the maxima reaches the guideline's home threshold while the minima stays below
    // its own. Under ESC that gives 135/84 true and 135/85 false; under ACC/AHA it gives 130/79
    // true and 134/84 false.
    const struct {
        NormeTension norme;
        int maxi, mini;
        const char* classe;
        bool auSeuil;
        bool systoliqueIsolee;
    } cas[] = {
        // ESC 2024: < 120/70, 120-134 or 70-84, >= 135 or >= 85.
        {N::Esc2024, 119, 69, "Non élevée", false, false},
        {N::Esc2024, 120, 69, "Élevée", false, false},
        {N::Esc2024, 119, 70, "Élevée", false, false},
        {N::Esc2024, 134, 84, "Élevée", false, false},
        {N::Esc2024, 135, 84, "Hypertension", true, true},
        {N::Esc2024, 134, 85, "Hypertension", true, false},
        {N::Esc2024, 135, 85, "Hypertension", true, false},
        {N::Esc2024, 137, 86, "Hypertension", true, false}, // a home reading, not an office "Normale haute"
        {N::Esc2024, 100, 90, "Hypertension", true, false},
        {N::Esc2024, 170, 60, "Hypertension", true, true},
        // ESH 2023 at home: hypertension from 135/85 only.
        {N::Esh2023, 134, 84, "Normale", false, false},
        {N::Esh2023, 119, 69, "Normale", false, false},
        {N::Esh2023, 135, 84, "Hypertension", true, true},
        {N::Esh2023, 134, 85, "Hypertension", true, false},
        // ACC/AHA 2017 at home: < 120 and < 80, 120-129 and < 80, 130-134 or 80-84, >= 135 or >= 85;
        // hypertension (stage 1) from 130/80.
        {N::AccAha2017, 119, 79, "Normale", false, false},
        {N::AccAha2017, 120, 79, "Élevée", false, false},
        {N::AccAha2017, 129, 79, "Élevée", false, false},
        {N::AccAha2017, 119, 80, "Stade 1", true, false},
        {N::AccAha2017, 125, 80, "Stade 1", true, false},
        {N::AccAha2017, 130, 79, "Stade 1", true, true},
        {N::AccAha2017, 134, 84, "Stade 1", true, false},
        {N::AccAha2017, 135, 84, "Stade 2", true, false},
        {N::AccAha2017, 134, 85, "Stade 2", true, false},
        {N::AccAha2017, 145, 70, "Stade 2", true, true},
        {N::AccAha2017, 100, 95, "Stade 2", true, false},
    };
    for (const auto& c : cas) {
        const SeuilsNorme& s = Seuils(c.norme);
        // The index is used below to read the classes array. Asserting that it lies in [0,
        // nbClasses) first makes a bad index end the test instead of reading past the array.
        const int k = ClasserTension(s, c.maxi, c.mini);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, s.nbClasses());
        // The trace combines the guideline name with the reading, so each failure message points
        // to one row.
        const QString trace = NomNorme(c.norme) + QStringLiteral(" %1/%2").arg(c.maxi).arg(c.mini);
        EXPECT_EQ(QString::fromUtf8(s.classes[static_cast<size_t>(k)].nom), QString::fromUtf8(c.classe))
            << trace.toStdString();
        EXPECT_EQ(AuSeuil(s, c.maxi, c.mini), c.auSeuil) << trace.toStdString();
        EXPECT_EQ(HypertensionSystoliqueIsolee(s, c.maxi, c.mini), c.systoliqueIsolee) << trace.toStdString();
    }
}

TEST(ClassesNorme, HomeThresholdsAndWhatThePageSaysOfEachGuideline)
{
    // ESC and ESH share home thresholds of 135/85, while ACC/AHA starts at 130/80. This matches
    // its "Stade 1" rows above, where 119/80 and 130/79 are already at threshold.
    EXPECT_EQ(Seuils(NormeTension::Esc2024).seuilMaxima(), 135);
    EXPECT_EQ(Seuils(NormeTension::Esc2024).seuilMinima(), 85);
    EXPECT_EQ(Seuils(NormeTension::Esh2023).seuilMaxima(), 135);
    EXPECT_EQ(Seuils(NormeTension::Esh2023).seuilMinima(), 85);
    EXPECT_EQ(Seuils(NormeTension::AccAha2017).seuilMaxima(), 130);
    EXPECT_EQ(Seuils(NormeTension::AccAha2017).seuilMinima(), 80);
    // ESH's office grades are only quoted, labelled as such; ACC/AHA gives its correspondence table.
    EXPECT_TRUE(QString::fromUtf8(Seuils(NormeTension::Esh2023).note).startsWith(QStringLiteral("Seuils de cabinet")));
    EXPECT_TRUE(QString::fromUtf8(Seuils(NormeTension::AccAha2017).note)
                    .contains(QStringLiteral("135/85 et 145/90 à domicile")));
    // Each table records its own guideline, so Seuils returning the wrong table for a value is
    // caught here.
    for (NormeTension n : {NormeTension::Esc2024, NormeTension::Esh2023, NormeTension::AccAha2017})
        EXPECT_EQ(Seuils(n).norme, n);
}

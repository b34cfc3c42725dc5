/*
 * Holds the home classes of the three guidelines as constant tables and sorts readings and means
 * against them by scanning the classes from the top down. Seuils picks a table; every other
 * function takes that table as its argument, and the home threshold is read from the class at
 * index `hypertension`.
 */
#include "report/core/ClassesNorme.h"

#include <array>

namespace {
// ESC 2024, home readings: non-elevated < 120/70, elevated 120-134 or 70-84,
// hypertension >= 135 or >= 85.
const SeuilsNorme Esc2024{NormeTension::Esc2024,
                          {{"Non élevée", "< 120 et < 70", std::nullopt, std::nullopt},
                           {"Élevée", "120–134 ou 70–84", 120, 70},
                           {"Hypertension", "≥ 135 ou ≥ 85", 135, 85}},
                          2,
                          "Seuils des mesures à domicile de l'ESC 2024."};

// ESH 2023: at home, hypertension from 135/85; its grades are office thresholds
// and are only quoted as such.
const SeuilsNorme Esh2023{
    NormeTension::Esh2023,
    {{"Normale", "< 135 et < 85", std::nullopt, std::nullopt}, {"Hypertension", "≥ 135 ou ≥ 85", 135, 85}},
    1,
    "Seuils de cabinet de l'ESH 2023, non appliqués aux mesures à domicile : optimale < 120/80, normale "
    "120–129/80–84, normale haute 130–139/85–89, grade 1 140–159/90–99, grade 2 160–179/100–109, grade 3 "
    "≥ 180/110."};

// ACC/AHA 2017 with the home values of its correspondence table: office 120/80,
// 130/80, 140/90 and 160/100 are home 120/80, 130/80, 135/85 and 145/90.
const SeuilsNorme AccAha2017{NormeTension::AccAha2017,
                             {{"Normale", "< 120 et < 80", std::nullopt, std::nullopt},
                              {"Élevée", "120–129 et < 80", 120, std::nullopt},
                              {"Stade 1", "130–134 ou 80–84", 130, 80},
                              {"Stade 2", "≥ 135 ou ≥ 85", 135, 85}},
                             2,
                             "Valeurs à domicile de l'ACC/AHA 2017 : 120/80, 130/80, 140/90 et 160/100 au "
                             "cabinet correspondent à 120/80, 130/80, 135/85 et 145/90 à domicile."};

// A missing base never matches, so a class without a Minima base, such as ACC/AHA "Élevée", is
// reached by the Maxima alone.
bool Atteint(const ClasseDomicile& c, int maxima, int minima)
{
    return (c.baseMaxima && maxima >= *c.baseMaxima) || (c.baseMinima && minima >= *c.baseMinima);
}
} // namespace

// Any value other than Esh2023 or AccAha2017 falls through to the ESC 2024 table, so the function
// always returns a table.
const SeuilsNorme& Seuils(NormeTension norme)
{
    switch (norme) {
    case NormeTension::Esh2023:
        return Esh2023;
    case NormeTension::AccAha2017:
        return AccAha2017;
    case NormeTension::Esc2024:
        break;
    }
    return Esc2024;
}

// The first class reached, going down from the highest, is the answer; class 0 has no base and is
// only the default. ESC 2024, 125/88: Hypertension is reached by 88 >= 85, giving 2. ACC/AHA,
// 125/75: Stade 2 and Stade 1 are not reached, Élevée is by 125 >= 120, giving 1.
int ClasserTension(const SeuilsNorme& seuils, int maxima, int minima)
{
    for (int k = seuils.nbClasses() - 1; k > 0; --k)
        if (Atteint(seuils.classes[static_cast<size_t>(k)], maxima, minima))
            return k;
    return 0;
}

// Bases are scaled to tenths rather than rounding the mean, so 1349 (134,9) stays below 135 while
// 1350 reaches it.
int ClasserMoyenne(const SeuilsNorme& seuils, int maximaDixiemes, int minimaDixiemes)
{
    for (int k = seuils.nbClasses() - 1; k > 0; --k) {
        const ClasseDomicile& c = seuils.classes[static_cast<size_t>(k)];
        if ((c.baseMaxima && maximaDixiemes >= *c.baseMaxima * 10) ||
            (c.baseMinima && minimaDixiemes >= *c.baseMinima * 10))
            return k;
    }
    return 0;
}

// Uses only the bases of the hypertension class, which must have both a Maxima and a Minima base;
// each of the three tables has both.
bool AuSeuil(const SeuilsNorme& seuils, int maxima, int minima)
{
    return maxima >= seuils.seuilMaxima() || minima >= seuils.seuilMinima();
}

// ESC 2024, 150/80 is isolated systolic hypertension; 150/90 is not, since its Minima also reaches
// 85.
bool HypertensionSystoliqueIsolee(const SeuilsNorme& seuils, int maxima, int minima)
{
    return maxima >= seuils.seuilMaxima() && minima < seuils.seuilMinima();
}

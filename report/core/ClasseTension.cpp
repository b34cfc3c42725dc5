/*
 * Sorts a reading into one of the six classes by counting, for each pressure, how many class
 * floors it reaches and keeping the higher count; the name and the printed limits of a class are
 * then looked up at that same index.
 */
#include "report/core/ClasseTension.h"

#include <algorithm>
#include <array>

namespace {
// Lowest value of Normale, Normale haute, Grade 1, Grade 2 and Grade 3.
constexpr std::array<int, NbClassesOms - 1> BasesMaxima{120, 130, 140, 160, 180};
constexpr std::array<int, NbClassesOms - 1> BasesMinima{80, 85, 90, 100, 110};

// Counts the bases at or below `valeur`: upper_bound passes equal values, so a Maxima of 135
// reaches 120 and 130 and gives 2 (NormaleHaute), and exactly 140 gives 3 (Grade1).
int Rang(int valeur, const std::array<int, NbClassesOms - 1>& bases)
{
    return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), valeur) - bases.begin());
}
} // namespace

ClasseOms ClasserTension(int maxima, int minima)
{
    // For 142/78 the Maxima gives 3 and the Minima 0, so the result is Grade1.
    return static_cast<ClasseOms>(std::max(Rang(maxima, BasesMaxima), Rang(minima, BasesMinima)));
}

QString NomClasse(ClasseOms classe)
{
    static const char* const Noms[NbClassesOms] = {"Optimale", "Normale", "Normale haute",
                                                   "Grade 1",  "Grade 2", "Grade 3"};
    return QString::fromUtf8(Noms[static_cast<int>(classe)]);
}

QString LimitesClasse(ClasseOms classe)
{
    static const char* const Limites[NbClassesOms] = {"< 120 et < 80",    "120–129 ou 80–84",   "130–139 ou 85–89",
                                                      "140–159 ou 90–99", "160–179 ou 100–109", "≥ 180 ou ≥ 110"};
    return QString::fromUtf8(Limites[static_cast<int>(classe)]);
}

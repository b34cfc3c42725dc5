#pragma once

#include <QString>

// The WHO/ISH classes of office blood pressure, used to sort home readings:
// Optimale < 120 and < 80, Normale 120-129 or 80-84, Normale haute 130-139 or
// 85-89, Grade 1 140-159 or 90-99, Grade 2 160-179 or 100-109, Grade 3 >= 180 or
// >= 110. When the two pressures fall in different classes the higher one wins.
enum class ClasseOms { Optimale, Normale, NormaleHaute, Grade1, Grade2, Grade3 };
inline constexpr int NbClassesOms = 6;

ClasseOms ClasserTension(int maxima, int minima);
// "Normale haute", and its limits as printed: "130–139 ou 85–89".
QString NomClasse(ClasseOms classe);
QString LimitesClasse(ClasseOms classe);

// Home measurement: a reading, or a mean, at or above 135/85 mmHg counts as high
// when its Maxima is >= 135 OR its Minima is >= 85.
inline constexpr int SeuilMaximaDomicile = 135;
inline constexpr int SeuilMinimaDomicile = 85;
constexpr bool AuSeuilDomicile(int maxima, int minima)
{
    return maxima >= SeuilMaximaDomicile || minima >= SeuilMinimaDomicile;
}

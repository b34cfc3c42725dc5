/*
 * Rounds to the nearest int through nearbyint, mapping NaN to 0 and holding out-of-range results
 * at INT_MIN or INT_MAX.
 */
#include "platform/core/Arrondi.h"

#include <climits>
#include <cmath>

int Arrondir(double valeur)
{
    if (std::isnan(valeur))
        return 0;
    const double r = std::nearbyint(valeur);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

#pragma once

#include <QString>

// The family to ask for where the design says "Cambria": Cambria where it is
// installed, else Caladea, its metric twin, by its own name. A family the font
// database lacks is looked for again among all the system's fonts (fontconfig's
// substitutions and its sorted list of fallbacks) for each new size and weight:
// two milliseconds of the program's start for the same Caladea in the end.
QString FamilleCambria();

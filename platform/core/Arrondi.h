#pragma once

// Rounds to the nearest integer, a half going to the even neighbour, as every
// floating-point to integer conversion of the program does. NaN gives 0 and values
// beyond the int range are held at its ends.
int Arrondir(double valeur);

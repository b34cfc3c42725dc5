#pragma once

#include <QIcon>

// The small pictures of the buttons, drawn here rather than shipped, all in the
// same blue unless they say otherwise.

// The toolbars' pictures, 20 x 20. PremierGauche and DernierDroite are the
// horizontal pair: bar and left triangle, right triangle and bar. Plus is a green
// cross, the sign a caption may name for a validation.
enum class Icone { Premier, Haut, Bas, Dernier, Disquette, Valider, PremierGauche, DernierDroite, Plus };
QIcon DessinerIcone(Icone icone);

// The graph windows' navigation, 16 x 16, left to right: first, back 20, back 1,
// forward 1, forward 20, return to the opening window.
enum class Navigation { Premiere, Recul20, Recul1, Avance1, Avance20, Retour };
QIcon DessinerIcone(Navigation sens);

#pragma once

#include <QIcon>

// The small pictures of the toolbar buttons, drawn here rather than shipped.
// PremierGauche and DernierDroite are the horizontal pair: bar and left triangle,
// right triangle and bar.
enum class Icone { Premier, Haut, Bas, Dernier, Disquette, Valider, PremierGauche, DernierDroite };
QIcon DessinerIcone(Icone icone);

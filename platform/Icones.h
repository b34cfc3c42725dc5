#pragma once

#include <QIcon>

// The small pictures of the toolbar buttons, drawn here rather than shipped.
enum class Icone { Premier, Haut, Bas, Dernier, Disquette, Valider };
QIcon DessinerIcone(Icone icone);

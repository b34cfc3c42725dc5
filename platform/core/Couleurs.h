#pragma once

#include <QColor>

// The cream of the program: behind the main window's panels and grid, the clock's
// face, the graph windows and the pictures drawn in them.
inline constexpr QColor CouleurCreme(0xFF, 0xFB, 0xF0);

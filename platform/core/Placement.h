#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where a window the program opens goes, from rectangles in screen coordinates (no
// widgets here): wholly on `ecran` (the available part of the screen that shows the
// main window), never over `interdit` (what the patient works with: the entry panel
// and the menu bar); beside the main window `principale` (its frame) when it fits,
// else over `libre` (a part of the main window it may cover, its grid), else as little
// over the rest of the main window as can be; off the program's other windows
// (`autres`) when it can. `taille` is the window's frame size.
// Returns the frame's top left corner.
struct ZonesPlacement {
    QRect ecran;
    QRect principale;
    QRect interdit;
    QRect libre;
    std::vector<QRect> autres = {};
};
QPoint PlacerFenetre(const ZonesPlacement& zones, const QSize& taille);

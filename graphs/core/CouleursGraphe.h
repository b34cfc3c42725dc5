#pragma once

#include "platform/core/Couleurs.h"

#include <QColor>

// The colours of the graph windows, their pictures and their controls alike; their
// background is the program's cream.

inline const QColor CouleurArgent(0xC0, 0xC0, 0xC0);    // grid lines, curves drawn under smoothing
inline const QColor CouleurReference(0x00, 0x00, 0xFF); // grid lines of the reference values
inline const QColor CouleurTendance(0xFF, 0x00, 0xFF);  // trend lines and their colour key
inline const QColor CouleurSarcelle(0x00, 0x80, 0x80);  // cursor of the position bar, differences <= 0

inline const QColor CouleurChampLigne(0xFF, 0xF7, 0xDF); // first and last row, their dates
inline const QColor CouleurEval(0xFF, 0xCE, 0xFF);
inline const QColor CouleurZerosAucun(0xC4, 0xFF, 0xC4);
inline const QColor CouleurZerosPresents(0xFF, 0x88, 0x88);
inline const QColor CouleurBarrePosition(0xFF, 0xEF, 0xBF);
inline const QColor CouleurFaceBouton(0xF0, 0xF0, 0xF0); // panels without a colour of their own

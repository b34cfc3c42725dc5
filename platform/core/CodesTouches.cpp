/*
 * Turns a Qt key and its modifiers into the Windows virtual-key number the entry handlers compare
 * against; the event overload only unpacks the event.
 */
#include "platform/core/CodesTouches.h"

namespace CodesTouches {

int Code(const QKeyEvent& evenement) { return Code(evenement.key(), evenement.modifiers()); }

int Code(int cle, Qt::KeyboardModifiers modificateurs)
{
    const bool pave = modificateurs.testFlag(Qt::KeypadModifier);
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9)
        return pave ? Pave0 + (cle - Qt::Key_0) : cle;
    if (pave && (cle == Qt::Key_Period || cle == Qt::Key_Comma))
        return PaveDecimal;
    // Qt's letter keys carry the capital ASCII codes 65..90, so they pass through as they are.
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z)
        return cle;
    switch (cle) {
    case Qt::Key_Backspace:
        return Retour;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tabulation;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Entree;
    case Qt::Key_Up:
        return Haut;
    case Qt::Key_Down:
        return Bas;
    case Qt::Key_Delete:
        return Suppr;
    case Qt::Key_Space:
        // Space, the left and right arrows and Escape return their virtual-key numbers directly,
        // without a named constant.
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Escape:
        return 27;
    default:
        return Inconnu;
    }
}

} // namespace CodesTouches

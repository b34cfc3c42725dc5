#pragma once

class QWidget;

// The text shown after a window was copied.
inline constexpr const char* MessageCopieEcran = "La fenêtre courante a été copiée dans le presse-papier.";

// Puts a picture of the window's client area (below the menu bar for a main
// window) on the clipboard, replacing what it held.
void CopieEcran(QWidget* fenetre);

#pragma once

class QWidget;
class Dialogues;

// The text shown after a window was copied.
inline constexpr const char* MessageCopieEcran = "La fenêtre courante a été copiée dans le presse-papier.";
// The text shown when the copy could not be made.
inline constexpr const char* MessageCopieEcranEchec =
    "La fenêtre courante n'a pas pu être copiée dans le presse-papier.";

// Puts a picture of the window's client area (below the menu bar for a main
// window) on the clipboard, replacing what it held. Returns false when no
// picture could be taken or the clipboard did not take it.
bool CopieEcran(QWidget* fenetre);

// What the capture buttons do: copy the window, then say whether it worked.
void CopierEtInformer(QWidget* fenetre, Dialogues& dialogues);

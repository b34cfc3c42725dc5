#pragma once

#include <QKeyEvent>

// The key codes the entry handlers were designed around (Windows virtual-key codes).
namespace CodesTouches {
constexpr int Retour = 8; // Backspace
constexpr int Tabulation = 9;
constexpr int Entree = 13; // Enter and the keypad's Enter
constexpr int Haut = 38;
constexpr int Bas = 40;
constexpr int Suppr = 46; // Delete
constexpr int Pave0 = 96; // keypad digits 0..9 are 96..105
constexpr int Pave9 = 105;
constexpr int PaveDecimal = 110;
constexpr int Inconnu = 0;

// Translates a Qt key event to its code: keypad digits only when they come from the
// keypad (main-keyboard digits give their ASCII code 48..57), letters their capital
// ASCII code, anything without a code 0.
int Code(const QKeyEvent& evenement);
int Code(int cleQt, Qt::KeyboardModifiers modificateurs);
} // namespace CodesTouches

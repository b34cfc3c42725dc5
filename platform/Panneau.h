#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

// Bevel of a panel: none, raised or lowered (a one-pixel frame).
enum class Biseau { Aucun, Releve, Enfonce };

// A panel: a coloured box with an optional centred caption, placed in pixels.
QLabel* CreerPanneau(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond,
                     Biseau biseau = Biseau::Aucun, const QString& texte = {});
// Gives an existing label the look of a panel (for panels with a class of their own).
void FaconnerPanneau(QLabel* panneau, const QString& nom, const QRect& place, const QColor& fond,
                     Biseau biseau = Biseau::Aucun, const QString& texte = {});
void ColorerFond(QWidget* controle, const QColor& couleur);
void ColorerTexte(QWidget* controle, const QColor& couleur);
QColor CouleurFond(const QWidget* controle);
// "Cambria" with a character height in pixels (Caladea, its metric twin, on Linux).
QFont Cambria(int pixels, bool gras = false);

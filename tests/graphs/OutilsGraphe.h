#pragma once

#include "platform/core/Couleurs.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>

// Pixel and control helpers shared by the graph window tests.
inline constexpr QRgb Noir = 0xFF000000;
inline constexpr QRgb Blanc = 0xFFFFFFFF;
inline const QRgb Creme = CouleurCreme.rgb();
inline constexpr QRgb Argent = 0xFFC0C0C0;
inline constexpr QRgb Bleu = 0xFF0000FF;
inline constexpr QRgb Fuchsia = 0xFFFF00FF;
inline constexpr QRgb Aqua = 0xFF00FFFF;
inline constexpr QRgb Orange = 0xFFFF8000;
inline constexpr QRgb Sarcelle = 0xFF008080;

// How many pixels of the colour lie in the zone.
int Compter(const QImage& image, const QRect& zone, QRgb couleur);
inline int Compter(const QImage& image, QRgb couleur) { return Compter(image, image.rect(), couleur); }
// The pixels x1..x2 of row y all have the colour.
bool RangeeDe(const QImage& image, int x1, int x2, int y, QRgb couleur);
// The pixels y1..y2 of column x all have the colour.
bool ColonneDe(const QImage& image, int x, int y1, int y2, QRgb couleur);

// Caption of a label or text of an edit box, as UTF-8, for readable failures.
std::string Texte(const QWidget* fenetre, const char* nom);
// Place of a control in the window's client area.
QRect Place(const QWidget* fenetre, const char* nom);
QRgb Fond(const QWidget* fenetre, const char* nom);

// Saves a picture of a window as Capturer does, under a name of its own: the
// README's pictures (graphe1, graphe3, fenetre-principale) are made by the test
// CapturesReadme only, so that running the graph tests with captures on never
// writes over them.
void CapturerEssai(QWidget* fenetre, const QString& nom);
inline constexpr const char* PrefixeCaptures = "essai-";

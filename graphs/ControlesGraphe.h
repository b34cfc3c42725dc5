#pragma once

#include "graphs/core/CouleursGraphe.h"
#include "platform/Icones.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The pieces both graph windows are built from.

// Read-only, centred edit box for a date and time.
QLineEdit* CreerChampDate(QWidget* parent, const QString& nom, const QRect& place);

// The six navigation buttons, left to right, with their pictures.
struct BoutonNavigation {
    const char* nom;
    const char* bulle; // nullptr: no hint
    Navigation sens;
};
// Places the buttons side by side in the panel PaT, each `taille` big.
std::array<QToolButton*, 6> CreerNavigation(QWidget* paT, const std::array<BoutonNavigation, 6>& boutons, QSize taille);

// The count of missing values in PaZ: red when some are missing, green "0" in blue otherwise.
void AfficherNbZeros(QLabel* paZ, int nbZeros);
// PaZ before the values are read: cream, "0".
void EffacerNbZeros(QLabel* paZ);

#pragma once

#include "graphs/core/CouleursGraphe.h"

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
class TableauMesures;

// The pieces both graph windows are built from.

// A label at its natural size with its top-left corner at `place`; transparent, so
// the graph beneath shows around its text.
QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place);
QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place, const QFont& police);
// Read-only, centred edit box for a date and time.
QLineEdit* CreerChampDate(QWidget* parent, const QString& nom, const QRect& place);
// A speed button: never takes the focus, shows the hand pointer.
QToolButton* CreerBouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                         const QString& bulle = {});

// The six navigation buttons, left to right: first, back 20, back 1, forward 1,
// forward 20, return to the opening window.
enum class Navigation { Premiere, Recul20, Recul1, Avance1, Avance20, Retour };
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
// The Date cell of a row, a blank and its Heure cell.
QString TexteDateHeure(const TableauMesures& tableau, int ligne);

#pragma once

class QWidget;

// Places `fenetre`, a top-level window about to be shown or shown again, by
// PlacerFenetre: wholly on the screen that shows `principale`, never over `entree`
// (a panel of `principale` the patient types in) nor the menu bar above it, beside
// `principale` when it fits, else over `libre` (a part of `principale` it may cover);
// off the program's other windows shown, when it can.
void PlacerPres(QWidget* fenetre, const QWidget* principale, const QWidget* entree, const QWidget* libre);

// Moves a shown top-level window back wholly onto its screen, when it grew past it.
void GarderSurEcran(QWidget* fenetre);

#pragma once

class QWidget;

// Brings a top-level window before the others: shown again when hidden or
// minimised, raised and given the keyboard (as far as the window manager lets it).
void AmenerAuPremierPlan(QWidget* fenetre);

#pragma once

class QWidget;

class QString;

// Brings a top-level window before the others: shown again when hidden or
// minimised, raised and given the keyboard (as far as the window manager lets it).
// `jeton`: the activation token the desktop gave with the user's action (a
// notification's button), which lets a window manager that prevents focus stealing
// bring the window forward: xdg-activation on Wayland, a startup-notification id
// on X11.
void AmenerAuPremierPlan(QWidget* fenetre, const QString& jeton);
void AmenerAuPremierPlan(QWidget* fenetre);

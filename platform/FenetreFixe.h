#pragma once

#include <QSize>
#include <QString>

class QWidget;

// A window with a single fixed border, a title bar with the system menu and the
// minimise and close buttons, and a client area of exactly the given size.
void RendreFenetreFixe(QWidget* fenetre, const QString& titre, QSize client);
// Places a window centred on the screen, or centred on another window.
void CentrerSurEcran(QWidget* fenetre);
void CentrerSur(QWidget* fenetre, const QWidget* reference);

/*
 * Gives a window a title, a fixed size and a chosen set of title-bar buttons. It also centres
 * windows, either on their screen's available area or on another window's frame.
 */
#include "platform/FenetreFixe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void RendreFenetreFixe(QWidget* fenetre, const QString& titre, QSize client)
{
    fenetre->setWindowTitle(titre);
    fenetre->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint);
    // Setting minimum and maximum alike leaves the user no way to resize the window.
    fenetre->setFixedSize(client);
}

void CentrerSurEcran(QWidget* fenetre)
{
    // A window not yet on a screen falls back to the primary one; with no screen at all, it stays
    // where it is.
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    QRect cadre = fenetre->frameGeometry();
    // The frame, title bar included, is centred rather than the client area.
    cadre.moveCenter(ecran->availableGeometry().center());
    fenetre->move(cadre.topLeft());
}

void CentrerSur(QWidget* fenetre, const QWidget* reference)
{
    if (!reference) {
        CentrerSurEcran(fenetre);
        return;
    }
    QRect cadre = fenetre->frameGeometry();
    cadre.moveCenter(reference->frameGeometry().center());
    fenetre->move(cadre.topLeft());
}

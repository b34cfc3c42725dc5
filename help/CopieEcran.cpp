/*
 * Copies a main window's central widget, or else the widget itself, to the clipboard as a grabbed
 * image.
 */
#include "help/CopieEcran.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>

void CopieEcran(QWidget* fenetre)
{
    QWidget* client = fenetre;
    if (auto* principale = qobject_cast<QMainWindow*>(fenetre); principale && principale->centralWidget())
        client = principale->centralWidget();
    QApplication::clipboard()->setImage(client->grab().toImage());
}

#include "platform/PlacementFenetres.h"

#include "platform/core/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
QRect Global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The window's frame size: its own once shown under a window manager, else its size
// with the frame the main window has.
QSize TailleCadre(const QWidget* fenetre, const QWidget* principale)
{
    const QSize taille = fenetre->testAttribute(Qt::WA_Resized)
                             ? fenetre->size()
                             : fenetre->sizeHint().expandedTo(fenetre->minimumSize()).boundedTo(fenetre->maximumSize());
    const QSize cadre = fenetre->isVisible() ? fenetre->frameGeometry().size() - fenetre->size()
                                             : principale->frameGeometry().size() - principale->size();
    return taille + cadre;
}
} // namespace

void PlacerPres(QWidget* fenetre, const QWidget* principale, const QWidget* entree, const QWidget* libre)
{
    const QScreen* ecran = principale->screen();
    if (!ecran)
        return;
    const QRect client = principale->geometry();
    // The entry and, above it, the menu bar up to the client area's top.
    QRect interdit = Global(entree);
    interdit.setTop(client.top());
    interdit.setLeft(std::min(interdit.left(), client.left()));
    ZonesPlacement zones{ecran->availableGeometry(), principale->frameGeometry(), interdit, Global(libre)};
    // The program's other windows on screen (the week, the guide).
    for (const QWidget* autre : QApplication::topLevelWidgets())
        if (autre != fenetre && autre != principale && autre->isVisible())
            zones.autres.push_back(autre->frameGeometry());
    fenetre->move(PlacerFenetre(zones, TailleCadre(fenetre, principale)));
    // Its own frame, once the window manager has put one around it, may differ from
    // the one supposed here (a window shown again was seen 1 pixel off the screen).
    QTimer::singleShot(400, fenetre, [fenetre] { GarderSurEcran(fenetre); });
}

void GarderSurEcran(QWidget* fenetre)
{
    const QScreen* ecran = fenetre->screen();
    if (!ecran || !fenetre->isVisible())
        return;
    const QRect zone = ecran->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    QPoint coin = cadre.topLeft();
    coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() + 1 - cadre.width())));
    coin.setY(std::max(zone.top(), std::min(coin.y(), zone.bottom() + 1 - cadre.height())));
    if (coin != cadre.topLeft())
        fenetre->move(coin);
}

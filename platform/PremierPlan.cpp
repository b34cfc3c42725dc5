#include "platform/PremierPlan.h"

#include <QWidget>

void AmenerAuPremierPlan(QWidget* fenetre)
{
    if (fenetre->isMinimized())
        fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

/*
 * Turns a label into a click target. A left press arms m_appuye, and the release emits clique only
 * when it was armed and the pointer is still inside.
 */
#include "platform/PanneauCliquable.h"

#include <QMouseEvent>

PanneauCliquable::PanneauCliquable(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond,
                                   Biseau biseau, const QString& texte)
    : QLabel(parent)
{
    FaconnerPanneau(this, nom, place, fond, biseau, texte);
    setFocusPolicy(Qt::NoFocus);
}

void PanneauCliquable::mousePressEvent(QMouseEvent* evenement)
{
    m_appuye = evenement->button() == Qt::LeftButton;
    evenement->accept();
}

void PanneauCliquable::mouseReleaseEvent(QMouseEvent* evenement)
{
    const bool clic =
        m_appuye && evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint());
    // Cleared on every release, so a later release without a press of its own cannot fire.
    m_appuye = false;
    evenement->accept();
    if (clic)
        Q_EMIT clique();
}

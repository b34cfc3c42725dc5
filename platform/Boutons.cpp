/*
 * Builds a named tool button at a fixed place from the optional look in ApparenceBouton; the flat
 * frame and the icon size are applied only when asked for.
 */
#include "platform/Boutons.h"

#include <QToolButton>

QToolButton* CreerBouton(QWidget* parent, const QString& nom, const QRect& place, const ApparenceBouton& apparence)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(nom);
    bouton->setText(apparence.texte);
    bouton->setToolTip(apparence.bulle);
    bouton->setGeometry(place);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setFocusPolicy(Qt::NoFocus);
    if (apparence.plat)
        bouton->setAutoRaise(true);
    if (apparence.tailleIcone.isValid())
        bouton->setIconSize(apparence.tailleIcone);
    return bouton;
}

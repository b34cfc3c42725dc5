#include "platform/Groupe.h"

#include "platform/Panneau.h"

#include <QGroupBox>

QGroupBox* CreerGroupe(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond,
                       const QString& titre, const QFont& police)
{
    auto* groupe = new QGroupBox(titre, parent);
    groupe->setObjectName(nom);
    groupe->setGeometry(place);
    groupe->setFont(police);
    ColorerFond(groupe, fond);
    return groupe;
}

QPoint OrigineClient(const QGroupBox* groupe)
{
    // The style keeps the caption and the frame out of the contents rectangle.
    return groupe->contentsRect().topLeft();
}

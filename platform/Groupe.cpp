#include "platform/Groupe.h"

#include "platform/Panneau.h"

#include <QFontMetrics>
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

QPoint OrigineClient(const QGroupBox* groupe) { return {2, QFontMetrics(groupe->font()).height()}; }

#include "platform/Icones.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

QIcon DessinerIcone(Icone icone)
{
    QPixmap image(20, 20);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QColor bleu(0x20, 0x40, 0xC0);
    p.setBrush(bleu);
    switch (icone) {
    case Icone::Premier:
        p.drawRect(3, 3, 14, 3);
        p.drawPolygon(QPolygon({QPoint(10, 7), QPoint(17, 17), QPoint(3, 17)}));
        break;
    case Icone::Haut:
        p.drawPolygon(QPolygon({QPoint(10, 3), QPoint(17, 12), QPoint(3, 12)}));
        p.drawRect(7, 12, 6, 6);
        break;
    case Icone::Bas:
        p.drawRect(7, 2, 6, 6);
        p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(17, 8), QPoint(10, 17)}));
        break;
    case Icone::Dernier:
        p.drawPolygon(QPolygon({QPoint(3, 3), QPoint(17, 3), QPoint(10, 13)}));
        p.drawRect(3, 14, 14, 3);
        break;
    case Icone::Disquette:
        p.setBrush(QColor(0x30, 0x30, 0x80));
        p.drawRect(2, 2, 16, 16);
        p.setBrush(QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(5, 3, 10, 6);
        p.setBrush(QColor(0x90, 0x90, 0xB0));
        p.drawRect(6, 12, 8, 6);
        break;
    case Icone::Valider:
        p.setPen(QPen(QColor(0x00, 0xA0, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({QPoint(3, 10), QPoint(8, 16), QPoint(17, 4)}));
        break;
    case Icone::PremierGauche:
        p.drawRect(3, 3, 3, 14);
        p.drawPolygon(QPolygon({QPoint(7, 10), QPoint(17, 3), QPoint(17, 17)}));
        break;
    case Icone::DernierDroite:
        p.drawPolygon(QPolygon({QPoint(3, 3), QPoint(13, 10), QPoint(3, 17)}));
        p.drawRect(14, 3, 3, 14);
        break;
    }
    return QIcon(image);
}

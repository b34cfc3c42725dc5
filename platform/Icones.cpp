#include "platform/Icones.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <array>

namespace {
// A square picture of `cote` pixels, transparent, that `dessin` paints on with no
// outline and a blue fill.
template <typename Dessin> QIcon Peindre(int cote, Dessin dessin)
{
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    dessin(p);
    return QIcon(image);
}

// A navigation picture: one or two triangles pointing back (left) or forward
// (right), their left edges at the given abscissas, and for the first and the
// last window a bar at `barre` (none when negative). Bars and triangles never
// overlap, so the order they are painted in changes nothing.
struct ImageNavigation {
    bool avant;
    int nombre;
    std::array<int, 2> x;
    int barre;
};
constexpr std::array<ImageNavigation, 6> ImagesNavigation{{
    {false, 2, {5, 10}, 2}, // Premiere
    {false, 2, {2, 8}, -1}, // Recul20
    {false, 1, {5, 0}, -1}, // Recul1
    {true, 1, {5, 0}, -1},  // Avance1
    {true, 2, {2, 8}, -1},  // Avance20
    {true, 2, {0, 5}, 12},  // Retour
}};

void PeindreIcone(QPainter& p, Icone icone)
{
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
    case Icone::Plus:
        p.setBrush(QColor(0x00, 0xA0, 0x00));
        p.drawRect(8, 2, 4, 16);
        p.drawRect(2, 8, 16, 4);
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
}

void PeindreNavigation(QPainter& p, Navigation sens)
{
    const ImageNavigation& dessin = ImagesNavigation[static_cast<size_t>(sens)];
    if (dessin.barre >= 0)
        p.drawRect(dessin.barre, 2, 2, 12);
    for (int k = 0; k < dessin.nombre; ++k) {
        const int x = dessin.x[static_cast<size_t>(k)];
        const int pointe = dessin.avant ? x + 6 : x;
        const int base = dessin.avant ? x : x + 6;
        p.drawPolygon(QPolygon({QPoint(pointe, 8), QPoint(base, 2), QPoint(base, 14)}));
    }
}
} // namespace

QIcon DessinerIcone(Icone icone)
{
    return Peindre(20, [icone](QPainter& p) { PeindreIcone(p, icone); });
}

QIcon DessinerIcone(Navigation sens)
{
    return Peindre(16, [sens](QPainter& p) { PeindreNavigation(p, sens); });
}

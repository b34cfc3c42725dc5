/*
 * Pixel counting and control lookups shared by the graph tests. Compter clips the zone to the
 * image before scanning it, and RangeeDe and ColonneDe build on Compter. The lookups find a child
 * by object name and return a marker, an empty rectangle or 0 when none is found, instead of
 * failing.
 */
#include "OutilsGraphe.h"

#include "support/Environnement.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

int Compter(const QImage& image, const QRect& zone, QRgb couleur)
{
    int n = 0;
    // Clipping keeps pixel() inside the image. A zone wholly outside it counts 0.
    const QRect dedans = zone & image.rect();
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            n += image.pixel(x, y) == couleur ? 1 : 0;
    return n;
}

bool RangeeDe(const QImage& image, int x1, int x2, int y, QRgb couleur)
{
    // Ends are inclusive: x1..x2 holds x2 − x1 + 1 pixels. A row that runs past the image is
    // false, because its clipped count falls short.
    return Compter(image, QRect(QPoint(x1, y), QPoint(x2, y)), couleur) == x2 - x1 + 1;
}

bool ColonneDe(const QImage& image, int x, int y1, int y2, QRgb couleur)
{
    return Compter(image, QRect(QPoint(x, y1), QPoint(x, y2)), couleur) == y2 - y1 + 1;
}

std::string Texte(const QWidget* fenetre, const char* nom)
{
    const QWidget* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
    // A marker string lets an EXPECT_EQ failure show that the control is absent instead of
    // dereferencing null.
    if (!w)
        return "<absent>";
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().toStdString();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    return "<sans texte>";
}

QRect Place(const QWidget* fenetre, const char* nom)
{
    const QWidget* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
    if (!w)
        return {};
    // mapTo gives the position relative to the window, not to the control's direct parent.
    return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
}

QRgb Fond(const QWidget* fenetre, const char* nom)
{
    const QWidget* w = fenetre->findChild<QWidget*>(QString::fromLatin1(nom));
    return w ? w->palette().color(w->backgroundRole()).rgb() : 0;
}

void CapturerEssai(QWidget* fenetre, const QString& nom)
{
    // The prefix keeps every test picture off the names of the README's pictures.
    Capturer(fenetre, QString::fromLatin1(PrefixeCaptures) + nom);
}

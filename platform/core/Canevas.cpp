/*
 * Draws into the QImage it is given, following GDI pixel rules. Rectangles and lines are painted
 * pixel by pixel through point and segment. Both clip to the image, and they write straight into
 * 32-bit scan lines when the format allows, otherwise they go through setPixel. Ellipses, fills
 * and text each open a short-lived QPainter on the same image. The pen, brush, text colour, font,
 * background flag and current position are the state kept between calls, and ligneVers reads and
 * then moves that position.
 */
#include "platform/core/Canevas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

Canevas::Canevas(QImage* image) : m_image(image), m_police(policeParDefaut()) {}

QFont Canevas::policeParDefaut()
{
    QFont police(QStringLiteral("Cambria"));
    // A pixel size keeps the text height the same whatever the screen's resolution, so text boxes
    // measured by tailleTexte stay the same.
    police.setPixelSize(13);
    police.setStyleStrategy(QFont::NoAntialias);
    return police;
}

bool Canevas::imageDirecte() const
{
    const QImage::Format f = m_image->format();
    // Both formats hold each pixel as one non-premultiplied QRgb, so a colour can be stored
    // straight into the scan line. Every other format goes through setPixel, which converts.
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

void Canevas::point(int x, int y, QRgb rgb)
{
    if (x < 0 || y < 0 || x >= m_image->width() || y >= m_image->height())
        return;
    if (imageDirecte())
        reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = rgb;
    else
        m_image->setPixel(x, y, rgb);
}

void Canevas::segment(int x1, int x2, int y, QRgb rgb)
{
    // Pixels x1..x2-1 of row y, clipped to the image.
    if (y < 0 || y >= m_image->height())
        return;
    // Example: x1 = -3, x2 = 5 on a 4-pixel-wide image becomes 0..4, and a span lying wholly
    // outside ends with x1 >= x2 and paints nothing.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_image->width());
    if (x1 >= x2)
        return;
    if (imageDirecte()) {
        QRgb* ligne = reinterpret_cast<QRgb*>(m_image->scanLine(y));
        std::fill(ligne + x1, ligne + x2, rgb);
        return;
    }
    for (int x = x1; x < x2; ++x)
        m_image->setPixel(x, y, rgb);
}

void Canevas::setPixel(int x, int y, const QColor& couleur) { point(x, y, couleur.rgb()); }

QColor Canevas::pixel(int x, int y) const { return QColor(m_image->pixel(x, y)); }

void Canevas::remplir(const QRect& zone, const QColor& couleur)
{
    QPainter p(m_image);
    p.fillRect(zone, couleur);
}

void Canevas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // A box less than one pixel wide or high paints nothing; for example, (5, 5, 5, 9) has zero
    // width.
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    const QRgb bord = m_crayon.rgb();
    const QRgb fond = m_pinceau.rgb();
    // Example: rectangle(0, 0, 3, 3) gives rows 0 and 2 as full pen-coloured segments. Row 1 gets
    // a pen pixel at 0, the brush at pixel 1 through segment(1, 2), and a pen pixel at 2.
    for (int y = y1; y < y2; ++y) {
        if (y == y1 || y == y2 - 1) {
            segment(x1, x2, y, bord);
            continue;
        }
        point(x1, y, bord);
        // In a 2-pixel-wide box segment(x1 + 1, x2 - 1) is empty, so the middle rows get only
        // their two edge pixels.
        segment(x1 + 1, x2 - 1, y, fond);
        point(x2 - 1, y, bord);
    }
}

void Canevas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter p(m_image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(m_crayon, 1));
    p.setBrush(m_pinceau);
    if (x2 - x1 < 3 || y2 - y1 < 3) {
        // Too small for an outline and an inside: GDI paints the box in the pen colour.
        p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), m_crayon);
        return;
    }
    // A 1-pixel QPainter pen covers one pixel beyond the rectangle's width and height, so the box
    // is shrunk by one to stop at x2 - 1 and y2 - 1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canevas::ligne(int x1, int y1, int x2, int y2)
{
    const QRgb rgb = m_crayon.rgb();
    if (x1 == x2 && y1 == y2)
        return;
    // Example: going left from x1 = 5 to x2 = 2 paints 3..5 through segment(3, 6), keeping the
    // start and dropping the end just as going right does.
    if (y1 == y2) {
        // From x1 towards x2, x2 left out.
        if (x2 > x1)
            segment(x1, x2, y1, rgb);
        else
            segment(x2 + 1, x1 + 1, y1, rgb);
        return;
    }
    if (x1 == x2) {
        // From y1 towards y2, y2 left out, clipped to the image.
        int haut = y2 > y1 ? y1 : y2 + 1;
        // Example: y1 = 7, y2 = 3 gives haut = 4 and bas = 8, so rows 4..7 are painted and row 3,
        // the end, is left out.
        int bas = y2 > y1 ? y2 : y1 + 1;
        if (x1 < 0 || x1 >= m_image->width())
            return;
        haut = std::max(haut, 0);
        bas = std::min(bas, m_image->height());
        if (!imageDirecte()) {
            for (int y = haut; y < bas; ++y)
                m_image->setPixel(x1, y, rgb);
            return;
        }
        // One detach, then down the column a row's length at a time.
        if (haut >= bas)
            return;
        // The byte offset of column x1 in the first row; scanLine on the non-const image detaches
        // it once here rather than once per row.
        uchar* octet = m_image->scanLine(haut) + x1 * static_cast<qsizetype>(sizeof(QRgb));
        // bytesPerLine includes any row padding, so stepping by it lands on the same column of the
        // next row.
        const qsizetype pas = m_image->bytesPerLine();
        for (int y = haut; y < bas; ++y, octet += pas)
            *reinterpret_cast<QRgb*>(octet) = rgb;
        return;
    }
    // Bresenham, always walked from the left end so that both directions give
    // the same pixels; B itself is left out.
    int ax = x1, ay = y1, bx = x2, by = y2;
    // Ordering the ends by x then y makes A-to-B and B-to-A walk the same path. Since x1 != x2
    // here, the first end is always the one further left.
    if (std::make_pair(bx, by) < std::make_pair(ax, ay)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const int dx = std::abs(bx - ax);
    // dy is kept negative so that one error term, dx + dy, weighs both axes.
    const int dy = -std::abs(by - ay);
    const int sy = ay < by ? 1 : -1;
    int erreur = dx + dy;
    int x = ax;
    int y = ay;
    for (;;) {
        // The skipped pixel is the caller's B, which after a swap is where the walk starts.
        // Example: ligne(4, 0, 0, 2) walks from (0, 2) to (4, 0) and leaves out (0, 2).
        if (x != x2 || y != y2)
            point(x, y, rgb);
        if (x == bx && y == by)
            break;
        const int e2 = 2 * erreur;
        // Each step moves x, y or both, so the loop always reaches (bx, by).
        if (e2 >= dy) {
            erreur += dy;
            x += 1;
        }
        if (e2 <= dx) {
            erreur += dx;
            y += sy;
        }
    }
}

void Canevas::ligneVers(int x, int y)
{
    ligne(m_position.x(), m_position.y(), x, y);
    m_position = QPoint(x, y);
}

QSize Canevas::tailleTexte(const QString& texte) const
{
    const QFontMetrics metriques(m_police);
    // The same box that texte fills: the advance width of the string by the font's line height.
    return QSize(metriques.horizontalAdvance(texte), metriques.height());
}

void Canevas::texte(int x, int y, const QString& texte)
{
    QPainter p(m_image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(m_police);
    const QFontMetrics metriques(m_police);
    const QRect boite(x, y, metriques.horizontalAdvance(texte), metriques.height());
    if (m_fondTexte)
        p.fillRect(boite, m_pinceau);
    p.setPen(m_couleurTexte);
    // drawText places the baseline, so adding the ascent puts the top of the text cell at y.
    p.drawText(x, y + metriques.ascent(), texte);
}

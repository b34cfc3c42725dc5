#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

// Drawing surface over a kept QImage that follows the Windows GDI rules the
// drawings of this program were designed with:
//  - rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, outline in the pen
//    colour, inside in the brush colour;
//  - ellipse(x1, y1, x2, y2) is inscribed in the same box;
//  - a line from A to B never paints B (a zero-length line paints nothing);
//  - texte(x, y, s) puts the text's top-left cell at (x, y) on the brush colour.
// Qt's own drawLine paints both ends and leaves Bresenham's path, so lines are
// drawn here pixel by pixel.
class Canevas {
public:
    explicit Canevas(QImage* image);

    QImage* image() const { return m_image; }
    int largeur() const { return m_image->width(); }
    int hauteur() const { return m_image->height(); }

    QColor crayon() const { return m_crayon; }
    void setCrayon(const QColor& couleur) { m_crayon = couleur; }
    QColor pinceau() const { return m_pinceau; }
    void setPinceau(const QColor& couleur) { m_pinceau = couleur; }
    QColor couleurTexte() const { return m_couleurTexte; }
    void setCouleurTexte(const QColor& couleur) { m_couleurTexte = couleur; }
    QFont police() const { return m_police; }
    void setPolice(const QFont& police) { m_police = police; }
    // When false, text is drawn without its background box (transparent brush).
    bool fondTexte() const { return m_fondTexte; }
    void setFondTexte(bool opaque) { m_fondTexte = opaque; }

    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void ligne(int x1, int y1, int x2, int y2);
    void deplacerVers(int x, int y) { m_position = QPoint(x, y); }
    // Line from the current position to (x, y), which becomes the current position.
    void ligneVers(int x, int y);
    void texte(int x, int y, const QString& texte);
    QSize tailleTexte(const QString& texte) const;
    void remplir(const QRect& zone, const QColor& couleur);

    void setPixel(int x, int y, const QColor& couleur);
    QColor pixel(int x, int y) const;

    // The font texts use when nobody sets one: 13-pixel Cambria (Caladea on Linux).
    static QFont policeParDefaut();

private:
    bool imageDirecte() const;
    void point(int x, int y, QRgb rgb);
    void segment(int x1, int x2, int y, QRgb rgb);

    QImage* m_image;
    QColor m_crayon{Qt::black};
    QColor m_pinceau{Qt::white};
    QColor m_couleurTexte{Qt::black};
    QFont m_police;
    bool m_fondTexte = true;
    QPoint m_position;
};

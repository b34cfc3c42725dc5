#include "graphs/ControlesGraphe.h"

#include "journal/core/TableauMesures.h"
#include "platform/Panneau.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QToolButton>

namespace {
// The picture of a navigation button: one or two triangles pointing back (left)
// or forward (right), their left edges at the given abscissas, and for the first
// and the last window a bar at `barre` (none when negative). Bars and triangles
// never overlap, so the order they are painted in changes nothing.
struct ImageBouton {
    bool avant;
    int nombre;
    std::array<int, 2> x;
    int barre;
};
constexpr std::array<ImageBouton, 6> ImagesBoutons{{
    {false, 2, {5, 10}, 2}, // Premiere
    {false, 2, {2, 8}, -1}, // Recul20
    {false, 1, {5, 0}, -1}, // Recul1
    {true, 1, {5, 0}, -1},  // Avance1
    {true, 2, {2, 8}, -1},  // Avance20
    {true, 2, {0, 5}, 12},  // Retour
}};

QIcon IconeNavigation(Navigation sens)
{
    const ImageBouton& dessin = ImagesBoutons[static_cast<size_t>(sens)];
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    if (dessin.barre >= 0)
        p.drawRect(dessin.barre, 2, 2, 12);
    for (int k = 0; k < dessin.nombre; ++k) {
        const int x = dessin.x[static_cast<size_t>(k)];
        const int pointe = dessin.avant ? x + 6 : x;
        const int base = dessin.avant ? x : x + 6;
        p.drawPolygon(QPolygon({QPoint(pointe, 8), QPoint(base, 2), QPoint(base, 14)}));
    }
    return QIcon(image);
}
} // namespace

QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(nom);
    etiquette->move(place);
    etiquette->adjustSize();
    return etiquette;
}

QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place, const QFont& police)
{
    QLabel* etiquette = CreerEtiquette(parent, nom, texte, place);
    etiquette->setFont(police);
    etiquette->adjustSize();
    return etiquette;
}

QLineEdit* CreerChampDate(QWidget* parent, const QString& nom, const QRect& place)
{
    auto* champ = new QLineEdit(parent);
    champ->setObjectName(nom);
    champ->setGeometry(place);
    champ->setReadOnly(true);
    champ->setAlignment(Qt::AlignCenter);
    ColorerFond(champ, CouleurChampLigne);
    return champ;
}

QToolButton* CreerBouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& place,
                         const QString& bulle)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(nom);
    bouton->setText(texte);
    bouton->setToolTip(bulle);
    bouton->setGeometry(place);
    bouton->setCursor(Qt::PointingHandCursor);
    bouton->setFocusPolicy(Qt::NoFocus);
    return bouton;
}

std::array<QToolButton*, 6> CreerNavigation(QWidget* paT, const std::array<BoutonNavigation, 6>& boutons, QSize taille)
{
    std::array<QToolButton*, 6> crees{};
    for (size_t k = 0; k < boutons.size(); ++k) {
        const BoutonNavigation& b = boutons[k];
        const QString bulle = b.bulle ? QString::fromUtf8(b.bulle) : QString();
        crees[k] = CreerBouton(paT, QString::fromLatin1(b.nom), QString(),
                               QRect(QPoint(1 + static_cast<int>(k) * taille.width(), 1), taille), bulle);
        crees[k]->setIcon(IconeNavigation(b.sens));
    }
    return crees;
}

void AfficherNbZeros(QLabel* paZ, int nbZeros)
{
    if (nbZeros > 0) {
        ColorerFond(paZ, CouleurZerosPresents);
        ColorerTexte(paZ, Qt::black);
        paZ->setText(QString::number(nbZeros));
    } else {
        ColorerFond(paZ, CouleurZerosAucun);
        ColorerTexte(paZ, QColor(0x00, 0x00, 0xFF));
        paZ->setText(QStringLiteral("0"));
    }
}

void EffacerNbZeros(QLabel* paZ)
{
    ColorerFond(paZ, CouleurCreme);
    paZ->setText(QStringLiteral("0"));
}

QString TexteDateHeure(const TableauMesures& tableau, int ligne)
{
    return tableau.cellule(TableauMesures::ColDate, ligne) + QLatin1Char(' ') +
           tableau.cellule(TableauMesures::ColHeure, ligne);
}

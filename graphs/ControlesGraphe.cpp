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
QIcon IconeNavigation(Navigation sens)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    const auto gauche = [&p](int x) { p.drawPolygon(QPolygon({QPoint(x, 8), QPoint(x + 6, 2), QPoint(x + 6, 14)})); };
    const auto droite = [&p](int x) { p.drawPolygon(QPolygon({QPoint(x + 6, 8), QPoint(x, 2), QPoint(x, 14)})); };
    switch (sens) {
    case Navigation::Premiere:
        p.drawRect(2, 2, 2, 12);
        gauche(5);
        gauche(10);
        break;
    case Navigation::Recul20:
        gauche(2);
        gauche(8);
        break;
    case Navigation::Recul1:
        gauche(5);
        break;
    case Navigation::Avance1:
        droite(5);
        break;
    case Navigation::Avance20:
        droite(2);
        droite(8);
        break;
    case Navigation::Retour:
        droite(0);
        droite(5);
        p.drawRect(12, 2, 2, 12);
        break;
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

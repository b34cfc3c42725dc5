/*
 * Builds pieces of the graph windows' heading: date fields, the six navigation buttons, and the
 * PaZ count of missing values. EffacerNbZeros resets PaZ before the series are read, and
 * AfficherNbZeros fills it once they are counted.
 */
#include "graphs/ControlesGraphe.h"

#include "platform/Boutons.h"
#include "platform/Icones.h"
#include "platform/Panneau.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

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

std::array<QToolButton*, 6> CreerNavigation(QWidget* paT, const std::array<BoutonNavigation, 6>& boutons, QSize taille)
{
    std::array<QToolButton*, 6> crees{};
    for (size_t k = 0; k < boutons.size(); ++k) {
        const BoutonNavigation& b = boutons[k];
        // A null hint becomes an empty string rather than a conversion of nullptr.
        const QString bulle = b.bulle ? QString::fromUtf8(b.bulle) : QString();
        crees[k] = CreerBouton(paT, QString::fromLatin1(b.nom),
                               QRect(QPoint(1 + static_cast<int>(k) * taille.width(), 1), taille), {.bulle = bulle});
        crees[k]->setIcon(DessinerIcone(b.sens));
    }
    return crees;
}

void AfficherNbZeros(QLabel* paZ, int nbZeros)
{
    // Zero and any negative count both show "0" on the no-zeros colour.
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

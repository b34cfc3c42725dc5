#include "platform/Etiquettes.h"

#include <QLabel>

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

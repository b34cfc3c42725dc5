/*
 * Creates named labels placed at a point and sized to their text. Both overloads go through one
 * helper, which takes the font as an optional pointer.
 */
#include "platform/Etiquettes.h"

#include <QLabel>

namespace {
QLabel* Etiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place, const QFont* police)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(nom);
    etiquette->move(place);
    // Sized once, in its own font.
    if (police)
        etiquette->setFont(*police);
    // Called after the font is set, so the size fits the text as drawn in that font.
    etiquette->adjustSize();
    return etiquette;
}
} // namespace

QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place)
{
    return Etiquette(parent, nom, texte, place, nullptr);
}

QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place, const QFont& police)
{
    return Etiquette(parent, nom, texte, place, &police);
}

#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QToolButton;
class QWidget;

// How a speed button looks beyond its place; every field may be left out:
// CreerBouton(parent, nom, place, {.texte = ..., .plat = true}).
struct ApparenceBouton {
    // Every field has an initializer: leaving one out draws no compiler warning.
    QString texte = {};
    QString bulle = {};     // the hint under the pointer; empty: none
    bool plat = false;      // its frame shows only under the pointer
    QSize tailleIcone = {}; // empty: the style's
};

// A speed button: never takes the focus, shows the hand pointer.
QToolButton* CreerBouton(QWidget* parent, const QString& nom, const QRect& place,
                         const ApparenceBouton& apparence = {});

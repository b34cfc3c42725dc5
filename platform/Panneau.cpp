/*
 * Builds and styles labels as panels. CreerPanneau makes a label and hands it to FaconnerPanneau,
 * which sets its text, name, geometry, centred alignment, bevel and background. The colour helpers
 * edit a copy of the widget's palette and set it back.
 */
#include "platform/Panneau.h"

#include <QPalette>

QLabel* CreerPanneau(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond, Biseau biseau,
                     const QString& texte)
{
    auto* panneau = new QLabel(parent);
    FaconnerPanneau(panneau, nom, place, fond, biseau, texte);
    return panneau;
}

void FaconnerPanneau(QLabel* panneau, const QString& nom, const QRect& place, const QColor& fond, Biseau biseau,
                     const QString& texte)
{
    panneau->setText(texte);
    panneau->setObjectName(nom);
    panneau->setGeometry(place);
    panneau->setAlignment(Qt::AlignCenter);
    // Releve and Enfonce both draw a one-pixel panel frame and differ only in its shadow; Aucun
    // draws no frame, so the line width set below then shows nothing.
    switch (biseau) {
    case Biseau::Aucun:
        panneau->setFrameStyle(QFrame::NoFrame);
        break;
    case Biseau::Releve:
        panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Biseau::Enfonce:
        panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    panneau->setLineWidth(1);
    ColorerFond(panneau, fond);
}

void ColorerFond(QWidget* controle, const QColor& couleur)
{
    QPalette palette = controle->palette();
    // Window, Base and Button all take the colour, so labels, edit fields and buttons show the
    // same background.
    palette.setColor(QPalette::Window, couleur);
    palette.setColor(QPalette::Base, couleur);
    palette.setColor(QPalette::Button, couleur);
    controle->setPalette(palette);
    // Without auto-fill the Window colour is not painted behind the widget, and the parent's
    // background would show through.
    controle->setAutoFillBackground(true);
}

void ColorerTexte(QWidget* controle, const QColor& couleur)
{
    QPalette palette = controle->palette();
    palette.setColor(QPalette::WindowText, couleur);
    palette.setColor(QPalette::Text, couleur);
    palette.setColor(QPalette::ButtonText, couleur);
    controle->setPalette(palette);
}

QColor CouleurFond(const QWidget* controle) { return controle->palette().color(QPalette::Window); }

QFont Cambria(int pixels, bool gras)
{
    QFont police(QStringLiteral("Cambria"));
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

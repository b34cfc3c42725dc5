#pragma once

#include <QPoint>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// A label at its natural size with its top-left corner at `place`; transparent, so
// what lies beneath shows around its text.
QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place);
// The same in the given font, sized for it.
QLabel* CreerEtiquette(QWidget* parent, const QString& nom, const QString& texte, QPoint place, const QFont& police);

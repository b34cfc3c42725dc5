#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

// A group box with its caption, coloured and placed in pixels.
QGroupBox* CreerGroupe(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond,
                       const QString& titre, const QFont& police);
// Where the group's client area begins, below its caption: the designs place the
// group's controls relative to this point.
QPoint OrigineClient(const QGroupBox* groupe);

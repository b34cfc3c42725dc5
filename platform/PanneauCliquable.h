#pragma once

#include "platform/Panneau.h"

#include <QLabel>

// A panel that reports a left click: pressed and released over it. It never takes
// the keyboard focus.
class PanneauCliquable : public QLabel {
    Q_OBJECT
public:
    PanneauCliquable(QWidget* parent, const QString& nom, const QRect& place, const QColor& fond,
                     Biseau biseau = Biseau::Aucun, const QString& texte = {});

Q_SIGNALS:
    void clique();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    bool m_appuye = false;
};

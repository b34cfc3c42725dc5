#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Closes whatever modal window is still open after `delai` milliseconds, so that a
// test driving a real modal loop fails instead of hanging.
class GardeModale {
public:
    explicit GardeModale(int delai = 5000)
    {
        m_minuterie.setSingleShot(true);
        QObject::connect(&m_minuterie, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_minuterie.start(delai);
    }

private:
    QTimer m_minuterie;
};

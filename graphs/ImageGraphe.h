#pragma once

#include <QImage>
#include <QWidget>

// Shows a kept picture of a graph at its own size and reports where the mouse
// moves over it (in the picture's coordinates).
class ImageGraphe : public QWidget {
    Q_OBJECT
public:
    ImageGraphe(const QImage& image, const QString& nom, QWidget* parent);
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void sourisDeplacee(int x, int y);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    const QImage& m_image;
};

/*
 * Paints only the rectangle asked for, copied from the same place in the kept picture, and passes
 * each mouse move on as sourisDeplacee. The picture is held by reference, so it must outlive the
 * widget.
 */
#include "graphs/ImageGraphe.h"

#include <QMouseEvent>
#include <QPainter>

ImageGraphe::ImageGraphe(const QImage& image, const QString& nom, QWidget* parent) : QWidget(parent), m_image(image)
{
    setObjectName(nom);
    setFixedSize(image.size());
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageGraphe::paintEvent(QPaintEvent* evenement)
{
    QPainter p(this);
    p.drawImage(evenement->rect(), m_image, evenement->rect());
}

void ImageGraphe::mouseMoveEvent(QMouseEvent* evenement)
{
    const QPoint position = evenement->position().toPoint();
    Q_EMIT sourisDeplacee(position.x(), position.y());
    QWidget::mouseMoveEvent(evenement);
}

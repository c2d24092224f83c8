#include "game_window/field_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessalume {

TFieldBox::TFieldBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the canvas; Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFieldBox::SetFieldSize(QSize size) {
    canvas_ = QImage(size, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    setFixedSize(size);
    RequestFullPaint();
}

void TFieldBox::MarkDirty(const QRegion& region) {
    if (!region.isEmpty()) {
        update(region);
    }
}

void TFieldBox::RequestFullPaint() {
    fullPaintDue_ = true;
    update();
}

void TFieldBox::paintEvent(QPaintEvent* event) {
    QRect shown = event->rect();
    if (fullPaintDue_) {
        // Cleared first: the handler may run the event loop and come back here.
        fullPaintDue_ = false;
        if (paintHandler_) {
            paintHandler_();
        }
        if (shown != rect()) {
            update();
        }
    }
    QPainter painter(this);
    // A rectangle at a time: with one rectangle as the clip the painter copies whole rows, with
    // the region of a move it blends span by span.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), canvas_, part);
    }
    painter.setClipping(false);
}

void TFieldBox::mouseReleaseEvent(QMouseEvent* event) {
    if (mouseUpHandler_) {
        const QPoint at = event->position().toPoint();
        mouseUpHandler_(event->button(), at.x(), at.y());
    }
}

void TFieldBox::resizeEvent(QResizeEvent* event) {
    fullPaintDue_ = true;
    QWidget::resizeEvent(event);
}

void TFieldBox::showEvent(QShowEvent* event) {
    fullPaintDue_ = true;
    QWidget::showEvent(event);
}

} // namespace tessalume

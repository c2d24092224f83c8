/*
 * Shows a canvas image in a widget and lays overlay lines on top at paint time, so the canvas
 * itself never holds them. A paint event first runs the paint handler if a full paint is due, then
 * copies the exposed parts of the canvas, then fills the overlay's rectangles. Mouse events go to
 * whichever handlers are set, in widget coordinates.
 */
#include "game_window/field_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessalume {

namespace {

const QColor OverlayDark(0, 0, 0);
const QColor OverlayLight(255, 255, 255);

} // namespace

TFieldBox::TFieldBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the canvas; Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void TFieldBox::SetFieldSize(QSize size) {
    canvas_ = QImage(size, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    setFixedSize(size);
    // Needed even though resizeEvent sets the flag too: an unchanged size brings no resize event,
    // yet the canvas is now blank white.
    RequestFullPaint();
}

void TFieldBox::MarkDirty(const QRect& rect) {
    if (!rect.isEmpty()) {
        update(rect);
    }
}

void TFieldBox::RequestFullPaint() {
    fullPaintDue_ = true;
    update();
}

void TFieldBox::SetOverlay(FieldOverlay overlay) {
    if (overlay == overlay_) {
        return;
    }
    // Taken before the move replaces the old overlay: its area must be repainted from the canvas
    // to erase its lines.
    const QRegion changed = overlay_.Area() | overlay.Area();
    overlay_ = std::move(overlay);
    update(changed);
}

void TFieldBox::paintEvent(QPaintEvent* event) {
    if (fullPaintDue_) {
        // Cleared first: the handler may run the event loop and come back here.
        fullPaintDue_ = false;
        if (paintHandler_) {
            paintHandler_();
        }
        // The handler may have changed the canvas outside this event's area, which this paint
        // cannot show.
        if (event->rect() != rect()) {
            update();
        }
    }
    QPainter painter(this);
    // Part by part: the outline of a large group asks for thin strips around much of the field.
    for (const QRect& part : event->region()) {
        painter.drawImage(part, canvas_, part);
    }
    const QRect shown = event->rect();
    // Light comes second, so it wins where the two overlap.
    for (const auto& [rects, colour] :
         {std::pair{&overlay_.Dark, OverlayDark}, std::pair{&overlay_.Light, OverlayLight}}) {
        for (const QRect& rect : *rects) {
            if (rect.intersects(shown)) {
                painter.fillRect(rect, colour);
            }
        }
    }
}

void TFieldBox::mouseReleaseEvent(QMouseEvent* event) {
    if (mouseUpHandler_) {
        const QPoint at = event->position().toPoint();
        mouseUpHandler_(event->button(), at.x(), at.y());
    }
}

void TFieldBox::mouseMoveEvent(QMouseEvent* event) {
    if (pointerMoveHandler_) {
        const QPoint at = event->position().toPoint();
        pointerMoveHandler_(at.x(), at.y());
    }
}

void TFieldBox::leaveEvent(QEvent* event) {
    if (pointerLeaveHandler_) {
        pointerLeaveHandler_();
    }
    QWidget::leaveEvent(event);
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

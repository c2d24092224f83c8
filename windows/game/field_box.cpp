// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_box.h"

#include "windows/game/direct_paint.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessalume {

namespace {

constexpr QRgb OverlayDark = 0xFF000000;
constexpr QRgb OverlayLight = 0xFFFFFFFF;

} // namespace

TFieldBox::TFieldBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the canvas; Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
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

void TFieldBox::SetOverlay(FieldOverlay overlay) {
    if (overlay == overlay_) {
        return;
    }
    QRegion area = overlay.Area();
    const QRegion changed = overlayArea_ | area;
    overlay_ = std::move(overlay);
    overlayArea_ = std::move(area);
    update(changed);
}

void TFieldBox::paintEvent(QPaintEvent* event) {
    if (fullPaintDue_) {
        // Cleared first: the handler may run the event loop and come back here.
        fullPaintDue_ = false;
        if (paintHandler_) {
            paintHandler_();
        }
        if (event->rect() != rect()) {
            update();
        }
    }
    QPainter painter(this);
    // The overlay's pixels are drawn whole: outside the region they are what is shown already.
    const QRect shown = event->rect() & canvas_.rect();
    const std::pair<const std::vector<QRect>*, QRgb> layers[] = {{&overlay_.Dark, OverlayDark},
                                                                 {&overlay_.Light, OverlayLight}};
    if (std::optional<DirectPaint> direct = DirectPaint::Of(painter)) {
        direct->Copy(canvas_, event->region());
        for (const auto& [rects, colour] : layers) {
            for (const QRect& rect : *rects) {
                direct->Fill(rect & shown, colour);
            }
        }
        return;
    }
    // A rectangle at a time: with one rectangle as the clip the painter copies whole rows, with
    // the region of a move it blends span by span.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), canvas_, part);
    }
    painter.setClipping(false);
    for (const auto& [rects, colour] : layers) {
        for (const QRect& rect : *rects) {
            if (rect.intersects(shown)) {
                painter.fillRect(rect, QColor::fromRgb(colour));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_box.h"

#include "windows/game/device_pixels.h"
#include "windows/game/direct_paint.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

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

void TFieldBox::SetFieldSize(QSize size, qreal ratio) {
    // A new game on a field of the same size keeps the canvas: a fresh one of a large field costs
    // its pages again.
    if (canvas_.size() != size) {
        canvas_ = QImage(size, QImage::Format_RGB32);
    }
    canvas_.fill(Qt::white);
    ratio_ = ratio;
    setFixedSize(ToLayoutSize(size, ratio));
    RequestFullPaint();
}

QSize TFieldBox::sizeHint() const {
    return ToLayoutSize(canvas_.size(), ratio_);
}

void TFieldBox::MarkDirty(const QRegion& region) {
    if (!region.isEmpty()) {
        update(ToLayoutPixels(region, ratio_));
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
    update(ToLayoutPixels(changed, ratio_));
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
    // The canvas and the overlay are in device pixels; the event speaks of layout pixels. The
    // overlay's pixels are drawn whole: outside the region they are what is shown already.
    const QRect shown = ToDevicePixels(event->rect(), ratio_) & canvas_.rect();
    const std::pair<const std::vector<QRect>*, QRgb> layers[] = {{&overlay_.Dark, OverlayDark},
                                                                 {&overlay_.Light, OverlayLight}};
    if (std::optional<DirectPaint> direct = DirectPaint::Of(painter);
        direct && direct->Ratio() == ratio_) {
        direct->Copy(canvas_, ToDevicePixels(event->region(), ratio_));
        for (const auto& [rects, colour] : layers) {
            for (const QRect& rect : *rects) {
                direct->Fill(rect & shown, colour);
            }
        }
        return;
    }
    const auto layout = [this](const QRect& device) {
        return QRectF(QPointF(device.topLeft()) / ratio_, QSizeF(device.size()) / ratio_);
    };
    // A rectangle at a time: with one rectangle as the clip the painter copies whole rows, with
    // the region of a move it blends span by span.
    for (const QRect& part : event->region()) {
        const QRect device = ToDevicePixels(part, ratio_) & canvas_.rect();
        painter.setClipRect(part);
        painter.drawImage(layout(device), canvas_, device);
    }
    painter.setClipping(false);
    for (const auto& [rects, colour] : layers) {
        for (const QRect& rect : *rects) {
            if (rect.intersects(shown)) {
                painter.fillRect(layout(rect), QColor::fromRgb(colour));
            }
        }
    }
}

QPoint TFieldBox::CanvasPoint(const QMouseEvent& event) const {
    const QPointF at = event.position() * ratio_;
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

void TFieldBox::mouseReleaseEvent(QMouseEvent* event) {
    if (mouseUpHandler_) {
        const QPoint at = CanvasPoint(*event);
        mouseUpHandler_(event->button(), at.x(), at.y());
    }
}

void TFieldBox::mouseMoveEvent(QMouseEvent* event) {
    if (pointerMoveHandler_) {
        const QPoint at = CanvasPoint(*event);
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

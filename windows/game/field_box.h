// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/game/field_overlay.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace tessalume {

// The field's paint box. It keeps the field as a canvas image: drawing goes into the canvas and
// the widget shows it. The whole field is painted (through the paint handler) only when a full
// paint is due: the first show, a resize or RequestFullPaint. A mere MarkDirty shows the canvas
// as it is, so an animation frame drawn into it is never painted over.
class TFieldBox : public QWidget {
    Q_OBJECT

public:
    using PaintHandler = std::function<void()>;
    using MouseUpHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    using PointerHandler = std::function<void(int x, int y)>;

    explicit TFieldBox(QWidget* parent = nullptr);

    // Makes the canvas that size in device pixels, and the widget as large as it shows at ratio
    // device pixels per layout pixel; the next paint is a full one. Drawing, the overlay, dirty
    // regions and the points given to the handlers are in the canvas's pixels.
    void SetFieldSize(QSize size, qreal ratio = 1.0);
    qreal Ratio() const { return ratio_; }
    QImage& Canvas() { return canvas_; }
    const QImage& Canvas() const { return canvas_; }

    // Shows the given part of the canvas at the next paint cycle.
    void MarkDirty(const QRegion& region);
    // Has the whole field painted again through the paint handler.
    void RequestFullPaint();

    // Shows this overlay from the next paint on; only what the old or the new one covers is
    // painted again.
    void SetOverlay(FieldOverlay overlay);
    const FieldOverlay& Overlay() const { return overlay_; }

    void SetPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    void SetMouseUpHandler(MouseUpHandler handler) { mouseUpHandler_ = std::move(handler); }
    // The pointer moved over the field (with or without a button held), or left it.
    void SetPointerMoveHandler(PointerHandler handler) { pointerMoveHandler_ = std::move(handler); }
    void SetPointerLeaveHandler(std::function<void()> handler) {
        pointerLeaveHandler_ = std::move(handler);
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The canvas's pixel under the pointer of event.
    QPoint CanvasPoint(const QMouseEvent& event) const;

    QImage canvas_;
    qreal ratio_ = 1.0;
    bool fullPaintDue_ = true;
    PaintHandler paintHandler_;
    MouseUpHandler mouseUpHandler_;
    PointerHandler pointerMoveHandler_;
    std::function<void()> pointerLeaveHandler_;
    FieldOverlay overlay_;
    QRegion overlayArea_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace tessalume {

// A plain area that its owner paints and whose presses its owner handles.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter&)>;
    using MouseDownHandler = std::function<void(Qt::MouseButton button, int x, int y)>;

    explicit TPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}

    // Stores the handler without requesting a repaint, so it first draws at the next paint event.
    void SetPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    void SetMouseDownHandler(MouseDownHandler handler) { mouseDownHandler_ = std::move(handler); }

protected:
    // The painter lives only for this call, so the handler must not keep the reference.
    void paintEvent(QPaintEvent*) override {
        if (paintHandler_) {
            QPainter painter(this);
            paintHandler_(painter);
        }
    }
    // Positions are relative to this widget, their fractions dropped: 12.7 becomes 12. The base
    // handler isn't called, so a press isn't passed on to the parent, even without a handler.
    void mousePressEvent(QMouseEvent* event) override {
        if (mouseDownHandler_) {
            mouseDownHandler_(event->button(), int(event->position().x()),
                              int(event->position().y()));
        }
    }

private:
    PaintHandler paintHandler_;
    MouseDownHandler mouseDownHandler_;
};

} // namespace tessalume

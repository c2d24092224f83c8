// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tessalume {

namespace {

// Before the window manager has framed a window its frame is unknown; a title bar and a thin
// border of about this much is assumed meanwhile.
constexpr QMargins AssumedFrame(4, 30, 4, 4);

QScreen* ScreenOf(const QWidget& window) {
    if (QScreen* at = QGuiApplication::screenAt(window.geometry().center())) {
        return at;
    }
    if (const QWidget* parent = window.parentWidget()) {
        return parent->screen();
    }
    return QGuiApplication::primaryScreen();
}

QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle != nullptr && window.isVisible()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            return margins;
        }
    }
    return AssumedFrame;
}

} // namespace

void FitOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    if (screen == nullptr) {
        return;
    }
    const QRect free = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize room = free.marginsRemoved(frame).size();
    const bool resizable = window.minimumSize() != window.maximumSize();
    if (resizable && (window.width() > room.width() || window.height() > room.height())) {
        const QSize fitted = window.size().boundedTo(room).expandedTo(window.minimumSize());
        window.resize(fitted);
    }
    // The frame's top-left corner, kept inside the free area where the window's size allows.
    const QSize outer = window.size().grownBy(frame);
    const int left = std::clamp(window.x(), free.left(),
                                std::max(free.left(), free.right() + 1 - outer.width()));
    const int top = std::clamp(window.y(), free.top(),
                               std::max(free.top(), free.bottom() + 1 - outer.height()));
    window.move(left, top);
}

} // namespace tessalume

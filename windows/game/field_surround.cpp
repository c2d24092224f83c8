// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_surround.h"

#include "windows/game/device_pixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessalume {

TFieldSurround::TFieldSurround(QWidget* parent) : QWidget(parent) {
    // Qt no longer fills the background before a paint, so the widget shows only what paintEvent
    // copies from the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFieldSurround::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void TFieldSurround::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The picture is in device pixels.
    const qreal ratio = picture_.devicePixelRatio();
    for (const QRect& part : event->region()) {
        const QRect device = ToDevicePixels(part, ratio) & picture_.rect();
        // The target is the clipped device rectangle divided by the ratio, so pixels are copied
        // one to one: at ratio 1.5, device x 15 and width 30 become 10 and 20.
        painter.drawImage(QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio),
                          picture_, device);
    }
}

void TFieldSurround::mouseDoubleClickEvent(QMouseEvent* event) {
    // Calling an empty std::function would throw, so without a handler the double click does
    // nothing.
    if (event->button() == Qt::LeftButton && doubleClick_) {
        doubleClick_();
    }
}

} // namespace tessalume

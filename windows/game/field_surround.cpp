#include "windows/game/field_surround.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tessalume {

TFieldSurround::TFieldSurround(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFieldSurround::SetPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void TFieldSurround::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.drawImage(part.topLeft(), picture_, part);
    }
}

void TFieldSurround::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDoubleClick) {
        OnDoubleClick();
    }
}

} // namespace tessalume

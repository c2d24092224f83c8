// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/resource_lookup.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tessalume {

inline constexpr int CellWidth = 14;
inline constexpr int CellHeight = 28;

inline QRect CellRect(int cell) {
    return QRect(cell * CellWidth, 0, CellWidth, CellHeight);
}

// What a row of digit cells must look like: the pictures of its characters side by side, the
// dark cell for a blank. Magenta wherever a picture is missing.
inline QImage ExpectedCells(const QString& cells) {
    QImage image(int(cells.size()) * CellWidth, CellHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    for (int i = 0; i < cells.size(); ++i) {
        const QString name =
            cells[i] == u' ' ? QStringLiteral("DIGITLEER") : QStringLiteral("DIGIT") + cells[i];
        painter.drawImage(CellRect(i).topLeft(), ResourceImage(name));
    }
    return image;
}

inline QImage Grab(QWidget& widget, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    return widget.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <cmath>

namespace tessalume {

// The field is drawn for the screen's own pixels: its canvas holds ratio device pixels for each
// pixel of the widget's layout (ratio 1.25, 1.5 or 2 on screens of high density). These map
// between the two, each rectangle to the smallest one that covers it.
inline QRect ToDevicePixels(const QRect& rect, qreal ratio) {
    const int left = static_cast<int>(std::floor(rect.left() * ratio));
    const int top = static_cast<int>(std::floor(rect.top() * ratio));
    const int right = static_cast<int>(std::ceil((rect.right() + 1) * ratio));
    const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) * ratio));
    return {left, top, right - left, bottom - top};
}

inline QRect ToLayoutPixels(const QRect& rect, qreal ratio) {
    const int left = static_cast<int>(std::floor(rect.left() / ratio));
    const int top = static_cast<int>(std::floor(rect.top() / ratio));
    const int right = static_cast<int>(std::ceil((rect.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((rect.bottom() + 1) / ratio));
    return {left, top, right - left, bottom - top};
}

// The size in layout pixels that holds size device pixels.
inline QSize ToLayoutSize(QSize size, qreal ratio) {
    return {static_cast<int>(std::ceil(size.width() / ratio)),
            static_cast<int>(std::ceil(size.height() / ratio))};
}

inline QRegion ToDevicePixels(const QRegion& region, qreal ratio) {
    if (ratio == 1.0) {
        return region;
    }
    QRegion mapped;
    for (const QRect& rect : region) {
        mapped += ToDevicePixels(rect, ratio);
    }
    return mapped;
}

inline QRegion ToLayoutPixels(const QRegion& region, qreal ratio) {
    if (ratio == 1.0) {
        return region;
    }
    QRegion mapped;
    for (const QRect& rect : region) {
        mapped += ToLayoutPixels(rect, ratio);
    }
    return mapped;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/colour_key.h"

namespace tessalume {

QImage TransparentByKey(const QImage& picture, QRgb key) {
    if (picture.isNull()) {
        return {};
    }
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

QImage TransparentByBottomLeft(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    return TransparentByKey(argb, argb.pixel(0, argb.height() - 1));
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/colour_key.h"

namespace tessalume {

namespace {

// An RGB32 picture holds the values of its ARGB32 conversion already, but for an alpha byte that
// conversion sets to 255: it is copied and keyed in one pass instead of converted first.
bool KeyedAsItLies(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
}

} // namespace

QImage TransparentByKey(const QImage& picture, QRgb key) {
    if (picture.isNull()) {
        return {};
    }
    const bool opaque = picture.format() == QImage::Format_RGB32;
    QImage keyed =
        KeyedAsItLies(picture) ? picture.copy() : picture.convertToFormat(QImage::Format_ARGB32);
    keyed.reinterpretAsFormat(QImage::Format_ARGB32);
    const QRgb alpha = opaque ? 0xFF000000 : 0;
    // Lines of 32-bit pixels have no padding: the picture is one run of pixels.
    QRgb* pixel = reinterpret_cast<QRgb*>(keyed.bits());
    QRgb* const end = pixel + keyed.sizeInBytes() / qsizetype(sizeof(QRgb));
    for (; pixel != end; ++pixel) {
        const QRgb value = *pixel | alpha;
        *pixel = value == key ? 0 : value;
    }
    return keyed;
}

QImage TransparentByBottomLeft(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    if (KeyedAsItLies(picture)) {
        // pixel() gives what the conversion to ARGB32 would hold there.
        return TransparentByKey(picture, picture.pixel(0, picture.height() - 1));
    }
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    return TransparentByKey(argb, argb.pixel(0, argb.height() - 1));
}

} // namespace tessalume

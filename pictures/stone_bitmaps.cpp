// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/stone_bitmaps.h"

#include "pictures/colour_key.h"
#include "resources/resource_lookup.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace tessalume {

namespace {

constexpr QRgb Opaque = 0xFF000000;
// The scales the stone pictures are drawn at besides their own, smallest first.
constexpr int LargerDrawings[] = {2, 4};

} // namespace

QImage MakeStoneBitmap(const QImage& picture, int stoneWidth, int stoneHeight,
                       std::optional<QRgb> keyColour) {
    if (picture.isNull() || stoneWidth < 1 || stoneHeight < 1) {
        throw std::invalid_argument("no stone picture");
    }
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // The copy is opaque: only the key's colour counts, not the alpha it is given with.
    const QRgb key = keyColour.value_or(source.pixel(0, source.height() - 1)) | Opaque;
    const QImage keyed = TransparentByKey(source, key);
    const bool asStored = stoneWidth == PictureStoneWidth && stoneHeight == PictureStoneHeight;
    const int width = asStored ? source.width() : stoneWidth;
    const int height = asStored ? source.height() : stoneHeight;

    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        throw std::invalid_argument("stone picture too big");
    }
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((2LL * y + 1) * source.height() / (2LL * height));
        const auto* in = reinterpret_cast<const QRgb*>(keyed.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((2LL * x + 1) * source.width() / (2LL * width));
            out[x] = in[sx];
        }
    }
    return result;
}

QImage LoadStoneBitmap(const QString& name, int stoneWidth, int stoneHeight,
                       std::optional<QRgb> keyColour) {
    const QImage picture = ResourceImage(name);
    if (picture.isNull()) {
        throw std::runtime_error("missing picture " + name.toStdString());
    }
    // A larger stone is made from the smallest drawing made for stones at least as large, so
    // that its figure is drawn for its size and not blown up from a small one.
    QImage source = picture;
    int scale = 1;
    for (const int larger : LargerDrawings) {
        if (stoneWidth <= PictureStoneWidth * scale && stoneHeight <= PictureStoneHeight * scale) {
            break;
        }
        QImage drawing = ResourceImageAtScale(name, larger);
        if (drawing.isNull()) {
            break;
        }
        source = std::move(drawing);
        scale = larger;
    }
    return MakeStoneBitmap(source, stoneWidth, stoneHeight, keyColour);
}

void RotateBitmap(int angle, const QImage& src, QImage& dst) {
    if (angle != 90 && angle != 180 && angle != 270) {
        throw std::invalid_argument("pictures turn by 90, 180 or 270 degrees only");
    }
    // Whole bytes per pixel keep the copy exact for every format we load.
    const QImage source = src.depth() < 8 ? src.convertToFormat(QImage::Format_ARGB32) : src;
    const int w = source.width();
    const int h = source.height();
    const bool quarter = angle != 180;
    QImage result(quarter ? h : w, quarter ? w : h, source.format());
    result.setColorTable(source.colorTable());
    const int bytes = source.depth() / 8;
    for (int y = 0; y < h; ++y) {
        const uchar* in = source.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            int tx = 0;
            int ty = 0;
            if (angle == 90) {
                tx = y;
                ty = w - 1 - x;
            } else if (angle == 180) {
                tx = w - 1 - x;
                ty = h - 1 - y;
            } else {
                tx = h - 1 - y;
                ty = x;
            }
            std::memcpy(result.scanLine(ty) + tx * bytes, in + x * bytes, bytes);
        }
    }
    dst = std::move(result);
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/direct_paint.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tessalume {

namespace {

constexpr int ShortRow = 8;

bool IsPlain32Bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

std::optional<DirectPaint> DirectPaint::Of(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto& image = *static_cast<QImage*>(device);
    const QTransform transform = painter.deviceTransform();
    // A shared image would be copied by the first write, away from the painter. A screen of
    // several device pixels per layout pixel scales the painter by its ratio, no more.
    const qreal ratio = image.devicePixelRatio();
    if (!IsPlain32Bit(image.format()) || transform.type() > QTransform::TxScale ||
        transform.m11() != ratio || transform.m22() != ratio || !image.isDetached()) {
        return std::nullopt;
    }
    return DirectPaint(image, QPoint(qRound(transform.dx()), qRound(transform.dy())), ratio);
}

template <class Row>
void DirectPaint::ForEachRow(const QRegion& region, const QRect& within, Row row) {
    const QRegion shown =
        region.translated(offset_) & (within.translated(offset_) & target_->rect());
    // The rectangles of a band of a region share their rows: row by row through the band, the
    // rectangles of each row lie side by side in the image.
    for (auto band = shown.begin(); band != shown.end();) {
        auto next = band;
        while (next != shown.end() && next->top() == band->top()) {
            ++next;
        }
        for (int line = band->top(); line <= band->bottom(); ++line) {
            for (auto rect = band; rect != next; ++rect) {
                row(line, rect->left(), rect->width());
            }
        }
        band = next;
    }
}

void DirectPaint::Copy(const QImage& source, const QRegion& region) {
    const qsizetype sourceStride = source.bytesPerLine();
    const qsizetype targetStride = target_->bytesPerLine();
    const uchar* in = source.constBits();
    uchar* out = target_->bits();
    ForEachRow(region, source.rect(), [&](int line, int left, int width) {
        const auto* from = reinterpret_cast<const QRgb*>(in + (line - offset_.y()) * sourceStride) +
                           (left - offset_.x());
        auto* to = reinterpret_cast<QRgb*>(out + line * targetStride) + left;
        // Most rows of an outline are a few pixels wide: too short for a call to memcpy.
        if (width <= ShortRow) {
            for (int x = 0; x < width; ++x) {
                to[x] = from[x];
            }
        } else {
            std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
        }
    });
}

void DirectPaint::Fill(const QRect& rect, QRgb colour) {
    const QRect to = rect.translated(offset_) & target_->rect();
    const qsizetype stride = target_->bytesPerLine();
    uchar* out = target_->bits() + to.top() * stride + to.left() * sizeof(QRgb);
    for (int row = 0; row < to.height(); ++row, out += stride) {
        std::fill_n(reinterpret_cast<QRgb*>(out), to.width(), colour);
    }
}

} // namespace tessalume

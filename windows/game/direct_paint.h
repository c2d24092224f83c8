// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <optional>

class QPainter;

namespace tessalume {

// The image a widget's painter writes into, when that is a plain 32-bit image at the widget's
// own scale or at its device pixel ratio (the backing store of the raster platforms), for copying
// pixels straight into it.
//
// A painter clips span by span when the region to paint has many rectangles, as the outline of a
// large ragged group gives it; on the largest field that costs tens of milliseconds for what are
// some ten thousand rows of a few pixels. Copied here, row after row of the image, they cost what
// the pixels cost.
class DirectPaint {
public:
    // None when the painter writes anywhere else (a pixmap, an image scaled otherwise than by its
    // device pixel ratio, another format).
    static std::optional<DirectPaint> Of(QPainter& painter);

    // Device pixels of the target per layout pixel of the widget.
    qreal Ratio() const { return ratio_; }
    // The region of source, in device pixels from the widget's top-left corner, to the same
    // place.
    void Copy(const QImage& source, const QRegion& region);
    void Fill(const QRect& rect, QRgb colour);

private:
    DirectPaint(QImage& target, QPoint offset, qreal ratio)
        : target_(&target), offset_(offset), ratio_(ratio) {}
    // Calls row(line, left, width) for every row of every rectangle of region that lies on the
    // target and on within, in target coordinates and in the order of the target's memory.
    template <class Row> void ForEachRow(const QRegion& region, const QRect& within, Row row);

    QImage* target_;
    QPoint offset_; // of the widget's top-left corner in the target
    qreal ratio_;
};

} // namespace tessalume

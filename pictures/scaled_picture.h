// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <algorithm>
#include <utility>

namespace tessalume {

// A background picture with the size it has in its file. A large picture may be held reduced
// (decoded at 1/2, 1/4 or 1/8), which is enough wherever it is drawn smaller; its proportions,
// the fitting of the field and its place on the field still go by Size, so a reduced picture
// gives the same field as the whole one.
struct ScaledPicture {
    ScaledPicture() = default;
    // A picture held at its own size.
    ScaledPicture(QImage pixels) : Pixels(std::move(pixels)), Size(Pixels.size()) {}
    ScaledPicture(QImage pixels, QSize size) : Pixels(std::move(pixels)), Size(size) {}

    bool IsNull() const { return Pixels.isNull() || Size.isEmpty(); }

    QImage Pixels;
    QSize Size;
};

// The pixel whose colour fills what a picture of this size leaves free of the field: (1, 1), or
// the last pixel of a picture narrower or lower than that.
inline QPoint FillPointOf(QSize size) {
    return {std::min(1, size.width() - 1), std::min(1, size.height() - 1)};
}

} // namespace tessalume

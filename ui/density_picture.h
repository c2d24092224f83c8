// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>

namespace tessalume {

// A small picture kept as drawn for screens of one device pixel per pixel and, where there is
// one, as drawn at twice the size. On a screen of more device pixels it is shown from the larger
// drawing, brought to exactly the device's pixels, so that the painter copies it unscaled and it
// stays crisp; a 1x picture blown up would be soft.
class DensityPicture {
public:
    DensityPicture() = default;
    DensityPicture(QImage plain, QImage doubleSize);
    // The larger drawing made by makeDoubleSize only when a screen of more device pixels first
    // asks for it: on most screens it never is.
    DensityPicture(QImage plain, std::function<QImage()> makeDoubleSize);

    bool IsNull() const { return plain_.isNull(); }
    // In pixels of the layout, whatever the screen.
    QSize Size() const { return plain_.size(); }
    // The picture for ratio device pixels per pixel, its device pixel ratio set to match.
    const QPixmap& For(qreal ratio) const;

private:
    QImage plain_;
    mutable std::function<QImage()> makeDoubleSize_;
    mutable QImage doubleSize_;
    mutable qreal ratio_ = 0;
    mutable QPixmap pixmap_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/density_picture.h"

#include <cmath>

namespace tessalume {

// Keeps one pixmap for the ratio last asked for, taken from the plain image up to ratio 1 and
// above that from the larger drawing, scaled if need be.
DensityPicture::DensityPicture(QImage plain, QImage doubleSize)
    : plain_(std::move(plain)), doubleSize_(std::move(doubleSize)) {}

DensityPicture::DensityPicture(QImage plain, std::function<QImage()> makeDoubleSize)
    : plain_(std::move(plain)), makeDoubleSize_(std::move(makeDoubleSize)) {}

const QPixmap& DensityPicture::For(qreal ratio) const {
    if (ratio == ratio_ && (!pixmap_.isNull() || plain_.isNull())) {
        return pixmap_;
    }
    ratio_ = ratio;
    if (ratio > 1.0 && makeDoubleSize_) {
        doubleSize_ = makeDoubleSize_();
        // Cleared so that the maker runs at most once, even if it returned a null image and the
        // plain picture has to serve.
        makeDoubleSize_ = nullptr;
    }
    if (ratio <= 1.0 || doubleSize_.isNull()) {
        pixmap_ = QPixmap::fromImage(plain_);
        return pixmap_;
    }
    // A width of 21 at ratio 1.5 gives 31.5, rounded to 32.
    const QSize device(static_cast<int>(std::lround(plain_.width() * ratio)),
                       static_cast<int>(std::lround(plain_.height() * ratio)));
    pixmap_ = QPixmap::fromImage(
        device == doubleSize_.size()
            ? doubleSize_
            : doubleSize_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap_.setDevicePixelRatio(ratio);
    return pixmap_;
}

} // namespace tessalume

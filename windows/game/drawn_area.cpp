// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/drawn_area.h"

namespace tessalume {

void DrawnArea::Add(const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    const bool sameRows = rect.top() == strip_.top() && rect.bottom() == strip_.bottom();
    // With equal rows and no gap, the bounding rectangle holds no pixel that neither part had: a
    // strip ending at x 31 takes in a cell starting at 32, while one starting at 33 begins a new
    // strip.
    if (!strip_.isEmpty() && sameRows && rect.left() <= strip_.right() + 1 &&
        rect.right() + 1 >= strip_.left()) {
        strip_ |= rect;
        return;
    }
    if (!strip_.isEmpty()) {
        region_ += strip_;
    }
    strip_ = rect;
}

QRegion DrawnArea::Take() {
    QRegion drawn = region_;
    if (!strip_.isEmpty()) {
        drawn += strip_;
    }
    region_ = QRegion();
    strip_ = QRect();
    return drawn;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_scale.h"

#include <algorithm>
#include <cmath>

namespace tessalume {

QSize FittedStoneSize(QSize configured, int columns, int rows, bool ramp, QSize space) {
    const auto fits = [&](int width, int height) {
        const long long needH =
            static_cast<long long>(rows) * height + 1 + (ramp ? height + RampExtra : 0);
        const long long needW = static_cast<long long>(columns) * width + 1;
        return needH <= space.height() && needW <= space.width();
    };
    // The height bounds the search from above; the width may bound it more. The width is the
    // height's in the configured proportions, rounded, or cut where the rounded one is too wide.
    int height = std::max(1, (space.height() - 1 - (ramp ? RampExtra : 0)) /
                                 std::max(1, rows + (ramp ? 1 : 0)));
    for (;; --height) {
        const double exact = static_cast<double>(height) * configured.width() / configured.height();
        const int rounded = std::max(1, static_cast<int>(std::lround(exact)));
        const int cut = std::max(1, static_cast<int>(exact));
        if (height == 1 || fits(rounded, height)) {
            return {rounded, height};
        }
        if (fits(cut, height)) {
            return {cut, height};
        }
    }
}

} // namespace tessalume

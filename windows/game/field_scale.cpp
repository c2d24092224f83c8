#include "windows/game/field_scale.h"

#include <algorithm>
#include <cmath>

namespace tessalume {

namespace {

// The ramp is a stone high and has a pixel line above and below it.
constexpr int RampExtra = 2;

// One coordinate: the hit area of cell c covers 1 + c * drawn ... (c + 1) * drawn, and the
// configured field's hit test takes 1 + c * configured for the same cell.
int ToConfiguredAlong(int drawn, int cells, int drawnStone, int configuredStone) {
    const int fieldEnd = cells * drawnStone + 1;
    if (drawn < 0 || drawn >= fieldEnd) {
        return drawn < 0 ? -1 : cells * configuredStone + 1;
    }
    if (drawn == 0) {
        return 0;
    }
    const int cell = std::min((drawn - 1) / drawnStone, cells - 1);
    return 1 + cell * configuredStone;
}

} // namespace

QPoint FieldScale::ToConfigured(QPoint drawn, int columns, int rows) const {
    if (Identity()) {
        return drawn;
    }
    return {ToConfiguredAlong(drawn.x(), columns, Drawn.width(), Configured.width()),
            ToConfiguredAlong(drawn.y(), rows, Drawn.height(), Configured.height())};
}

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/field_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tessalume {

namespace {

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Halves go to the even neighbour, whatever the floating-point rounding mode is.
std::int64_t RoundHalfEven(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    auto n = static_cast<std::int64_t>(below);
    if (rest > 0.5 || (rest == 0.5 && n % 2 != 0))
        ++n;
    return n;
}

} // namespace

FieldCounts FitFieldToPicture(const GameSettings& settings, std::int32_t pictureWidth,
                              std::int32_t pictureHeight) {
    if (pictureWidth < 1 || pictureHeight < 1)
        throw std::runtime_error("picture without pixels");
    const std::int64_t stoneHeight = settings.StoneHeight;
    const std::int64_t stoneWidth = settings.StoneWidth;
    if (stoneHeight < 1 || stoneWidth < 1 || settings.Rows < 1 || settings.Columns < 1)
        throw std::runtime_error("field without stones");
    const std::int64_t area = (stoneHeight * settings.Rows) * (stoneWidth * settings.Columns);
    if (area > Int32Max)
        throw std::runtime_error("field too large");

    const double ratio = static_cast<double>(pictureHeight) / pictureWidth;
    // At most about 2^31 for the widest picture; below 1 for an extremely high one, where a
    // single column remains, as the division towards zero below gives for any width up to 1.
    const std::int64_t w = std::max<std::int64_t>(RoundHalfEven(std::sqrt(area / ratio)), 1);
    const std::int64_t columns = (w - 1) / stoneHeight + 1;
    const std::int64_t h = std::max<std::int64_t>(area / (columns * stoneHeight), 1);
    const std::int64_t rows = (h - 1) / stoneWidth + 1;
    if (columns > Int32Max)
        throw std::runtime_error("field too large");
    return {static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows)};
}

} // namespace tessalume

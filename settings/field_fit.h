// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"

#include <cstdint>

namespace tessalume {

struct FieldCounts {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    bool operator==(const FieldCounts&) const = default;
};

// The counts of a field of about the configured area in pixels that takes the picture's
// proportions. The fitted width is divided by the stone height and the height by the stone
// width; the statistics and best lists of fitted fields are kept under these counts. Throws
// std::runtime_error
// when the picture has no pixels, a count or stone size is below 1, or the configured area does
// not fit in 32 bits.
FieldCounts FitFieldToPicture(const GameSettings& settings, std::int32_t pictureWidth,
                              std::int32_t pictureHeight);

} // namespace tessalume

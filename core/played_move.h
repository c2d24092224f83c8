// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/stone.h"

#include <cstdint>

namespace tessalume {

// One entry of the way a game came from the board of its number to where it stands: a click
// that took stones, a stone thrown in from the ramp, or the score going back to 0 with the full
// restore of an auto-drop game whose first stones were thrown in before any move (those stay).
struct PlayedMove {
    enum class Kind : std::uint8_t { Click, Throw, ScoreReset };
    Kind What = Kind::Click;
    // The clicked cell, or the column (1 = leftmost) the stone was thrown into.
    std::int32_t Place = 0;
    StoneKind Stone = StoneKind::Normal;
    ColourValue Colour = 0;
    bool operator==(const PlayedMove&) const = default;
};

} // namespace tessalume

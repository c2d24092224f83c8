// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"

#include <cstdint>

namespace tessalume {

// A store edited by hand can hold values that no dialog allows. The ones the game cannot play
// with are corrected here, once, where the settings enter the game.

// The animation intervals and the drop interval, in milliseconds: a timer of 0 ms would spin,
// and one of days would hold a move (and the new game waiting for it) for days.
inline constexpr std::int32_t MinIntervalMs = 1;
inline constexpr std::int32_t MaxIntervalMs = 1000;

// ColourCount into 1 … StoneColourCount; a BackMode that names no mode becomes bmStandard;
// ActionFrequency and NewStoneEvery (each "one chance
// in N") at least 1; FolderPosition at least -1 (before the first picture); a colour with any of
// bits 24-31 set, which would pass for one of the game's own marks, and black and white become
// their default colours;
// the four animation intervals and the drop interval into MinIntervalMs … MaxIntervalMs.
void BringIntoLimits(GameSettings& settings);

} // namespace tessalume

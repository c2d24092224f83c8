// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"

#include <array>
#include <cstdint>

namespace tessalume {

// The stones of each code on a board, indexed by CellCode.
using ColourCounts = std::array<std::int32_t, cell_code::Count>;

ColourCounts CountColours(const SearchBoard& board);

// What the colours left could still bring if each were taken as one group: a quick, optimistic
// guess at a board's promise, used to rank moves before the costly play-outs judge them. Points
// grow faster than the group, so one group of a colour is worth at least its parts.
std::int64_t ColourPotential(const ColourCounts& counts);

} // namespace tessalume

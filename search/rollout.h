// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"
#include "search/search_control.h"

#include <cstdint>
#include <vector>

namespace tessalume {

// What one thread needs to play boards out without allocating.
struct RolloutScratch {
    BoardScratch Board;
    std::vector<SearchMove> Moves;
};

// Plays the board to its end by a fixed policy and returns the points of the moves made; the
// cells played are appended to line when one is given, and every board made is counted in
// positions. The policy keeps the colour that holds the most stones for the end, so that its
// stones gather into large groups: it plays the largest group of any other colour first, then
// the largest of that colour, and fires bombs and rockets only when no group is left. The seed
// decides between groups of one size. A control, when given, can stop it before the end.
std::int64_t PlayOut(SearchBoard& board, std::uint64_t seed, RolloutScratch& scratch,
                     std::vector<std::int32_t>* line, std::uint64_t& positions,
                     const SearchControl* control = nullptr);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/colour_potential.h"

#include "search/search_result.h"

namespace tessalume {

// Walks each column up to its height to count the stones of each code, then adds MovePoints for
// each colour with at least two stones; codes above MaxColour are counted but add nothing.
ColourCounts CountColours(const SearchBoard& board) {
    ColourCounts counts{};
    for (int c = 0; c < board.Columns(); ++c) {
        for (int r = 0; r < board.Height(c); ++r) {
            ++counts[board.At(c, r)];
        }
    }
    return counts;
}

std::int64_t ColourPotential(const ColourCounts& counts) {
    std::int64_t sum = 0;
    for (CellCode code = 1; code <= cell_code::MaxColour; ++code) {
        if (counts[code] >= 2) {
            sum += MovePoints(counts[code]);
        }
    }
    return sum;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessalume {

// A board written as rows of letters, top row first: A to O the colours in the order of the
// colour table, '.' an empty cell, X a bomb, R, V and W rockets to the right, down and to the
// left, S a rock. Empty lines and lines that begin with '#' are skipped; every row has the same
// number of cells, no stone stands above an empty cell, and there are at most MaxSearchRows rows.
struct BoardTextError {
    int Line = 0;   // counted from 1
    int Column = 0; // the character of the line, counted from 1
    std::string Message;
};

struct ParsedBoard {
    std::optional<SearchBoard> Board;
    BoardTextError Error;
};

ParsedBoard ParseBoardText(std::string_view text);
// The board as rows of letters, the way ParseBoardText reads them.
std::string BoardText(const SearchBoard& board);

// The largest board read, in cells.
inline constexpr long long MaxBoardTextCells = 1'000'000;

} // namespace tessalume

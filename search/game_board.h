// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "search/search_board.h"
#include "search/search_result.h"

namespace tessalume {

// The game's board as the search reads it: each colour of the board one code, in the order the
// cells first show it, and the special stones as theirs.
SearchBoard SearchBoardOfGame(const Board& board);
// The game's cell of a move of a line on that board (column and row counted from the bottom
// left).
int GameCellOf(const Board& board, const LineMove& move);

} // namespace tessalume

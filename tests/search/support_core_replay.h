// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"
#include "search/search_board.h"
#include "search/search_result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessalume {

// The game's own settings for the boards of these tests: special stones fire, nothing is shown
// or heard.
GameSettings ReplaySettings();

// The core's board of the same rows (letters as ParseBoardText reads them).
Board CoreBoard(const std::vector<std::string>& rows);
SearchBoard SearchBoardOf(const std::vector<std::string>& rows);

// The rows of a random board: colours A, B, C, ... and, one cell in specialEvery, a bomb, a
// rocket or a rock.
std::vector<std::string> RandomRows(int columns, int rows, int colours, int specialEvery,
                                    std::uint32_t seed);

// Plays the line through the core's game on the same board. Empty when every move takes the
// stones and points the line says, the game ends after the last one with the line's points and
// stones left; otherwise what differs.
std::string ReplayDifference(const std::vector<std::string>& rows, const SearchResult& result);

// The best value (LineValue) from the board, found by trying every click of the core's game on
// every board it reaches.
std::int64_t CoreOptimum(const std::vector<std::string>& rows, Aim aim);

} // namespace tessalume

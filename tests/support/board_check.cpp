// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_check.h"

namespace tessalume {

using namespace tessalume;

// Scans the columns from left to right, each from row 1 downwards, then compares the board with a
// recounted copy. The first mismatch ends the check, so a message about counts or counters means
// that the layout has already passed.
std::string BoardInconsistency(const Board& board) {
    bool emptyColumnSeen = false;
    for (int c = 1; c <= board.ColumnCount; ++c) {
        bool stoneSeen = false;
        for (int r = 1; r <= board.RowCount; ++r) {
            const bool present =
                board.Stones[static_cast<std::size_t>(board.IndexOfCell(r, c))].Present;
            // Rows grow downwards: a stone in row 2 over a gap in row 3 is reported as row 3.
            if (stoneSeen && !present) {
                return "hole below a stone at row " + std::to_string(r) + ", column " +
                       std::to_string(c);
            }
            stoneSeen = stoneSeen || present;
        }
        // Empty columns at the right end pass; only a filled one after them fails.
        if (stoneSeen && emptyColumnSeen) {
            return "column " + std::to_string(c) + " right of an empty column";
        }
        emptyColumnSeen = emptyColumnSeen || !stoneSeen;
    }
    // The recount overwrites what it compares, so it works on a copy.
    Board recount = board;
    recount.RecountBoard();
    if (recount.Stones != board.Stones) {
        return "neighbour counts differ from a recount";
    }
    if (recount.StonesLeft != board.StonesLeft || recount.GroupStones != board.GroupStones ||
        recount.ActionStones != board.ActionStones) {
        return "counters " + std::to_string(board.StonesLeft) + "/" +
               std::to_string(board.GroupStones) + "/" + std::to_string(board.ActionStones) +
               ", recount " + std::to_string(recount.StonesLeft) + "/" +
               std::to_string(recount.GroupStones) + "/" + std::to_string(recount.ActionStones);
    }
    return {};
}

} // namespace tessalume

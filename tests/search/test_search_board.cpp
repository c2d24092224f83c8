// SPDX-License-Identifier: GPL-3.0-or-later
// The search's board against the game's own clicks: along a random game on fields of several
// shapes, with and without special stones, the moves it lists are exactly what the game's clicks
// take, each named by the group's first cell (the clicked cell for a bomb or rocket) and with the
// stones the game takes.
#include "search/game_board.h"
#include "search/search_board.h"
#include "support_core_replay.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace tessalume {
namespace {

struct FieldShape {
    const char* Name;
    int Columns;
    int Rows;
    int Colours;
    int SpecialEvery;
    std::uint32_t Seed;
};

void PrintTo(const FieldShape& shape, std::ostream* os) {
    *os << shape.Name;
}

// Cell of the search's board (column * rows + row, row 0 at the bottom) to the stones taken.
using MoveMap = std::map<int, int>;

MoveMap SearchMoves(const SearchBoard& board, BoardScratch& scratch) {
    std::vector<SearchMove> moves;
    board.Moves(moves, scratch);
    MoveMap listed;
    for (const SearchMove& move : moves) {
        EXPECT_TRUE(listed.emplace(move.Cell, move.Stones).second) << "cell " << move.Cell;
    }
    return listed;
}

MoveMap GameMoves(const Game& game, const SearchBoard& board) {
    const Board& core = game.GetBoard();
    const auto searchCell = [&](int index) {
        const int column = index % core.ColumnCount;
        const int row = core.RowCount - 1 - index / core.ColumnCount;
        return column * core.RowCount + row;
    };
    MoveMap moves;
    for (int index = 0; index < core.TotalStones; ++index) {
        const std::vector<std::int32_t> taken = game.PreviewClick(index).Cells;
        if (taken.empty()) {
            continue;
        }
        int name = searchCell(index);
        if (!IsFiring(board.AtCell(name))) {
            for (const std::int32_t cell : taken) {
                name = std::min(name, searchCell(cell));
            }
        }
        moves[name] = static_cast<int>(taken.size());
    }
    return moves;
}

class SearchBoardMoves : public testing::TestWithParam<FieldShape> {};

TEST_P(SearchBoardMoves, AreTheGamesClicksAlongARandomGame) {
    const FieldShape& shape = GetParam();
    const std::vector<std::string> rows =
        RandomRows(shape.Columns, shape.Rows, shape.Colours, shape.SpecialEvery, shape.Seed);
    Game game(ReplaySettings(), CoreBoard(rows));
    SearchBoard board = SearchBoardOf(rows);
    BoardScratch scratch;
    std::mt19937 random(shape.Seed);
    for (int step = 1;; ++step) {
        SCOPED_TRACE("before move " + std::to_string(step));
        const MoveMap listed = SearchMoves(board, scratch);
        ASSERT_EQ(listed, GameMoves(game, board));
        if (listed.empty()) {
            break;
        }
        auto chosen = listed.begin();
        std::advance(chosen, static_cast<std::ptrdiff_t>(random() % listed.size()));
        const int cell = chosen->first;
        ASSERT_EQ(board.Play(cell, scratch), chosen->second);
        EXPECT_EQ(
            static_cast<int>(game.Click(GameCellOf(game.GetBoard(), {cell / shape.Rows + 1,
                                                                     cell % shape.Rows + 1, 0, 0}))
                                 .Taken.size()),
            chosen->second);
        EXPECT_EQ(board.StonesLeft(), game.GetBoard().StonesLeft);
    }
    EXPECT_FALSE(game.GameRunning());
}

INSTANTIATE_TEST_SUITE_P(Search, SearchBoardMoves,
                         testing::Values(FieldShape{"Field10x16", 10, 16, 5, 0, 3},
                                         FieldShape{"SpecialStones10x16", 10, 16, 5, 7, 5},
                                         FieldShape{"Narrow3x40", 3, 40, 3, 11, 2},
                                         FieldShape{"Wide40x3", 40, 3, 4, 9, 8},
                                         FieldShape{"Tallest2x64", 2, 64, 2, 13, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tessalume

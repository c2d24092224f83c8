// SPDX-License-Identifier: GPL-3.0-or-later
// The game's board handed to the search: the line found on it, played through the game's own
// clicks at the cells GameCellOf names, takes the stones and brings the points the line says.
#include "search/game_board.h"
#include "search/search.h"
#include "support_core_replay.h"

#include <gtest/gtest.h>

namespace tessalume {
namespace {

struct GameBoardCase {
    const char* Name;
    std::vector<std::string> Rows;
};

void PrintTo(const GameBoardCase& c, std::ostream* os) {
    *os << c.Name;
}

class GameBoards : public testing::TestWithParam<GameBoardCase> {};

TEST_P(GameBoards, TheLineFoundPlaysTheSameThroughTheGame) {
    const std::vector<std::string>& rows = GetParam().Rows;
    Game game(ReplaySettings(), CoreBoard(rows));
    const SearchBoard board = SearchBoardOfGame(game.GetBoard());
    EXPECT_EQ(board.StonesLeft(), game.GetBoard().StonesLeft);
    SearchLimits limits;
    limits.Seconds = 5;
    limits.Threads = 2;
    limits.MaxPositions = 20'000;
    Search search;
    const SearchResult result = search.Run(board, Aim::HighScore, limits);
    ASSERT_FALSE(result.Line.empty());
    for (const LineMove& move : result.Line) {
        const int cell = GameCellOf(game.GetBoard(), move);
        const ClickPreview preview = game.PreviewClick(cell);
        ASSERT_EQ(static_cast<int>(preview.Cells.size()), move.Stones)
            << "column " << move.Column << " row " << move.Row;
        EXPECT_EQ(preview.Points, move.Points);
        game.Click(cell);
    }
    EXPECT_EQ(game.GetBoard().Score, result.Points);
    EXPECT_EQ(game.GetBoard().StonesLeft, result.StonesLeft);
    EXPECT_FALSE(game.GameRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Search, GameBoards,
    testing::Values(
        // The colours first met are not A, B, C in that order: the codes are the search's own.
        GameBoardCase{"ColoursInAnyOrder", {"CCAB", "BCAB", "ABCC"}},
        GameBoardCase{"SpecialStones", {"AXBS", "BARA", "VBWB"}},
        GameBoardCase{"Random6x5", RandomRows(6, 5, 3, 7, 11)},
        GameBoardCase{"Random8x8", RandomRows(8, 8, 4, 9, 5)}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tessalume

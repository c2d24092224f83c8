// SPDX-License-Identifier: GPL-3.0-or-later
// What a click would take, asked before the click: the cells and points the preview names are
// those the click then takes, for every kind of cell, and asking changes nothing.
#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>

using namespace tessalume;

namespace {

struct PreviewCase {
    const char* Name;
    std::vector<std::string> Rows;
    int Row;
    int Column;
    std::vector<std::int32_t> Cells; // in the order the click takes them
    std::int32_t Points;
};

class ClickPreviewTest : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ClickPreviewTest, NamesWhatTheClickThenTakes) {
    const PreviewCase& c = GetParam();
    GameSettings settings;
    settings.Actions = true;
    settings.Animations = false;
    Game game(settings, MakeBoard(c.Rows));
    const Board& board = game.GetBoard();
    const int cell = board.IndexOfCell(c.Row, c.Column);
    const BoardState before = StateOf(board);

    const ClickPreview preview = game.PreviewClick(cell);
    EXPECT_EQ(preview.Cells, c.Cells);
    EXPECT_EQ(preview.Points, c.Points);
    EXPECT_EQ(StateOf(board), before) << "asking changed the board";

    const Move move = game.Click(cell);
    EXPECT_EQ(move.Taken, preview.Cells);
    EXPECT_EQ(move.Outcome == MoveOutcome::Taken ? move.Points : 0, preview.Points);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ClickPreviewTest,
    ::testing::Values(
        // Flood order from the clicked stone: up, left, right, down of each stone reached.
        PreviewCase{"GroupAroundACorner", {"AAB", "ABB", "AAC"}, 1, 1, {0, 1, 3, 6, 7}, 14},
        PreviewCase{"Pair", {"AAB", "BCA"}, 1, 2, {1, 0}, 2},
        PreviewCase{"LoneStone", {"ABA", "BAB"}, 1, 1, {}, 0},
        PreviewCase{"EmptyCell", {"...", "AAB"}, 1, 2, {}, 0},
        PreviewCase{"Rock", {"A#A", "AAA"}, 1, 2, {}, 0},
        PreviewCase{"RockInAGroupOfRocks", {"##A", "##A"}, 1, 1, {}, 0},
        PreviewCase{
            "BombInTheMiddle", {"ABC", "B*C", "ABC"}, 2, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 58},
        PreviewCase{"BombTakesARockAndLeavesEmptyCells",
                    {"A..", "#*.", "ABC"},
                    2,
                    2,
                    {0, 3, 4, 6, 7, 8},
                    22},
        PreviewCase{"BombAlone", {"...", "...", ".*."}, 3, 2, {7}, 2},
        PreviewCase{"BombInACorner", {"*A", "BC"}, 1, 1, {0, 1, 2, 3}, 8},
        PreviewCase{"RocketRight", {"AB>CD", "AAAAA"}, 1, 3, {2, 3, 4}, 4},
        PreviewCase{"RocketRightInTheLastColumn", {"AB>", "AAA"}, 1, 3, {2}, 2},
        PreviewCase{"RocketLeftOverARocket", {"A>B<C", "AAAAA"}, 1, 4, {0, 1, 2, 3}, 8},
        PreviewCase{"RocketDownTakesItsColumnBelow", {"Av.", "ABC", "ABC"}, 1, 2, {1, 4, 7}, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ClickPreview, NothingOnceTheCountDownHasEndedTheGame) {
    GameSettings settings;
    settings.AutoDrop = true;
    Game game(settings, MakeBoard({"AAB", "ABB"}));
    ASSERT_EQ(game.PreviewClick(0).Cells.size(), 3U);
    ASSERT_TRUE(game.EndByTime());
    const ClickPreview preview = game.PreviewClick(0);
    EXPECT_TRUE(preview.Cells.empty());
    EXPECT_EQ(preview.Points, 0);
}

// Every cell of random boards, with and without special stones, in a game already under way:
// the preview and the click must agree cell for cell, and on the points.
TEST(ClickPreview, AgreesWithTheClickOnEveryCellOfRandomBoards) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SeededRandom random(seed);
        GameSettings settings;
        settings.Actions = seed % 3 != 0;
        settings.ActionFrequency = 4;
        settings.ColourCount = static_cast<std::uint8_t>(2 + seed % 4);
        settings.Animations = seed % 2 == 0;
        Game base(settings, 9, 7, random);
        // A move or two first, so that the board has holes and shifted columns.
        for (int cell = 0; cell < base.GetBoard().TotalStones; ++cell) {
            if (!base.PreviewClick(cell).Cells.empty()) {
                base.Click(cell);
                break;
            }
        }
        for (int cell = 0; cell < base.GetBoard().TotalStones; ++cell) {
            Game game = base;
            const ClickPreview preview = game.PreviewClick(cell);
            const Move move = game.Click(cell);
            ASSERT_EQ(move.Taken, preview.Cells) << "seed " << seed << " cell " << cell;
            ASSERT_EQ(move.Outcome == MoveOutcome::Taken, !preview.Cells.empty())
                << "seed " << seed << " cell " << cell;
            ASSERT_EQ(move.Outcome == MoveOutcome::Taken ? move.Points : 0, preview.Points)
                << "seed " << seed << " cell " << cell;
        }
    }
}

} // namespace

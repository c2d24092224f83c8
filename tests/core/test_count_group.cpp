// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on a cell would take, as the hints window tells it, and that asking leaves the
// board as it was.
#include "support/board_check.h"
#include "support_boards.h"

#include <gtest/gtest.h>

using namespace tessalume;

namespace {

struct CountCase {
    const char* Name;
    std::vector<std::string> Rows;
    int Cell;
    int Expected;
};

class CountGroupTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountGroupTest, CountsWhatAClickTakesAndLeavesTheBoard) {
    const CountCase& c = GetParam();
    GameSettings settings;
    settings.Actions = true;
    Game game(settings, MakeBoard(c.Rows));
    const std::vector<Stone> before = game.GetBoard().Stones;
    EXPECT_EQ(game.CountGroup(c.Cell), c.Expected);
    EXPECT_EQ(game.GetBoard().Stones, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CountGroupTest,
    ::testing::Values(CountCase{"LoneStone", {"ABA", "BAB"}, 0, 1},
                      CountCase{"GroupOfFiveAroundACorner", {"AAB", "ABB", "AAC"}, 0, 5},
                      CountCase{"EmptyCell", {"...", "AAB"}, 1, 0},
                      CountCase{"Rock", {"A#A", "AAA"}, 1, 0},
                      // A bomb takes the stones of the nine cells around and under it.
                      CountCase{"Bomb", {"AB.", "B*C", "ABC"}, 4, 8},
                      CountCase{"RocketRight", {"AB>CD", "AAAAA"}, 2, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// A hand-edited board may hold a stone of colour 0 and a group as large as the board; neither
// may change the count or the board, nor run the stack out.
TEST(CountGroup, ColourZeroAndBoardWideGroups) {
    GameSettings settings;
    Board zero = MakeBoard({"AAB", "ABB"});
    for (int cell : {0, 1, 3}) {
        zero.Stones[static_cast<std::size_t>(cell)].Colour = 0;
    }
    const Game small(settings, zero);
    EXPECT_EQ(small.CountGroup(0), 3);
    EXPECT_EQ(small.CountGroup(2), 3);
    EXPECT_EQ(small.GetBoard().Stones, zero.Stones);

    const std::vector<std::string> wide(400, std::string(400, 'A'));
    const Game large(settings, MakeBoard(wide));
    EXPECT_EQ(large.CountGroup(400 * 200 + 7), 400 * 400);
}

} // namespace

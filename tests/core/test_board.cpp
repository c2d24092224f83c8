// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"
#include "core/support_boards.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Index counts from 0 along the rows, and -1 in Neighbours means that there is no cell on that
// side.
struct NeighbourCase {
    std::string Name;
    int Columns;
    int Rows;
    int Index;
    std::array<std::int32_t, 4> Neighbours; // above, left, right, below
};

class BoardNeighbours : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(BoardNeighbours, StopAtTheEdges) {
    const NeighbourCase& c = GetParam();
    Board board;
    board.MakeEmpty(c.Columns, c.Rows);
    EXPECT_EQ(board.Neighbours(c.Index), c.Neighbours);
}

// Cell 19 ends the second row: cell 20 exists, but in the next row, so the right side must be -1.
// In a single column, cell 1 has neighbours above and below and none at its sides.
INSTANTIATE_TEST_SUITE_P(
    Edges, BoardNeighbours,
    ::testing::Values(NeighbourCase{"TopLeftCorner", 10, 16, 0, {-1, -1, 1, 10}},
                      NeighbourCase{"RightColumn", 10, 16, 19, {9, 18, -1, 29}},
                      NeighbourCase{"BottomRight", 10, 16, 159, {149, 158, -1, -1}},
                      NeighbourCase{"BottomRowMiddle", 10, 16, 155, {145, 154, 156, -1}},
                      NeighbourCase{"Inside", 10, 16, 11, {1, 10, 12, 21}},
                      NeighbourCase{"SingleColumn", 1, 3, 1, {0, -1, -1, 2}},
                      NeighbourCase{"SingleCell", 1, 1, 0, {-1, -1, -1, -1}}),
    [](const auto& info) { return info.param.Name; });

TEST(BoardGeometry, CellsAreNumberedRowByRow) {
    Board board;
    board.MakeEmpty(10, 16);
    EXPECT_EQ(board.TotalStones, 160);
    // Indexes start at 0, the rows and columns of a CellPos at 1: 159 is 15 * 10 + 9, hence row
    // 16, column 10.
    EXPECT_EQ(board.CellOfIndex(10), (CellPos{2, 1}));
    EXPECT_EQ(board.CellOfIndex(159), (CellPos{16, 10}));
    EXPECT_EQ(board.IndexOfCell(16, 10), 159);
}

// Rows and columns come from a multiplication by the column count's inverse: every cell of the
// largest boards of each shape, up to the last below 2^20 cells and one past it, which divides.
TEST(BoardGeometry, EveryCellOfLargeBoardsLiesInItsRowAndColumn) {
    struct Shape {
        int Columns, Rows;
    };
    // 2^20 is 1048576. 1023 x 1025 has exactly one cell less, 7 x 149796 ends at 1048572, the last
    // multiple of 7 below it, and 1024 x 1024 reaches it.
    for (const Shape shape :
         {Shape{1000, 1000}, Shape{1048575, 1}, Shape{1, 1048575}, Shape{1023, 1025},
          Shape{7, 149796}, Shape{1024, 1024}, Shape{1048577, 2}}) {
        Board board;
        board.MakeEmpty(shape.Columns, shape.Rows);
        // Wrong cells are counted and reported once per shape; an expectation per cell could print
        // a million messages.
        int wrong = 0;
        for (int i = 0; i < board.TotalStones; ++i) {
            const CellPos cell = board.CellOfIndex(i);
            const std::array<std::int32_t, 4> around = board.Neighbours(i);
            // Plain remainder and division are the reference here, independent of how the board
            // works out its rows and columns.
            const int column = i % shape.Columns;
            if (cell != CellPos{i / shape.Columns + 1, column + 1} ||
                around[LeftOf] != (column > 0 ? i - 1 : -1) ||
                around[RightOf] != (column + 1 < shape.Columns ? i + 1 : -1)) {
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << shape.Columns << " x " << shape.Rows;
    }
}

// The analysis copies boards by the thousand: a cell is its kind, colour, presence and count.
TEST(BoardSize, ACellIsEightBytes) {
    EXPECT_EQ(sizeof(Stone), 8U);
}

TEST(BoardCounters, SpecialStonesAndRocks) {
    // Two bombs side by side are same-coloured neighbours, but no group; a rock is only a stone.
    const Board board = MakeBoard({"**#", "ABB"});
    EXPECT_GE(board.Stones[0].SameColourNeighbours, 1);
    EXPECT_GE(board.Stones[1].SameColourNeighbours, 1);
    // The rock and both bombs count as stones beside the three letters. GroupStones holds the pair
    // of B, and ActionStones the bombs but not the rock.
    EXPECT_EQ(board.StonesLeft, 6);
    EXPECT_EQ(board.GroupStones, 2);
    EXPECT_EQ(board.ActionStones, 2);
}

TEST(BoardMoveStone, CopiesPresenceAndIgnoresCellsOutside) {
    Board board = MakeBoard({"A.", "BC"});
    // The source comes first, then the target: cell 3 loses its C because cell 1 has no stone to
    // give.
    board.MoveStone(1, 3); // an empty cell empties its target
    EXPECT_EQ(BoardRows(board), (std::vector<std::string>{"A.", "B."}));
    // Cell 0 is empty afterwards, so the stone is not duplicated.
    board.MoveStone(0, 3);
    EXPECT_EQ(BoardRows(board), (std::vector<std::string>{"..", "BA"}));
    const std::vector<Stone> before = board.Stones;
    // Cells run from 0 to 3 here, so -1 as a source and 4 as a target are the nearest indexes
    // outside.
    board.MoveStone(-1, 0);
    board.MoveStone(0, 4);
    EXPECT_EQ(board.Stones, before);
}

// Draws is what the random source answers, Asked the bounds it must be asked for, in that order.
struct KindCase {
    std::string Name;
    bool Actions;
    int Frequency;
    std::vector<int> Draws;
    StoneKind Kind;
    std::vector<int> Asked;
};

class RandomKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(RandomKind, DrawsInOrder) {
    const KindCase& c = GetParam();
    GameSettings settings;
    settings.Actions = c.Actions;
    settings.ActionFrequency = c.Frequency;
    ScriptedRandom random(c.Draws);
    EXPECT_EQ(RandomStoneKind(settings, random), c.Kind);
    // One draw more or less would hand different numbers to the stones that follow, so the bounds
    // matter as much as the kind.
    EXPECT_EQ(random.Asked, c.Asked);
}

// A first draw of 0 makes the stone special. The second picks bomb, rocket or rock for 0, 1 or 2,
// and a rocket takes a third for right, down or left. With actions off nothing is drawn. A
// frequency of 0 asks with bound 1, whose one possible answer is 0, so the stone is special.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RandomKind,
    ::testing::Values(
        KindCase{"ActionsOff", false, 30, {0}, StoneKind::Normal, {}},
        KindCase{"NotChosen", true, 30, {7}, StoneKind::Normal, {30}},
        KindCase{"Bomb", true, 30, {0, 0}, StoneKind::Bomb, {30, 3}},
        KindCase{"RocketRight", true, 30, {0, 1, 0}, StoneKind::RocketRight, {30, 3, 3}},
        KindCase{"RocketDown", true, 30, {0, 1, 1}, StoneKind::RocketDown, {30, 3, 3}},
        KindCase{"RocketLeft", true, 30, {0, 1, 2}, StoneKind::RocketLeft, {30, 3, 3}},
        KindCase{"Rock", true, 30, {0, 2}, StoneKind::Rock, {30, 3}},
        KindCase{"FrequencyZeroActsAsOne", true, 0, {0, 2}, StoneKind::Rock, {1, 3}}),
    [](const auto& info) { return info.param.Name; });

TEST(BuildBoard, ColourIsDrawnBeforeKindAndSpecialsTakeTheActionColour) {
    GameSettings settings;
    settings.Actions = true;
    settings.ColourCount = 5;
    // Cell 0: colour 2, then chosen, a bomb. Cell 1: colour 4, not chosen.
    ScriptedRandom random({2, 0, 0, 4, 1});
    Board board;
    board.BuildBoard(settings, 2, 1, random);
    EXPECT_EQ(random.Asked, (std::vector<int>{5, 30, 3, 5, 30}));
    EXPECT_EQ(board.Stones[0].Kind, StoneKind::Bomb);
    // The drawn colour 2 gives way to ActionColour, but its draw is spent all the same, which
    // keeps the order of draws alike for both kinds of stone.
    EXPECT_EQ(board.Stones[0].Colour, ActionColour);
    EXPECT_EQ(board.Stones[1].Kind, StoneKind::Normal);
    EXPECT_EQ(board.Stones[1].Colour, settings.StoneColours[4]);
    EXPECT_EQ(board.StonesLeft, 2);
    EXPECT_EQ(board.ActionStones, 1);
}

TEST(BuildBoard, FrequencyOneMakesEveryStoneSpecial) {
    GameSettings settings;
    settings.Actions = true;
    // Bound 1 leaves 0 as the one possible draw, so the result does not depend on the clock.
    settings.ActionFrequency = 1;
    ClockRandom random;
    Board board;
    board.BuildBoard(settings, 10, 16, random);
    for (const Stone& stone : board.Stones) {
        EXPECT_NE(stone.Kind, StoneKind::Normal);
        EXPECT_EQ(stone.Colour, ActionColour);
    }
    // The 160 stones share one colour, yet special stones form no groups.
    EXPECT_EQ(board.GroupStones, 0);
}

TEST(BuildBoard, ColourCountOutsideThePaletteStaysInside) {
    for (int count : {0, 1, 15, 200}) {
        GameSettings settings;
        settings.ColourCount = static_cast<std::uint8_t>(count);
        // 14 is the last index of fifteen colours. A count of 0 is raised to 1, where 14 % 1 picks
        // colour 0; 200 is cut to 15, where 14 % 15 picks colour 14.
        ScriptedRandom random({14});
        Board board;
        board.BuildBoard(settings, 1, 1, random);
        const int expectedRange = count < 1 ? 1 : (count > 15 ? 15 : count);
        EXPECT_EQ(random.Asked, (std::vector<int>{expectedRange})) << count;
        EXPECT_EQ(board.Stones[0].Colour,
                  settings.StoneColours[static_cast<std::size_t>(14 % expectedRange)]);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"
#include "support/board_check.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<std::string>;

GameSettings AutoDrop(bool animations) {
    GameSettings settings;
    settings.AutoDrop = true;
    settings.Animations = animations;
    // Ticks of 44 belong to the flight of the thrown stone, ticks of 11 to the break that follows
    // its landing.
    settings.AniIntervalDelete = 11;
    settings.AniIntervalDrop = 44;
    return settings;
}

// Column counts from 1, as in a click, and End is the board once the columns have closed up.
struct DropCase {
    std::string Name;
    Rows Start;
    int Column;
    Rows End;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.Name;
}

// Each case runs with animations off and on, and both must end on the same board.
class Drops : public ::testing::TestWithParam<std::tuple<DropCase, bool>> {};

// A thrown stone lands on top of its column and moves left with it when empty columns close
// up; it scores the 4 points of an empty group, records nothing for undo and ends no game.
TEST_P(Drops, LandOnTopOfTheColumn) {
    const auto& [c, animations] = GetParam();
    TestGame t(c.Start, AutoDrop(animations));
    // No starting board below holds a Z, so the thrown stone can be told apart. ThrowIn is called
    // on the game itself, so the lines are made from the steps of the move.
    const Move move = t.G->ThrowIn(c.Column, StoneKind::Normal, ColourOfLetter('Z'));
    EXPECT_EQ(move.Outcome, MoveOutcome::Dropped);
    EXPECT_EQ(BoardRows(t.B()), c.End);
    EXPECT_EQ(BoardInconsistency(t.B()), "");
    EXPECT_EQ(t.B().Score, 4);
    EXPECT_EQ(t.B().LastMovePoints, 4);
    EXPECT_FALSE(t.G->CanUndo());
    EXPECT_TRUE(t.G->GameRunning());
    const Events lines = Transcript(move.Steps);
    EXPECT_EQ(lines.front(), "msg 61");
    EXPECT_EQ(lines.back(), "msg 0");
}

// In the last case columns 6 to 8 are empty: Z lands in column 8, and the two gaps on its left
// bring it to column 6.
const DropCase DropCases[] = {
    {"EmptyColumnGetsTheBottomRow", {"...", "A.B"}, 2, {"...", "AZB"}},
    {"OnTopOfAStack", {"...", "ACB", "ACB"}, 1, {"Z..", "ACB", "ACB"}},
    {"BeyondTheFilledColumnsMovesLeft", {"........", "AAAAA..."}, 8, {"........", "AAAAAZ.."}},
};

INSTANTIATE_TEST_SUITE_P(Table, Drops,
                         ::testing::Combine(::testing::ValuesIn(DropCases), ::testing::Bool()),
                         [](const auto& info) {
                             // GoogleTest needs unique names, and every case occurs twice.
                             return std::get<0>(info.param).Name +
                                    (std::get<1>(info.param) ? "_Animated" : "_Plain");
                         });

TEST(Drops, AFullColumnRefusesTheStone) {
    TestGame t({"AB", "AB"}, AutoDrop(true));
    const BoardState state = StateOf(t.B());
    const Move move = t.G->ThrowIn(2, StoneKind::Bomb, ActionColour);
    EXPECT_EQ(move.Outcome, MoveOutcome::ColumnFull);
    EXPECT_TRUE(move.Steps.empty());
    // A refused stone, even a bomb, scores nothing: the comparison covers the points as well as
    // the cells.
    EXPECT_EQ(StateOf(t.B()), state);
}

TEST(Drops, ThreeDropsScoreTwelve) {
    TestGame t({"...", "...", "A.B"}, AutoDrop(false));
    // The empty column has room for exactly three stones. They share a colour, but each throw
    // still scores its flat 4, so 3 * 4 = 12.
    for (int column : {2, 2, 2}) {
        t.G->ThrowIn(column, StoneKind::Normal, ColourOfLetter('C'));
    }
    EXPECT_EQ(t.B().Score, 12);
}

TEST(AnimateDrop, ShowsTheStoneThreeQuartersHalfAndAQuarterAbove) {
    Rows rows(16, "..");
    rows.back() = ".A";
    TestGame t(rows, AutoDrop(true));
    const Move move = t.G->ThrowIn(1, StoneKind::Normal, ColourOfLetter('B'));
    // The bottom row of two columns starts at 15 * 2 = 30.
    ASSERT_EQ(move.Cell, 30);
    const Events lines = Transcript(move.Steps);
    ASSERT_GT(lines.size(), 14u);
    // Sixteen rows are 64 quarters, so three quarters of the height is 48, then 32, 16 and 0. Each
    // frame is drawn, waited for and covered with ground again; the last drawing sets the stone
    // down. One message, four frames of three lines and that drawing make 14.
    EXPECT_EQ(Events(lines.begin(), lines.begin() + 14),
              (Events{"msg 61", "draw 30 dx=0 dy=-48", "tick 44", "ground 30 dy=-48 4x4",
                      "draw 30 dx=0 dy=-32", "tick 44", "ground 30 dy=-32 4x4",
                      "draw 30 dx=0 dy=-16", "tick 44", "ground 30 dy=-16 4x4", "draw 30 dx=0 dy=0",
                      "tick 44", "ground 30 dy=0 4x4", "draw 30 dx=0 dy=0"}));
    for (const Step& s : move.Steps) {
        // The drawings at dy=0 are skipped, as the last frame and the resting stone look alike
        // here.
        if (const auto* draw = std::get_if<step::DrawCell>(&s); draw && draw->Dy != 0) {
            EXPECT_TRUE(draw->Flags.StoneDropping && draw->Flags.AnimationBusy);
        }
    }
    // Marked already holds the thrown stone in the bottom row, index 15.
    EXPECT_EQ(BoardRows(move.Marked).at(15), "BA");
}

// The resolution of a thrown stone has nothing to break, yet its break still takes four ticks.
TEST(AnimateDrop, EmptyBreakStillWaitsFourTicks) {
    TestGame t({"..", "A."}, AutoDrop(true));
    const Move move = t.G->ThrowIn(2, StoneKind::Normal, ColourOfLetter('B'));
    const Events lines = Transcript(move.Steps);
    ASSERT_GT(lines.size(), 14u);
    // The first 14 lines are the flight, as in the test above. The four ticks of 11 have no ground
    // or break lines between them, and nothing falls or shifts afterwards.
    EXPECT_EQ(Events(lines.begin() + 14, lines.end()),
              (Events{"points 4", "sound SND_DROP", "tick 11", "tick 11", "tick 11", "tick 11",
                      "draw-all fallen", "draw-all final", "counts", "msg 0"}));
}

} // namespace

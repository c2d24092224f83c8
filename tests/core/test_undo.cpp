// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<std::string>;

// Without animations the event lists hold no ticks, so they can be compared in full.
GameSettings Plain() {
    GameSettings settings;
    settings.Animations = false;
    return settings;
}

GameSettings PlainAutoDrop() {
    GameSettings settings = Plain();
    settings.AutoDrop = true;
    return settings;
}

// D, E and F are lone stones at the foot of the columns; they keep a column from closing, so the
// three clicks find their pairs where they stand here.
const Rows ThreeMoveBoard{"ABC", "ABC", "DEF"};

void PlayThreeMoves(TestGame& t) {
    t.Click(1, 1);
    t.Click(2, 2);
    t.Click(2, 3);
    ASSERT_EQ(t.G->HistoryLength(), 3u);
}

TEST(Undo, SingleUndoTakesBackTheMoveAndItsPointsOnly) {
    TestGame t({"ABB", "CCA", "CDA"}, Plain());
    t.Click(1, 1); // lone: nothing recorded
    // Takes the C stones in cells 3, 4 and 6; A falls from 0 to 6 and B from 1 to 4, which leaves
    // cells 0, 1 and 3 empty.
    t.Click(2, 1);
    t.Click(1, 2); // empty now
    EXPECT_EQ(t.G->HistoryLength(), 1u);
    t.Events.clear();
    t.Undo();
    EXPECT_EQ(BoardRows(t.B()), (Rows{"ABB", "CCA", "CDA"}));
    EXPECT_EQ(t.B().Score, 0);
    EXPECT_EQ(t.B().LastMovePoints, 0);
    EXPECT_FALSE(t.G->CanUndo());
    // Drawn again: the cells that changed (0, 1, 3, 4, 6) and their neighbours with contour lines
    // beside them; cell 8 kept its stone and its neighbours.
    EXPECT_EQ(t.Events, (Events{"msg 57", "sound SND_UNDO", "counts", "msg 0", "draw 0 dx=0 dy=0",
                                "draw 1 dx=0 dy=0", "draw 2 dx=0 dy=0", "draw 3 dx=0 dy=0",
                                "draw 4 dx=0 dy=0", "draw 5 dx=0 dy=0", "draw 6 dx=0 dy=0",
                                "draw 7 dx=0 dy=0"}));
}

TEST(Undo, ShiftRestoresTheStartAndEmptiesTheRamp) {
    TestGame t(ThreeMoveBoard, PlainAutoDrop());
    const BoardState start = StateOf(t.B());
    PlayThreeMoves(t);
    t.Events.clear();
    // True asks for the full undo: all three moves go at once, and the ramp is cleared with them.
    t.Undo(true);
    EXPECT_EQ(StateOf(t.B()), start);
    EXPECT_EQ(t.G->HistoryLength(), 0u);
    EXPECT_FALSE(t.G->CanUndo());
    EXPECT_EQ(t.Matching({"msg 56", "clear-ramp", "sound"}),
              (Events{"msg 56", "clear-ramp", "sound SND_UNDO"}));
}

TEST(Undo, SingleUndoLeavesTheRamp) {
    TestGame t(ThreeMoveBoard, PlainAutoDrop());
    t.Click(1, 1);
    t.Events.clear();
    t.Undo();
    EXPECT_TRUE(t.Matching({"clear-ramp"}).empty());
}

// The stones thrown in since the last move are not recorded: undo gives back the board of before
// the move with the points it had then, those of the drops included.
TEST(Undo, AfterDropsGivesBackTheScoreOfBeforeTheMove) {
    TestGame t({"...", "AAB"}, PlainAutoDrop());
    t.G->ThrowIn(3, StoneKind::Normal, ColourOfLetter('C'));
    const BoardState beforeMove = StateOf(t.B());
    ASSERT_EQ(beforeMove.Score, 4);
    t.Click(2, 1);
    t.G->ThrowIn(3, StoneKind::Normal, ColourOfLetter('D'));
    // 4 for the first throw, 2 for the A pair, 4 for the second throw. Undo must end at 4: not at
    // 8, which would keep the later throw, and not at 0, which would lose the earlier one.
    ASSERT_EQ(t.B().Score, 4 + 2 + 4);
    t.Undo();
    EXPECT_EQ(StateOf(t.B()), beforeMove);
}

struct AfterEndCase {
    std::string Name;
    // True reopens the finished game and plays on; false stops once undo has been refused.
    bool Yes;
};

class UndoAfterEnd : public ::testing::TestWithParam<AfterEndCase> {};

// A finished game takes nothing back until it is re-opened; re-opened, it is recorded again
// when it ends again.
TEST_P(UndoAfterEnd, NeedsTheGameReopened) {
    TestGame t({"AB", "AB"}, PlainAutoDrop());
    t.Click(1, 1);
    // Column 1 closed after the first click, so the B pair now stands at (1, 1) and this click
    // empties the field.
    t.Click(1, 1);
    ASSERT_FALSE(t.G->GameRunning());
    const BoardState won = StateOf(t.B());
    EXPECT_TRUE(t.Undo().empty());
    EXPECT_EQ(StateOf(t.B()), won);
    if (!GetParam().Yes) {
        return;
    }
    t.G->Reopen();
    EXPECT_FALSE(t.Undo().empty());
    EXPECT_TRUE(t.G->GameRunning());
    // One undo takes back the winning click alone, so the B pair stands in column 1 again and A
    // stays gone.
    EXPECT_EQ(BoardRows(t.B()), (Rows{"B.", "B."}));
    t.Events.clear();
    t.Click(1, 1);
    EXPECT_FALSE(t.G->GameRunning());
    EXPECT_EQ(t.Matching({"register"}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, UndoAfterEnd,
                         ::testing::Values(AfterEndCase{"No", false}, AfterEndCase{"Yes", true}),
                         [](const auto& info) { return info.param.Name; });

TEST(Undo, OffRecordsNothing) {
    GameSettings settings = Plain();
    settings.UndoInfos = false;
    TestGame t(ThreeMoveBoard, settings);
    EXPECT_FALSE(t.Click(1, 1).Recorded);
    EXPECT_FALSE(t.Click(2, 2).Recorded);
    // Taken after both clicks, so a refused undo must leave the board as they left it, not as it
    // began.
    const BoardState state = StateOf(t.B());
    EXPECT_FALSE(t.G->CanUndo());
    EXPECT_TRUE(t.Undo().empty());
    EXPECT_EQ(StateOf(t.B()), state);
}

TEST(Undo, EmptyHistoryTakesNothingBack) {
    TestGame t(ThreeMoveBoard, Plain());
    const BoardState state = StateOf(t.B());
    EXPECT_TRUE(t.Undo().empty());
    // With no move made, the full undo is refused like the single one.
    EXPECT_TRUE(t.Undo(true).empty());
    EXPECT_EQ(StateOf(t.B()), state);
}

} // namespace

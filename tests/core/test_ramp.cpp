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

GameSettings RampSettings() {
    GameSettings settings;
    settings.AutoDrop = true;
    settings.Animations = false;
    settings.Sounds = false;
    settings.NewStoneEvery = 1000; // the scripted draws decide whether a stone enters
    return settings;
}

// Where the stones stand: "+25" moves right from 25, "-40" moves left from 40.
std::vector<std::string> Lane(const Game& game) {
    std::vector<std::string> lane;
    for (const RampStone& stone : game.RampStones()) {
        lane.push_back((stone.MovingRight ? "+" : "-") + std::to_string(stone.Left));
    }
    return lane;
}

RampStone At(const std::string& place, char letter = 'Z') {
    return {std::stoi(place.substr(1)), StoneKind::Normal, ColourOfLetter(letter), place[0] == '+'};
}

struct TickCase {
    std::string Name;
    Rows Board;
    std::vector<std::string> Before;
    bool Showing;
    // The draws of the random source; when the first is not 0, no stone enters.
    std::vector<int> Draws;
    std::vector<std::string> After;
    Rows BoardAfter;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    *os << c.Name;
}

class RampTick : public ::testing::TestWithParam<TickCase> {};

// Three columns make a ramp of 61 pixels; stones are 20 pixels wide and move by 5.
TEST_P(RampTick, MovesTheStones) {
    const TickCase& c = GetParam();
    TestGame t(c.Board, RampSettings());
    for (const std::string& place : c.Before) {
        t.G->PutOnRamp(At(place));
    }
    ScriptedRandom random(c.Draws);
    const std::vector<Move> thrown = t.G->DoDropStones(random, c.Showing);
    EXPECT_EQ(Lane(*t.G), c.After);
    EXPECT_EQ(BoardRows(t.B()), c.BoardAfter);
    EXPECT_EQ(BoardInconsistency(t.B()), "");
    EXPECT_EQ(thrown.size(), c.BoardAfter == c.Board ? 0u : 1u);
    EXPECT_EQ(t.B().Score, 4 * static_cast<int>(thrown.size()));
    EXPECT_FALSE(t.G->CanUndo());
}

const Rows Open{"...", "...", "ABC"};
const Rows Full{"ABC", "CAB", "BCA"};

INSTANTIATE_TEST_SUITE_P(
    Table, RampTick,
    ::testing::Values(
        TickCase{"StonesTravelBothWays", Open, {"+0", "-41"}, false, {1}, {"+5", "-36"}, Open},
        TickCase{"NewStoneEntersLeft", Open, {}, false, {0, 0, 2}, {"+0"}, Open},
        TickCase{"NewStoneEntersRight", Open, {}, false, {0, 1, 2}, {"-41"}, Open},
        // A stone within the entry zone keeps the new one out: the left stone ends at 18.
        TickCase{"EntryZoneTaken", Open, {"+13"}, false, {0, 0}, {"+18"}, Open},
        TickCase{"EntryZoneFreeAgain", Open, {"+14"}, false, {0, 0, 1}, {"+19", "+0"}, Open},
        // Closing up while a move is shown: one free pixel going right, two going left.
        TickCase{"CatchUpDuringAMove", Open, {"+15", "-40"}, true, {1}, {"+19", "-41"}, Open},
        // Head-on: the stone that is hit falls into the column under its centre (column 2);
        // the other moves on.
        TickCase{"HeadOnThrowsTheHitStone",
                 Open,
                 {"+0", "-25"},
                 false,
                 {1},
                 {"+5"},
                 {"...", ".Z.", "ABC"}},
        // When both columns are full the stones wait where they are.
        TickCase{"HeadOnFullColumnsWait", Full, {"+0", "-25"}, false, {1}, {"+0", "-25"}, Full},
        // Past the far end: gone, the field untouched.
        TickCase{"StoneLeavesTheRamp", Open, {"+60", "-30"}, false, {1}, {"-25"}, Open}),
    [](const auto& info) { return info.param.Name; });

TEST(RampTick, DrawsInTheirOrder) {
    GameSettings settings = RampSettings();
    settings.NewStoneEvery = 7;
    settings.Actions = true;
    settings.ActionFrequency = 30;
    TestGame t(Open, settings);
    ScriptedRandom random({0, 1, 3, 0, 0});
    t.G->DoDropStones(random, false);
    // The chance, the side, the colour, then the kind: special (0 of 30), a bomb (0 of 3).
    EXPECT_EQ(random.Asked, (std::vector<int>{7, 2, 5, 30, 3}));
    ASSERT_EQ(t.G->RampStones().size(), 1u);
    EXPECT_EQ(t.G->RampStones()[0].Kind, StoneKind::Bomb);
    EXPECT_EQ(t.G->RampStones()[0].Colour, ActionColour);
    EXPECT_FALSE(t.G->RampStones()[0].MovingRight);
}

struct PressCase {
    std::string Name;
    std::vector<std::string> Ramp;
    int X;
    MoveOutcome Outcome;
    std::vector<std::string> LaneAfter;
    Rows BoardAfter;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.Name;
}

class RampPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(RampPress, ThrowsTheStoneUnderIt) {
    const PressCase& c = GetParam();
    TestGame t({"...", "A..", "AB."}, RampSettings());
    for (const std::string& place : c.Ramp) {
        t.G->PutOnRamp(At(place));
    }
    const Move move = t.G->DropTheStoneAt(c.X);
    EXPECT_EQ(move.Outcome, c.Outcome);
    EXPECT_EQ(Lane(*t.G), c.LaneAfter);
    EXPECT_EQ(BoardRows(t.B()), c.BoardAfter);
    EXPECT_EQ(BoardInconsistency(t.B()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RampPress,
    ::testing::Values(
        PressCase{"OnTopOfAColumn",
                  {"+0", "-30"},
                  5,
                  MoveOutcome::Dropped,
                  {"-30"},
                  {"Z..", "A..", "AB."}},
        PressCase{"IntoAnEmptyColumn",
                  {"+0", "-41"},
                  45,
                  MoveOutcome::Dropped,
                  {"+0"},
                  {"...", "A..", "ABZ"}},
        // The first stone in the list that covers the point.
        PressCase{"FirstStoneInTheList",
                  {"-21", "+20"},
                  30,
                  MoveOutcome::Dropped,
                  {"+20"},
                  {"...", "AZ.", "AB."}},
        PressCase{
            "BesideEveryStone", {"+0"}, 30, MoveOutcome::EmptyCell, {"+0"}, {"...", "A..", "AB."}},
        // A stone whose centre lies beyond the last column has no column below it.
        PressCase{"PastTheLastColumn",
                  {"+55"},
                  58,
                  MoveOutcome::ColumnFull,
                  {"+55"},
                  {"...", "A..", "AB."}}),
    [](const auto& info) { return info.param.Name; });

TEST(RampPress, AFullColumnKeepsTheStone) {
    TestGame t({"A..", "A..", "AB."}, RampSettings());
    t.G->PutOnRamp(At("+0"));
    EXPECT_EQ(t.G->DropTheStoneAt(3).Outcome, MoveOutcome::ColumnFull);
    EXPECT_EQ(Lane(*t.G), (std::vector<std::string>{"+0"}));
}

// Taken back to the start, the ramp is empty; a single undo leaves it.
TEST(RampUndo, FullRestoreEmptiesTheRamp) {
    GameSettings settings = RampSettings();
    TestGame t({"...", "AAB", "CCB"}, settings);
    t.Click(2, 1);
    t.G->PutOnRamp(At("+0"));
    t.G->PutOnRamp(At("-41"));
    t.Click(3, 1);
    t.Undo();
    EXPECT_EQ(t.G->RampStones().size(), 2u);
    t.Undo(true);
    EXPECT_TRUE(t.G->RampStones().empty());
    EXPECT_EQ(t.Matching({"clear-ramp"}).size(), 1u);
}

} // namespace

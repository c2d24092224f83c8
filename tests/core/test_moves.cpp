// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"
#include "support/board_check.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;

struct MoveCase {
    std::string Name;
    Rows Start;
    std::vector<CellPos> Clicks;
    Rows End;
    std::int32_t Score;
    bool Actions = false;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.Name;
}

// Every row is played with animations off and on: the board must not depend on them. Then every
// recorded move is taken back, one by one, to the start.
class Moves : public ::testing::TestWithParam<std::tuple<MoveCase, bool>> {};

TEST_P(Moves, PlayAndUndoToTheStart) {
    const auto& [c, animations] = GetParam();
    GameSettings settings;
    settings.Actions = c.Actions;
    settings.Animations = animations;
    TestGame t(c.Start, settings);
    Game& game = *t.G;

    std::vector<BoardState> before;
    for (const CellPos& click : c.Clicks) {
        const BoardState state = StateOf(t.B());
        const std::size_t entries = game.HistoryLength();
        const Move move = t.Click(click.Row, click.Column);
        ASSERT_EQ(game.HistoryLength(), entries + (move.Recorded ? 1 : 0));
        ASSERT_EQ(move.Recorded, move.Outcome == MoveOutcome::Taken);
        if (move.Recorded) {
            before.push_back(state);
        }
        ASSERT_EQ(BoardInconsistency(t.B()), "");
    }
    EXPECT_EQ(BoardRows(t.B()), c.End);
    EXPECT_EQ(t.B().Score, c.Score);

    while (!before.empty()) {
        EXPECT_TRUE(game.CanUndo());
        if (!game.GameRunning()) {
            game.Reopen();
        }
        EXPECT_FALSE(t.Undo().empty());
        EXPECT_EQ(StateOf(t.B()), before.back()) << "undo back to move " << before.size();
        before.pop_back();
    }
    EXPECT_EQ(BoardRows(t.B()), c.Start);
    EXPECT_EQ(t.B().Score, 0);
    EXPECT_EQ(game.HistoryLength(), 0u);
    EXPECT_FALSE(game.CanUndo());
    EXPECT_TRUE(game.GameRunning());
}

const MoveCase MoveCases[] = {
    {"Pair", {"GB", "RR"}, {{2, 1}}, {"..", "GB"}, 2},
    {"FiveStones", {"RRRRR", "BGBGB"}, {{1, 3}}, {".....", "BGBGB"}, 14},
    {"TenStones", {"RRRRR", "RRRRR", "BGBGB"}, {{2, 5}}, {".....", ".....", "BGBGB"}, 74},
    // The R at row 2, column 1 touches the group only diagonally.
    {"TShapeLeavesDiagonal", {"BRRRG", "RGRBB"}, {{1, 3}}, {"B..G.", "RGBB."}, 8},
    {"FallByOneRun", {"BC", "RC", "RD", "GD"}, {{2, 1}}, {".C", ".C", "BD", "GD"}, 2},
    // Column 1 loses rows 2 and 4: A falls by both, B by the lower run only.
    {"FallByTwoRuns", {"AR", "RR", "BR", "RR", "GC"}, {{1, 2}}, {"..", "..", "A.", "B.", "GC"}, 22},
    {"OneEmptyColumn", {"ABRCD", "ABRCD"}, {{1, 3}}, {"ABCD.", "ABCD."}, 2},
    {"TwoAdjacentEmptyColumns", {"ARRCD", "ARRCD"}, {{2, 2}}, {"ACD..", "ACD.."}, 8},
    {"TwoSeparateEmptyColumns", {"ARRRRF", "ARBCRF"}, {{1, 2}}, {"A..F..", "ABCF.."}, 22},
    {"RightmostColumn", {"ABR", "ABR"}, {{1, 3}}, {"AB.", "AB."}, 2},
    {"LoneStoneBetweenMoves", {"AAB", "CCD"}, {{1, 1}, {2, 3}, {2, 1}}, {"B..", "D.."}, 4},
    {"ThreeMoves", {"ABC", "ABC", "DEF"}, {{1, 1}, {2, 2}, {2, 3}}, {"...", "...", "DEF"}, 6},
    // Special stones.
    {"BombInTheMiddle", {"ABCD", "E*FG", "HIJK"}, {{2, 2}}, {"D...", "G...", "K..."}, 58, true},
    {"BombInACorner", {"*AB", "CDE"}, {{1, 1}}, {"B..", "E.."}, 8, true},
    {"BombAlone", {"..", "*."}, {{2, 1}}, {"..", ".."}, 2, true},
    {"RocketRightInLastColumn", {"AB>", "ABC"}, {{1, 3}}, {"AB.", "ABC"}, 2, true},
    {"RocketLeftInColumnFour", {"ABC<E", "FGHIJ"}, {{1, 4}}, {"....E", "FGHIJ"}, 8, true},
    {"RocketDownEmptiesAColumn", {"AvB", "ACB", "ADB"}, {{1, 2}}, {"AB.", "AB.", "AB."}, 4, true},
    {"BombTakesARock", {"A#BE", "C*DF"}, {{2, 2}}, {"E...", "F..."}, 22, true},
    // The bomb in the rocket's way goes without firing: row 2 stays whole.
    {"RocketPassesOverABomb",
     {">*AB", "CDEF", "GHIJ"},
     {{1, 1}},
     {"....", "CDEF", "GHIJ"},
     8,
     true},
    // A rock and a bomb without any group keep the game going until the bomb takes the rock.
    {"RockAndBombThenWon", {"#*"}, {{1, 1}, {1, 2}}, {".."}, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Table, Moves,
                         ::testing::Combine(::testing::ValuesIn(MoveCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).Name +
                                    (std::get<1>(info.param) ? "_Animated" : "_Plain");
                         });

TEST(PointsForGroup, IsTheSquareOfTheExcessPlusTheCount) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {0, 4}, {1, 2}, {2, 2}, {3, 4}, {4, 8}, {5, 14}, {9, 58}, {10, 74}, {1600, 2555204}};
    for (const auto& [n, points] : cases) {
        EXPECT_EQ(Game::PointsForGroup(n), points) << n;
    }
    // A board made huge by hand cannot wrap the points into negative numbers.
    EXPECT_EQ(Game::PointsForGroup(100000), std::numeric_limits<std::int32_t>::max());
}

TEST(Score, StopsAtTheLargestValueInsteadOfWrapping) {
    Board board = MakeBoard({"AA"});
    board.Score = std::numeric_limits<std::int32_t>::max() - 1;
    Game game(GameSettings{}, board);
    game.Click(0);
    EXPECT_EQ(game.GetBoard().Score, std::numeric_limits<std::int32_t>::max());
}

struct RefusedCase {
    std::string Name;
    int Cell;
    MoveOutcome Outcome;
    std::vector<std::string> Heard;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

// Clicks that change nothing: no points, no undo entry, the board as it was.
class RefusedClicks : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedClicks, ChangeNothing) {
    const RefusedCase& c = GetParam();
    GameSettings settings;
    settings.Actions = true;
    TestGame t({"A..", "BC#", "BDD"}, settings);
    const BoardState state = StateOf(t.B());
    const Move move = t.G->Click(c.Cell);
    EXPECT_EQ(move.Outcome, c.Outcome);
    EXPECT_FALSE(move.Recorded);
    EXPECT_EQ(Transcript(move.Steps), c.Heard);
    EXPECT_EQ(StateOf(t.B()), state);
    EXPECT_FALSE(t.G->CanUndo());
    EXPECT_TRUE(t.G->GameRunning());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedClicks,
                         ::testing::Values(
                             // A cell beyond the board is no move at all (the window tells the
                             // player to click on the field before it asks).
                             RefusedCase{"PastTheLastCell", 9, MoveOutcome::NotRunning, {}},
                             RefusedCase{"BeforeTheFirstCell", -1, MoveOutcome::NotRunning, {}},
                             RefusedCase{"EmptyCell", 1, MoveOutcome::EmptyCell, {"msg 103"}},
                             RefusedCase{"Rock", 5, MoveOutcome::Rock, {"msg 105"}},
                             RefusedCase{"LoneStone",
                                         0,
                                         MoveOutcome::LoneStone,
                                         {"sound SND_NOHIT", "msg 53", "counts"}}),
                         [](const auto& info) { return info.param.Name; });

TEST(Click, TellsWhatItTookAndWhy) {
    GameSettings settings;
    settings.Actions = true;
    settings.Animations = false;
    TestGame t({"AB>", "AAB"}, settings);
    const Move group = t.Click(2, 1);
    EXPECT_EQ(group.Outcome, MoveOutcome::Taken);
    EXPECT_EQ(group.Fired, StoneKind::Normal);
    EXPECT_EQ(std::set<int>(group.Taken.begin(), group.Taken.end()), (std::set<int>{0, 3, 4}));
    EXPECT_EQ(group.Points, 4);
    EXPECT_EQ(group.End, GameEnd::None);

    // The rocket has moved one column to the left as the emptied first column closed up.
    ASSERT_EQ(BoardRows(t.B()), (Rows{".>.", "BB."}));
    const Move rocket = t.Click(1, 2);
    EXPECT_EQ(rocket.Fired, StoneKind::RocketRight);
    EXPECT_EQ(rocket.Taken, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(rocket.Points, 2);
}

struct EndCase {
    std::string Name;
    Rows Start;
    CellPos Click;
    GameEnd End;
    std::vector<std::string> Ending;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class EndingMoves : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndingMoves, ShowsItsMessagesAndRegistersOnce) {
    const EndCase& c = GetParam();
    GameSettings settings;
    settings.Animations = false;
    TestGame t(c.Start, settings);
    const Move move = t.Click(c.Click.Row, c.Click.Column);
    EXPECT_FALSE(t.G->GameRunning());
    EXPECT_EQ(move.End, c.End);
    EXPECT_EQ(t.Matching({"msg 54", "msg 55", "sound", "register"}), c.Ending);

    // A finished game takes no more clicks, silently.
    const BoardState state = StateOf(t.B());
    const Move late = t.Click(t.B().RowCount, 1);
    EXPECT_EQ(late.Outcome, MoveOutcome::NotRunning);
    EXPECT_TRUE(late.Steps.empty());
    EXPECT_EQ(StateOf(t.B()), state);
}

INSTANTIATE_TEST_SUITE_P(Table, EndingMoves,
                         ::testing::Values(EndCase{"Won",
                                                   {"AA"},
                                                   {1, 1},
                                                   GameEnd::Won,
                                                   {"msg 54", "sound SND_END", "msg 55",
                                                    "sound SND_WON", "register"}},
                                           EndCase{"NoGroupLeft",
                                                   {"AAB"},
                                                   {1, 1},
                                                   GameEnd::NoGroupLeft,
                                                   {"msg 54", "sound SND_END", "register"}}),
                         [](const auto& info) { return info.param.Name; });

TEST(GameEnd, BoardWithoutGroupsIsOverSilently) {
    TestGame t({"AB"});
    EXPECT_FALSE(t.G->GameRunning());
    const Move move = t.Click(1, 1);
    EXPECT_EQ(move.Outcome, MoveOutcome::NotRunning);
    EXPECT_TRUE(move.Steps.empty());
}

TEST(GameEnd, AutoDropStaysInPlayUntilTheFieldIsEmpty) {
    GameSettings settings;
    settings.AutoDrop = true;
    settings.Animations = false;
    TestGame t({"AB", "CC"}, settings);
    t.Click(2, 1);
    EXPECT_TRUE(t.G->GameRunning()) << "lone stones stay in play while the count-down runs";
    EXPECT_TRUE(t.Matching({"register"}).empty());

    TestGame won({"CC"}, settings);
    won.Click(1, 1);
    EXPECT_FALSE(won.G->GameRunning());
    EXPECT_EQ(won.Matching({"stop-countdown", "msg 55", "register"}),
              (std::vector<std::string>{"stop-countdown", "msg 55", "register"}));
}

// The count-down ends a running game once; a game a move has already ended is not ended (and
// recorded) a second time, and a game the count-down ended takes no more moves.
TEST(GameEnd, ByTimeEndsARunningGameOnce) {
    GameSettings settings;
    settings.AutoDrop = true;
    TestGame running({"AA", "BB", "CC"}, settings);
    running.Click(3, 1);
    ASSERT_TRUE(running.G->CanUndo());
    EXPECT_TRUE(running.G->EndByTime());
    // A game ended by the time cannot be taken back, not even re-opened.
    EXPECT_FALSE(running.G->CanUndo());
    running.G->Reopen();
    EXPECT_TRUE(running.Undo().empty());
    running.G->EndByTime();
    EXPECT_FALSE(running.G->EndByTime());
    EXPECT_EQ(running.Click(2, 1).Outcome, MoveOutcome::NotRunning);

    TestGame won({"AA"}, settings);
    EXPECT_EQ(won.Click(1, 1).End, GameEnd::Won);
    EXPECT_FALSE(won.G->EndByTime());
    EXPECT_EQ(won.Matching({"register"}).size(), 1u);
}

} // namespace

#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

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
        const std::size_t entries = game.MoveHistory.size();
        ClickCell(game, click.Row, click.Column);
        if (game.MoveHistory.size() > entries) {
            ASSERT_EQ(game.MoveHistory.size(), entries + 1);
            before.push_back(state);
        }
        ASSERT_TRUE(CheckConsistency(t.B()));
        EXPECT_TRUE(game.RemovalList.empty() && game.FallList.empty() && game.GapList.empty());
    }
    EXPECT_EQ(BoardRows(t.B()), c.End);
    EXPECT_EQ(t.B().Score, c.Score);
    EXPECT_FALSE(game.AnimationBusy);
    EXPECT_FALSE(game.MoveInProgress());

    while (!before.empty()) {
        EXPECT_TRUE(t.View.UndoEnabled);
        game.PlayHistory();
        EXPECT_EQ(StateOf(t.B()), before.back()) << "undo back to move " << before.size();
        before.pop_back();
    }
    EXPECT_EQ(BoardRows(t.B()), c.Start);
    EXPECT_EQ(t.B().Score, 0);
    EXPECT_TRUE(game.MoveHistory.empty());
    EXPECT_FALSE(t.View.UndoEnabled);
    EXPECT_TRUE(game.GameRunning);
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
    TestGame t({"AA"});
    t.B().Score = std::numeric_limits<std::int32_t>::max() - 1;
    ClickCell(*t.G, 1, 1);
    EXPECT_EQ(t.B().Score, std::numeric_limits<std::int32_t>::max());
}

struct RefusedCase {
    std::string Name;
    int X;
    int Y;
    std::vector<std::string> Messages;
};

// Clicks that change nothing: no points, no undo entry, the board as it was.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedClicks : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedClicks, ChangeNothing) {
    const RefusedCase& c = GetParam();
    GameSettings settings;
    settings.Actions = true;
    const Rows start{"A..", "BC#", "BDD"};
    TestGame t(start, settings);
    const BoardState state = StateOf(t.B());
    t.G->imgMainMouseUp(MouseButton::Left, c.X, c.Y);
    EXPECT_EQ(StateOf(t.B()), state);
    EXPECT_TRUE(t.G->MoveHistory.empty());
    EXPECT_TRUE(t.View.Matching({"points"}).empty());
    EXPECT_TRUE(t.View.Matching({"undo-enabled"}).empty());
    EXPECT_EQ(t.View.Matching({"msg"}), c.Messages);
    EXPECT_TRUE(t.G->GameRunning);
}

// The field of {"A..", "BC#", "BDD"} is 61 x 64 pixels.
INSTANTIATE_TEST_SUITE_P(Table, RefusedClicks,
                         ::testing::Values(RefusedCase{"RightOfTheField", 61, 10, {"msg 102"}},
                                           RefusedCase{"BelowTheField", 10, 64, {"msg 102"}},
                                           RefusedCase{"LeftOfTheField", -1, 10, {"msg 102"}},
                                           RefusedCase{"EmptyCell", 30, 10, {"msg 0", "msg 103"}},
                                           RefusedCase{"Rock", 50, 30, {"msg 0", "msg 105"}},
                                           RefusedCase{
                                               "LoneStone", 10, 10, {"msg 0", "msg 52", "msg 53"}}),
                         [](const auto& info) { return info.param.Name; });

TEST(ClickRoad, GroupMoveShowsThinkingAndClearsIt) {
    TestGame t({"AB", "AB"}, [] {
        GameSettings s;
        s.Animations = false;
        return s;
    }());
    ClickCell(*t.G, 1, 1);
    EXPECT_EQ(t.View.Matching({"msg", "status-now", "busy", "tooltips", "counts"}),
              (std::vector<std::string>{"tooltips 0", "msg 0", "msg 52", "status-now", "busy 1",
                                        "counts", "msg 0", "busy 0"}));
}

TEST(ClickRoad, RightButtonShowsHintsOnly) {
    TestGame t({"AB", "AB"});
    const BoardState state = StateOf(t.B());
    ClickCell(*t.G, 2, 2, MouseButton::Right);
    EXPECT_EQ(t.View.Matching({"hints", "info"}), (std::vector<std::string>{"hints 3"}));
    EXPECT_EQ(StateOf(t.B()), state);
}

TEST(ClickRoad, OpenHintsDescribeTheStoneBeforeTheMove) {
    TestGame t({"AB", "AB"});
    t.View.HintsOpen = true;
    ClickCell(*t.G, 2, 1, MouseButton::Middle);
    EXPECT_EQ(t.View.Matching({"info", "points"}),
              (std::vector<std::string>{"info 2", "points 2"}));
}

struct EndCase {
    std::string Name;
    Rows Start;
    CellPos Click;
    std::vector<std::string> Ending;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

class GameEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEnd, ShowsItsMessagesAndRegistersOnce) {
    const EndCase& c = GetParam();
    GameSettings settings;
    settings.Animations = false;
    TestGame t(c.Start, settings);
    ClickCell(*t.G, c.Click.Row, c.Click.Column);
    EXPECT_FALSE(t.G->GameRunning);
    EXPECT_EQ(t.View.Matching({"msg 54", "msg 55", "sound", "register"}), c.Ending);
    EXPECT_EQ(t.View.Registrations, 1);

    // A finished game takes no more clicks, silently.
    t.View.Clear();
    const BoardState state = StateOf(t.B());
    ClickCell(*t.G, t.B().RowCount, 1);
    EXPECT_EQ(StateOf(t.B()), state);
    EXPECT_TRUE(t.View.Matching({"msg 5", "sound", "register"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameEnd,
    ::testing::Values(EndCase{"Won",
                              {"AA"},
                              {1, 1},
                              {"msg 54", "sound SND_END", "msg 55", "sound SND_WON", "register"}},
                      EndCase{
                          "NoGroupLeft", {"AAB"}, {1, 1}, {"msg 54", "sound SND_END", "register"}}),
    [](const auto& info) { return info.param.Name; });

TEST(GameEnd, BoardWithoutGroupsEndsSilentlyAtTheFirstClick) {
    TestGame t({"AB"});
    ClickCell(*t.G, 1, 1);
    EXPECT_FALSE(t.G->GameRunning);
    EXPECT_TRUE(t.View.Matching({"msg", "sound", "beep", "register"}).empty());
}

TEST(GameEnd, AutoDropStaysInPlayUntilTheFieldIsEmpty) {
    GameSettings settings;
    settings.AutoDrop = true;
    settings.Animations = false;
    TestGame t({"AB", "CC"}, settings);
    t.View.CountDownShown = true;
    ClickCell(*t.G, 2, 1);
    EXPECT_TRUE(t.G->GameRunning) << "lone stones stay in play while the count-down runs";
    EXPECT_EQ(t.View.Registrations, 0);

    TestGame won({"CC"}, settings);
    won.View.CountDownShown = true;
    ClickCell(*won.G, 1, 1);
    EXPECT_FALSE(won.G->GameRunning);
    EXPECT_EQ(won.View.Matching({"stop-countdown", "msg 55", "register"}),
              (std::vector<std::string>{"stop-countdown", "msg 55", "register"}));
}

TEST(GameEnd, CountDownEndingDuringTheMoveIsNotRegisteredAgain) {
    struct Case {
        Rows Start;
        std::vector<std::string> Ending;
    };
    // The move still ends the game as usual; only the record is not made a second time.
    const std::vector<Case> cases{
        {{"AA", "BB"}, {"stop-countdown"}},
        {{"AA"}, {"stop-countdown", "msg 54", "sound SND_END", "msg 55", "sound SND_WON"}},
    };
    for (const Case& c : cases) {
        GameSettings settings;
        settings.AutoDrop = true;
        TestGame t(c.Start, settings);
        t.View.CountDownShown = true;
        t.View.OnTick = [&] {
            // What the window does when the count-down runs out in the middle of a move.
            t.G->GameRunning = false;
            t.G->ResultRegistered = true;
        };
        ClickCell(*t.G, static_cast<int>(c.Start.size()), 1);
        EXPECT_FALSE(t.G->GameRunning);
        EXPECT_EQ(t.View.Registrations, 0);
        EXPECT_EQ(t.View.Matching({"msg 54", "msg 55", "stop-countdown", "sound SND_END",
                                   "sound SND_WON", "register"}),
                  c.Ending)
            << c.Start.size() << " rows";
    }
}

} // namespace

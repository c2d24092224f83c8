#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

GameSettings Plain() {
    GameSettings settings;
    settings.Animations = false;
    return settings;
}

const Rows ThreeMoveBoard{"ABC", "ABC", "DEF"};

void PlayThreeMoves(TestGame& t) {
    ClickCell(*t.G, 1, 1);
    ClickCell(*t.G, 2, 2);
    ClickCell(*t.G, 2, 3);
    ASSERT_EQ(t.G->MoveHistory.size(), 3u);
}

TEST(Undo, SingleUndoTakesBackTheMoveAndItsPointsOnly) {
    TestGame t({"AB", "CC", "CD"}, Plain());
    ClickCell(*t.G, 1, 1); // lone: nothing recorded
    ClickCell(*t.G, 2, 1);
    ClickCell(*t.G, 1, 2); // empty now
    EXPECT_EQ(t.G->MoveHistory.size(), 1u);
    t.View.Clear();
    t.G->PlayHistory();
    EXPECT_EQ(BoardRows(t.B()), (Rows{"AB", "CC", "CD"}));
    EXPECT_EQ(t.B().Score, 0);
    EXPECT_EQ(t.B().LastMovePoints, 0);
    EXPECT_EQ(t.View.Matching({"msg", "status-now", "busy", "undo", "sound", "counts", "repaint"}),
              (std::vector<std::string>{"msg 57", "status-now", "busy 1", "undo-enabled 0",
                                        "sound SND_UNDO", "counts", "msg 0", "repaint", "busy 0"}));
}

TEST(Undo, ShiftRestoresTheStart) {
    GameSettings settings = Plain();
    settings.AutoDrop = true;
    TestGame t(ThreeMoveBoard, settings);
    const BoardState start = StateOf(t.B());
    PlayThreeMoves(t);
    t.G->RampStones.push_back({0, StoneKind::Normal, ColourOfLetter('A'), true});
    t.View.Shift = true;
    t.View.Clear();
    t.G->PlayHistory();
    EXPECT_EQ(StateOf(t.B()), start);
    EXPECT_EQ(t.B().LastMovePoints, 0);
    EXPECT_TRUE(t.G->MoveHistory.empty());
    EXPECT_TRUE(t.G->RampStones.empty());
    EXPECT_FALSE(t.View.UndoEnabled);
    EXPECT_EQ(t.View.Matching({"msg 56", "ramp", "sound"}),
              (std::vector<std::string>{"msg 56", "ramp", "sound SND_UNDO"}));
}

TEST(Undo, SingleUndoLeavesTheRamp) {
    GameSettings settings = Plain();
    settings.AutoDrop = true;
    TestGame t(ThreeMoveBoard, settings);
    ClickCell(*t.G, 1, 1);
    t.G->RampStones.push_back({0, StoneKind::Normal, ColourOfLetter('A'), true});
    t.G->PlayHistory();
    EXPECT_EQ(t.G->RampStones.size(), 1u);
    EXPECT_TRUE(t.View.Matching({"ramp"}).empty());
}

struct AfterEndCase {
    std::string Name;
    bool Yes;
};

class UndoAfterEnd : public ::testing::TestWithParam<AfterEndCase> {};

TEST_P(UndoAfterEnd, AsksFirst) {
    GameSettings settings = Plain();
    settings.AutoDrop = true;
    TestGame t({"AB", "AB"}, settings);
    t.View.CountDownShown = true;
    ClickCell(*t.G, 1, 1);
    ClickCell(*t.G, 1, 1);
    ASSERT_FALSE(t.G->GameRunning);
    ASSERT_EQ(t.View.Registrations, 1);
    const BoardState won = StateOf(t.B());

    t.View.ConfirmAnswer = GetParam().Yes;
    t.View.Clear();
    t.G->PlayHistory();
    if (!GetParam().Yes) {
        EXPECT_EQ(StateOf(t.B()), won);
        EXPECT_FALSE(t.G->GameRunning);
        EXPECT_EQ(t.View.Events, (std::vector<std::string>{"confirm"}));
        return;
    }
    EXPECT_TRUE(t.G->GameRunning);
    EXPECT_EQ(BoardRows(t.B()), (Rows{"B.", "B."}));
    EXPECT_EQ(t.View.Matching({"confirm", "resume-countdown", "msg 57"}),
              (std::vector<std::string>{"confirm", "resume-countdown", "msg 57"}));
    // The re-opened game is recorded again when it ends again.
    ClickCell(*t.G, 1, 1);
    EXPECT_FALSE(t.G->GameRunning);
    EXPECT_EQ(t.View.Registrations, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, UndoAfterEnd,
                         ::testing::Values(AfterEndCase{"No", false}, AfterEndCase{"Yes", true}),
                         [](const auto& info) { return info.param.Name; });

TEST(Undo, OffNeverEnablesTheButton) {
    GameSettings settings = Plain();
    settings.UndoInfos = false;
    TestGame t(ThreeMoveBoard, settings);
    ClickCell(*t.G, 1, 1);
    ClickCell(*t.G, 2, 2);
    const BoardState state = StateOf(t.B());
    t.G->PlayHistory();
    EXPECT_EQ(StateOf(t.B()), state);
    EXPECT_TRUE(t.G->MoveHistory.empty());
    EXPECT_TRUE(t.View.Matching({"undo-enabled 1"}).empty());
    EXPECT_EQ(t.View.Matching({"undo-enabled"}), (std::vector<std::string>{"undo-enabled 0"}));
}

TEST(Undo, EmptyHistoryOnlyDisablesTheButton) {
    TestGame t(ThreeMoveBoard, Plain());
    t.G->PlayHistory();
    EXPECT_EQ(t.View.Events, (std::vector<std::string>{"undo-enabled 0"}));
}

TEST(Undo, FailureEndsTheProgramWithItsMessage) {
    TestGame t(ThreeMoveBoard, Plain());
    ClickCell(*t.G, 1, 1);
    t.View.ThrowOnSound = "SND_UNDO";
    t.View.Clear();
    t.G->PlayHistory();
    EXPECT_EQ(t.View.Matching({"fail", "busy"}),
              (std::vector<std::string>{"busy 1", "busy 0", "fail 58"}));
    EXPECT_FALSE(t.G->MoveInProgress());
}

TEST(Undo, IsIgnoredWhileAMoveIsAnimated) {
    TestGame t(ThreeMoveBoard);
    ClickCell(*t.G, 1, 1);
    t.View.OnTick = [&] { t.G->PlayHistory(); };
    ClickCell(*t.G, 2, 2);
    EXPECT_EQ(t.G->MoveHistory.size(), 2u);
    EXPECT_TRUE(t.View.Matching({"msg 57"}).empty());
    EXPECT_EQ(BoardRows(t.B()), (Rows{"..C", "..C", "DEF"}));
}

} // namespace

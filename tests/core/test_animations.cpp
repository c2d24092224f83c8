#include "core/game.h"
#include "core/support_boards.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<std::string>;

// Distinct intervals, so every tick tells which animation waited for it.
GameSettings Animated() {
    GameSettings settings;
    settings.Animations = true;
    settings.AniIntervalDelete = 11;
    settings.AniIntervalMoveStone = 22;
    settings.AniIntervalMoveRow = 33;
    settings.AniIntervalDrop = 44;
    return settings;
}

// Cell -> the (dx, dy) of every shifted drawing of it, in order.
std::map<int, std::vector<std::pair<int, int>>> ShiftedDrawings(const Events& events) {
    std::map<int, std::vector<std::pair<int, int>>> result;
    for (const std::string& event : events) {
        int cell = 0;
        int dx = 0;
        int dy = 0;
        if (std::sscanf(event.c_str(), "draw %d dx=%d dy=%d", &cell, &dx, &dy) == 3 &&
            (dx != 0 || dy != 0)) {
            result[cell].push_back({dx, dy});
        }
    }
    return result;
}

struct Recorder {
    explicit Recorder(TestGame& t) : T(t) {
        t.View.OnTick = [this] {
            BusyAtTick.push_back(T.G->AnimationBusy);
            InMoveAtTick.push_back(T.G->MoveInProgress());
        };
    }
    TestGame& T;
    std::vector<bool> BusyAtTick;
    // New game, undo and configuration wait while this is set.
    std::vector<bool> InMoveAtTick;
};

TEST(AnimateBreak, ShowsFourFramesThenTheGround) {
    TestGame t({"AA", "BC"}, Animated());
    Recorder recorder(t);
    ClickCell(*t.G, 1, 1);
    Events expected;
    for (int frame = 0; frame < 4; ++frame) {
        const std::string f = std::to_string(frame);
        expected.insert(expected.end(), {"ground 0 0 20 21", "break " + f + " 0 0",
                                         "ground 20 0 20 21", "break " + f + " 20 0", "tick 11"});
    }
    expected.insert(expected.end(), {"ground 0 0 20 21", "ground 20 0 20 21"});
    EXPECT_EQ(t.View.Matching({"ground", "break", "tick"}), expected);
    EXPECT_EQ(recorder.BusyAtTick, std::vector<bool>(4, true));
    EXPECT_FALSE(t.G->AnimationBusy);
}

TEST(AnimateFall, SlidesTheStackDownInFourSteps) {
    TestGame t({"A.", "BB"}, Animated());
    Recorder recorder(t);
    ClickCell(*t.G, 2, 1);
    EXPECT_EQ(
        t.View.Matching({"draw 0 ", "ground 0 0 ", "tick"}),
        (Events{"tick 11", "tick 11", "tick 11", "tick 11", "ground 0 0 20 5", "draw 0 dx=0 dy=5",
                "tick 22", "ground 0 0 20 11", "draw 0 dx=0 dy=11", "tick 22", "ground 0 0 20 16",
                "draw 0 dx=0 dy=16", "tick 22", "ground 0 0 20 21", "draw 0 dx=0 dy=21", "tick 22",
                "draw 0 dx=0 dy=0", "draw 0 dx=0 dy=0"}));
    EXPECT_EQ(recorder.BusyAtTick, std::vector<bool>(8, true));
    EXPECT_EQ(recorder.InMoveAtTick, std::vector<bool>(8, true));
    EXPECT_EQ(BoardRows(t.B()), (Rows{"..", "A."}));
}

TEST(AnimateFall, AStackOfTwoFallingTwoRowsIsDrawnTopFirst) {
    TestGame t({"A", "C", "B", "B"}, Animated());
    ClickCell(*t.G, 4, 1);
    const auto shifted = ShiftedDrawings(t.View.Events);
    const std::vector<std::pair<int, int>> steps{{0, 11}, {0, 21}, {0, 32}, {0, 42}};
    EXPECT_EQ(shifted.at(0), steps);
    EXPECT_EQ(shifted.at(1), steps);
    EXPECT_EQ(t.View.Matching({"ground 0 0 ", "draw 0 dx=0 dy=11", "draw 1 dx=0 dy=11"}),
              (Events{"ground 0 0 20 11", "draw 0 dx=0 dy=11", "draw 1 dx=0 dy=11",
                      "ground 0 0 20 21", "ground 0 0 20 32", "ground 0 0 20 42"}));
}

TEST(AnimateColumnShift, SlidesTheBlockLeftAndUncoversItsRightEdge) {
    TestGame t({"ARB", "ARB"}, Animated());
    Recorder recorder(t);
    ClickCell(*t.G, 1, 2);
    EXPECT_EQ(t.View.Matching({"draw 2 dx=-", "draw 5 dx=-", "ground 5", "ground 4", "tick 33"}),
              (Events{"ground 55 0 5 21",
                      "draw 2 dx=-5 dy=0",
                      "ground 55 21 5 21",
                      "draw 5 dx=-5 dy=0",
                      "tick 33",
                      "ground 50 0 10 21",
                      "draw 2 dx=-10 dy=0",
                      "ground 50 21 10 21",
                      "draw 5 dx=-10 dy=0",
                      "tick 33",
                      "ground 45 0 15 21",
                      "draw 2 dx=-15 dy=0",
                      "ground 45 21 15 21",
                      "draw 5 dx=-15 dy=0",
                      "tick 33",
                      "ground 40 0 20 21",
                      "draw 2 dx=-20 dy=0",
                      "ground 40 21 20 21",
                      "draw 5 dx=-20 dy=0",
                      "tick 33"}));
    EXPECT_EQ(recorder.BusyAtTick, std::vector<bool>(8, true));
}

TEST(AnimateColumnShift, TwoGapsMoveTheirBlocksProportionally) {
    TestGame t({"ARRRRF", "ARBCRF"}, Animated());
    ClickCell(*t.G, 1, 2);
    const std::vector<std::pair<int, int>> one{{-5, 0}, {-10, 0}, {-15, 0}, {-20, 0}};
    const std::vector<std::pair<int, int>> two{{-10, 0}, {-20, 0}, {-30, 0}, {-40, 0}};
    const auto shifted = ShiftedDrawings(t.View.Events);
    EXPECT_EQ(shifted, (std::map<int, std::vector<std::pair<int, int>>>{
                           {2, one}, {3, one}, {8, one}, {9, one}, {5, two}, {11, two}}));
    EXPECT_EQ(t.View.Matching({"tick 33"}).size(), 4u);
}

TEST(AnimateDrop, ShowsTheStoneThreeQuartersHalfAndAQuarterAbove) {
    Rows rows(16, ".");
    rows.back() = "A";
    TestGame t(rows, Animated());
    Recorder recorder(t);
    t.View.Clear();
    t.G->AnimateDrop(15);
    EXPECT_EQ(t.View.Events, (Events{"draw 15 dx=0 dy=-252", "tick 44", "ground 0 63 20 21",
                                     "draw 15 dx=0 dy=-168", "tick 44", "ground 0 147 20 21",
                                     "draw 15 dx=0 dy=-84", "tick 44", "ground 0 231 20 21",
                                     "draw 15 dx=0 dy=0", "tick 44", "ground 0 315 20 21"}));
    EXPECT_EQ(recorder.BusyAtTick, std::vector<bool>(4, true));
    EXPECT_EQ(recorder.InMoveAtTick, std::vector<bool>(4, true));
    EXPECT_FALSE(t.G->AnimationBusy);
    EXPECT_FALSE(t.G->MoveInProgress());
}

TEST(StepOffset, RoundsHalvesUp) {
    const std::vector<std::pair<int, std::vector<int>>> cases{{21, {5, 11, 16, 21}},
                                                              {20, {5, 10, 15, 20}},
                                                              {336, {84, 168, 252, 336}},
                                                              {2, {1, 1, 2, 2}}};
    for (const auto& [distance, offsets] : cases) {
        std::vector<int> got;
        for (int step = 1; step <= 4; ++step) {
            got.push_back(Game::StepOffset(distance, step));
        }
        EXPECT_EQ(got, offsets) << distance;
    }
}

TEST(ResolveRemoval, EmptySetStillWaitsFourBreakTicks) {
    TestGame t({"A", "B"}, Animated());
    t.G->ResolvingDrop = true;
    t.G->ResolveRemoval();
    EXPECT_EQ(t.View.Matching({"tick", "break", "ground", "sound", "points"}),
              (Events{"points 4", "sound SND_DROP", "tick 11", "tick 11", "tick 11", "tick 11"}));
    EXPECT_EQ(t.B().Score, 4);
    EXPECT_EQ(BoardRows(t.B()), (Rows{"A", "B"}));
}

TEST(Animations, OffDrawNoFramesAndWaitForNothing) {
    GameSettings settings = Animated();
    settings.Animations = false;
    TestGame t({"ARRRRF", "ARBCRF"}, settings);
    ClickCell(*t.G, 1, 2);
    EXPECT_TRUE(t.View.Matching({"tick", "break", "ground"}).empty());
    EXPECT_TRUE(ShiftedDrawings(t.View.Events).empty());
    EXPECT_EQ(BoardRows(t.B()), (Rows{"A..F..", "ABCF.."}));
}

// Columns of 2, 3, 4 and 5 stones on a base that keeps every column standing.
const Rows QueueBoard{"...D", "..CD", ".BCD", "ABCD", "ABCD", "XYZW"};

TEST(PendingClicks, ClicksDuringABreakAreReplayedInOrder) {
    TestGame t(QueueBoard, Animated());
    bool clicked = false;
    t.View.OnTick = [&] {
        if (!clicked) {
            clicked = true;
            ClickCell(*t.G, 5, 3, MouseButton::Right); // replayed as a left click
            ClickCell(*t.G, 3, 2);
            ClickCell(*t.G, 1, 4);
        }
    };
    ClickCell(*t.G, 5, 1);
    EXPECT_EQ(t.View.ReportedPoints, (std::vector<int>{2, 8, 4, 14}));
    EXPECT_EQ(BoardRows(t.B()), (Rows{"....", "....", "....", "....", "....", "XYZW"}));
    EXPECT_TRUE(t.G->PendingClicks.empty());
    EXPECT_FALSE(t.G->ReplayingClicks);
    EXPECT_EQ(t.G->MoveHistory.size(), 4u);
}

TEST(PendingClicks, ClicksDuringAReplayedMoveAreDropped) {
    TestGame t(QueueBoard, Animated());
    int ticks = 0;
    t.View.OnTick = [&] {
        ++ticks;
        if (ticks == 1) {
            ClickCell(*t.G, 3, 2);
        } else if (ticks == 6) { // inside the replayed move's break
            ClickCell(*t.G, 1, 4);
        }
    };
    ClickCell(*t.G, 5, 1);
    EXPECT_EQ(t.View.ReportedPoints, (std::vector<int>{2, 4}));
}

TEST(WindowClosing, FinishesTheMoveWithoutWaitingAndDropsQueuedClicks) {
    TestGame t({"A.", "BB"}, Animated());
    t.View.OnTick = [&] {
        ClickCell(*t.G, 2, 1);
        t.View.TickResult = false;
    };
    ClickCell(*t.G, 2, 1);
    EXPECT_EQ(t.View.Ticks, 1);
    EXPECT_EQ(BoardRows(t.B()), (Rows{"..", "A."}));
    EXPECT_TRUE(t.G->PendingClicks.empty());
    EXPECT_FALSE(t.G->AnimationBusy);
    EXPECT_FALSE(t.G->MoveInProgress());
    EXPECT_TRUE(t.G->ViewClosing());
}

} // namespace

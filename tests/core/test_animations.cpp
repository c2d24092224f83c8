// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<std::string>;

// Distinct intervals, so every tick tells which animation waited for it.
GameSettings Animated() {
    GameSettings settings;
    settings.Animations = true;
    // Break frames wait 11, falling stones 22 and closing columns 33, so the tests below can pick
    // out one animation by its tick lines.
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
        // Three conversions succeed for the line of a single cell: "draw 12 dx=0 dy=1" gives 3,
        // while "draw-all final" stops at its hyphen and a ground line at its first letter. A
        // drawing at dx=0 dy=0 is a stone at its place and is left out.
        if (std::sscanf(event.c_str(), "draw %d dx=%d dy=%d", &cell, &dx, &dy) == 3 &&
            (dx != 0 || dy != 0)) {
            result[cell].push_back({dx, dy});
        }
    }
    return result;
}

// A frame of a slide or a drop is drawn without contours, from the board of its stage; the
// stones at their places are drawn with them.
void ExpectFramesDrawnBusy(const Move& move, Stage stage) {
    for (const Step& s : move.Steps) {
        // get_if gives null for the other kinds of step. A move without shifted drawings passes
        // here, so the callers compare the event lines as well.
        if (const auto* draw = std::get_if<step::DrawCell>(&s)) {
            const bool shifted = draw->Dx != 0 || draw->Dy != 0;
            if (shifted) {
                EXPECT_EQ(draw->Board, stage);
                EXPECT_TRUE(draw->Flags.AnimationBusy) << "cell " << draw->Cell;
            }
        }
    }
}

TEST(AnimateBreak, ShowsFourFramesThenTheGround) {
    TestGame t({"AA", "BC"}, Animated());
    // Rows and columns count from 1, so this is cell 0, and the pair of A goes. Nothing stands
    // above it and no column empties, so the ticks of the break are the only ones.
    t.Click(1, 1);
    Events expected;
    for (int frame = 0; frame < 4; ++frame) {
        const std::string f = std::to_string(frame);
        // The ground is laid over a cell before its next frame, so the frames do not pile up. Both
        // cells share one tick.
        expected.insert(expected.end(), {"ground 0 dy=0 4x4", "break " + f + " 0",
                                         "ground 1 dy=0 4x4", "break " + f + " 1", "tick 11"});
    }
    expected.insert(expected.end(), {"ground 0 dy=0 4x4", "ground 1 dy=0 4x4"});
    EXPECT_EQ(t.Matching({"ground", "break", "tick"}), expected);
}

// Slides go by quarters of a stone: a frame is a quarter of the way.
TEST(AnimateFall, SlidesTheStackDownInFourSteps) {
    TestGame t({"A.", "BB"}, Animated());
    const Move move = t.Click(2, 1);
    // The space that ends a prefix also ends the cell number. The first four ticks belong to the
    // break of the B pair; then A sinks a quarter per frame, and the strip uncovered above it
    // grows with it from 4x1 to 4x4.
    EXPECT_EQ(
        t.Matching({"draw 0 ", "ground 0 ", "tick", "draw-all"}),
        (Events{"tick 11", "tick 11", "tick 11", "tick 11", "ground 0 dy=0 4x1", "draw 0 dx=0 dy=1",
                "tick 22", "ground 0 dy=0 4x2", "draw 0 dx=0 dy=2", "tick 22", "ground 0 dy=0 4x3",
                "draw 0 dx=0 dy=3", "tick 22", "ground 0 dy=0 4x4", "draw 0 dx=0 dy=4", "tick 22",
                "draw-all fallen", "draw-all final"}));
    ExpectFramesDrawnBusy(move, Stage::Marked);
    // The falling stone is drawn from the board on which it still stands in its old cell.
    EXPECT_EQ(BoardRows(move.Marked), (Rows{"A.", ".."}));
    EXPECT_EQ(BoardRows(move.Fallen), (Rows{"..", "A."}));
    EXPECT_EQ(BoardRows(t.B()), (Rows{"..", "A."}));
}

TEST(AnimateFall, AStackOfTwoFallingTwoRowsIsDrawnTopFirst) {
    TestGame t({"A", "C", "B", "B"}, Animated());
    t.Click(4, 1);
    const auto shifted = ShiftedDrawings(t.Events);
    // Two rows are eight quarters, and the slide still has four frames, so each one moves the
    // stack two quarters further.
    const std::vector<std::pair<int, int>> steps{{0, 2}, {0, 4}, {0, 6}, {0, 8}};
    EXPECT_EQ(shifted.at(0), steps);
    EXPECT_EQ(shifted.at(1), steps);
    // The ground above the stack is uncovered from the top of its highest stone.
    EXPECT_EQ(t.Matching({"ground 0 ", "draw 0 dx=0 dy=2", "draw 1 dx=0 dy=2"}),
              (Events{"ground 0 dy=0 4x2", "draw 0 dx=0 dy=2", "draw 1 dx=0 dy=2",
                      "ground 0 dy=0 4x4", "ground 0 dy=0 4x6", "ground 0 dy=0 4x8"}));
}

TEST(AnimateColumnShift, SlidesTheBlockLeftAndUncoversItsRightEdge) {
    TestGame t({"ARB", "ARB"}, Animated());
    const Move move = t.Click(1, 2);
    Events expected;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const std::string q = std::to_string(quarter);
        expected.insert(expected.end(),
                        {"ground 2 dy=0 " + q + "x4", "draw 2 dx=-" + q + " dy=0",
                         "ground 5 dy=0 " + q + "x4", "draw 5 dx=-" + q + " dy=0", "tick 33"});
    }
    // With six cells on the board, "ground 2" and "ground 5" cannot match a longer cell number.
    EXPECT_EQ(t.Matching({"draw 2 dx=-", "draw 5 dx=-", "ground 2", "ground 5", "tick 33"}),
              expected);
    // Columns close up after the stones have fallen, so these frames come from the Fallen board
    // and not from Marked.
    ExpectFramesDrawnBusy(move, Stage::Fallen);
}

TEST(AnimateColumnShift, TwoGapsMoveTheirBlocksProportionally) {
    TestGame t({"ARRRRF", "ARBCRF"}, Animated());
    // The group of R empties the second and the fifth column. The two columns between them have
    // one gap on their left, the last column has two.
    t.Click(1, 2);
    const std::vector<std::pair<int, int>> one{{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}};
    const std::vector<std::pair<int, int>> two{{-2, 0}, {-4, 0}, {-6, 0}, {-8, 0}};
    const auto shifted = ShiftedDrawings(t.Events);
    // Cells 2 and 3 are empty by now, yet they slide along with the stones below them.
    EXPECT_EQ(shifted, (std::map<int, std::vector<std::pair<int, int>>>{
                           {2, one}, {3, one}, {8, one}, {9, one}, {5, two}, {11, two}}));
    // Both blocks arrive with the same fourth frame; the second gap costs no extra ticks.
    EXPECT_EQ(t.Matching({"tick 33"}).size(), 4u);
}

TEST(Animations, OffDrawNoFramesAndWaitForNothing) {
    GameSettings settings = Animated();
    settings.Animations = false;
    TestGame t({"ARRRRF", "ARBCRF"}, settings);
    const Move move = t.Click(1, 2);
    EXPECT_TRUE(t.Matching({"tick", "break", "ground", "draw-all"}).empty());
    EXPECT_TRUE(ShiftedDrawings(t.Events).empty());
    EXPECT_EQ(BoardRows(t.B()), (Rows{"A..F..", "ABCF.."}));
    // The boards of the stages are there for the frames to be drawn from, so without animations
    // they hold no stones.
    EXPECT_TRUE(move.Marked.Stones.empty() && move.Fallen.Stones.empty());
}

} // namespace

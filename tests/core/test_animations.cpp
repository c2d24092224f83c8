/*
 * Checks the animations a click sets off by the event lines they leave: stones that break, stacks
 * that fall and columns that slide. The click tests build a small board from rows of letters,
 * click a cell by row and column counted from 1, and compare the ground, drawing and tick lines in
 * order. Cells in those lines count from 0, row by row, and measure 20 by 21 pixels. The returned
 * move also carries the boards of its stages, which show from which board a frame was drawn.
 */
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
        // Demanding all three numbers leaves out lines such as "draw-all fallen", where %d finds
        // no number. A drawing with dx=0 dy=0 shows a stone at its place and is skipped, so a cell
        // that never moves has no entry in the map.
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
    // Passes when the move holds no shifted drawing at all, so a caller has to check the drawn
    // lines as well.
    for (const Step& s : move.Steps) {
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
    t.Click(1, 1);
    Events expected;
    // A frame restores the ground under a stone before it draws the break picture there, cell 0
    // before cell 1. One tick follows both stones, so a larger group takes no longer to break.
    for (int frame = 0; frame < 4; ++frame) {
        const std::string f = std::to_string(frame);
        expected.insert(expected.end(), {"ground 0 0 20 21", "break " + f + " 0 0",
                                         "ground 20 0 20 21", "break " + f + " 20 0", "tick 11"});
    }
    // After the fourth tick the ground is copied once more with no picture on it, or the last
    // break frame would remain visible.
    expected.insert(expected.end(), {"ground 0 0 20 21", "ground 20 0 20 21"});
    EXPECT_EQ(t.Matching({"ground", "break", "tick"}), expected);
}

TEST(AnimateFall, SlidesTheStackDownInFourSteps) {
    TestGame t({"A.", "BB"}, Animated());
    const Move move = t.Click(2, 1);
    // The four ticks of 11 belong to the break of the two B, which ends before A moves. A falls
    // one row of 21 pixels in quarters of 5.25, rounded to 5, 11, 16 and 21. The ground strip
    // reaches from the top of the old cell to the new top edge of the stone, so its height equals
    // the dy drawn next.
    EXPECT_EQ(
        t.Matching({"draw 0 ", "ground 0 0 ", "tick", "draw-all"}),
        (Events{"tick 11", "tick 11", "tick 11", "tick 11", "ground 0 0 20 5", "draw 0 dx=0 dy=5",
                "tick 22", "ground 0 0 20 11", "draw 0 dx=0 dy=11", "tick 22", "ground 0 0 20 16",
                "draw 0 dx=0 dy=16", "tick 22", "ground 0 0 20 21", "draw 0 dx=0 dy=21", "tick 22",
                "draw-all fallen", "draw-all final"}));
    ExpectFramesDrawnBusy(move, Stage::Marked);
    // The falling stone is drawn from the board on which it still stands in its old cell.
    EXPECT_EQ(BoardRows(move.Marked), (Rows{"A.", ".."}));
    EXPECT_EQ(BoardRows(move.Fallen), (Rows{"..", "A."}));
    // The emptied second column has nothing to its right, so no slide follows and the final board
    // equals the fallen one.
    EXPECT_EQ(BoardRows(t.B()), (Rows{"..", "A."}));
}

TEST(AnimateFall, AStackOfTwoFallingTwoRowsIsDrawnTopFirst) {
    TestGame t({"A", "C", "B", "B"}, Animated());
    t.Click(4, 1);
    const auto shifted = ShiftedDrawings(t.Events);
    // Two rows are 42 pixels: the quarters 10.5, 21, 31.5 and 42 become 11, 21, 32 and 42.
    const std::vector<std::pair<int, int>> steps{{0, 11}, {0, 21}, {0, 32}, {0, 42}};
    EXPECT_EQ(shifted.at(0), steps);
    EXPECT_EQ(shifted.at(1), steps);
    // The stack moves as one block, with a single ground strip above it per step. The two draw
    // prefixes pick the first step, which is enough to show that cell 0 is drawn before cell 1.
    EXPECT_EQ(t.Matching({"ground 0 0 ", "draw 0 dx=0 dy=11", "draw 1 dx=0 dy=11"}),
              (Events{"ground 0 0 20 11", "draw 0 dx=0 dy=11", "draw 1 dx=0 dy=11",
                      "ground 0 0 20 21", "ground 0 0 20 32", "ground 0 0 20 42"}));
}

TEST(AnimateColumnShift, SlidesTheBlockLeftAndUncoversItsRightEdge) {
    TestGame t({"ARB", "ARB"}, Animated());
    const Move move = t.Click(1, 2);
    // The cells end at x=60, so a block shifted by 5 uncovers a strip at 55 and one shifted by 20
    // a strip at 40. The prefixes "ground 5" and "ground 4" keep out the copies of the break,
    // which lie at x=20.
    EXPECT_EQ(t.Matching({"draw 2 dx=-", "draw 5 dx=-", "ground 5", "ground 4", "tick 33"}),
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
    // A slide begins once the falling is over, so its frames come from the Fallen board, not from
    // the Marked one.
    ExpectFramesDrawnBusy(move, Stage::Fallen);
}

TEST(AnimateColumnShift, TwoGapsMoveTheirBlocksProportionally) {
    TestGame t({"ARRRRF", "ARBCRF"}, Animated());
    t.Click(1, 2);
    // The click empties columns 2 and 5. Columns 3 and 4 cross one gap of 20 pixels, column 6
    // crosses both, 40 pixels, within the same four ticks.
    const std::vector<std::pair<int, int>> one{{-5, 0}, {-10, 0}, {-15, 0}, {-20, 0}};
    const std::vector<std::pair<int, int>> two{{-10, 0}, {-20, 0}, {-30, 0}, {-40, 0}};
    const auto shifted = ShiftedDrawings(t.Events);
    // Cells 2 and 3 are empty by now but still listed: a block is drawn with its empty cells.
    EXPECT_EQ(shifted, (std::map<int, std::vector<std::pair<int, int>>>{
                           {2, one}, {3, one}, {8, one}, {9, one}, {5, two}, {11, two}}));
    EXPECT_EQ(t.Matching({"tick 33"}).size(), 4u);
}

// The offset is distance * step / 4, so 2 pixels give 0.5, 1, 1.5 and 2, rounded to 1, 1, 2 and 2.
// Step 4 has to return the full distance, or the last frame would miss the final place.
TEST(StepOffset, RoundsHalvesUp) {
    const std::vector<std::pair<int, std::vector<int>>> cases{{21, {5, 11, 16, 21}},
                                                              {20, {5, 10, 15, 20}},
                                                              {336, {84, 168, 252, 336}},
                                                              {2, {1, 1, 2, 2}}};
    for (const auto& [distance, offsets] : cases) {
        std::vector<int> got;
        for (int step = 1; step <= 4; ++step) {
            got.push_back(StepOffset(distance, step));
        }
        EXPECT_EQ(got, offsets) << distance;
    }
}

TEST(Animations, OffDrawNoFramesAndWaitForNothing) {
    GameSettings settings = Animated();
    settings.Animations = false;
    TestGame t({"ARRRRF", "ARBCRF"}, settings);
    const Move move = t.Click(1, 2);
    EXPECT_TRUE(t.Matching({"tick", "break", "ground", "draw-all"}).empty());
    EXPECT_TRUE(ShiftedDrawings(t.Events).empty());
    EXPECT_EQ(BoardRows(t.B()), (Rows{"A..F..", "ABCF.."}));
    // With animations off the boards of the stages in between hold no stones, so a reader of the
    // move must not index into them.
    EXPECT_TRUE(move.Marked.Stones.empty() && move.Fallen.Stones.empty());
}

} // namespace

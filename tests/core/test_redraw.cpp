// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells a move without animations draws again: the field still shows the board of before
// the move, so every cell whose look changed must be drawn, with the neighbours whose contour
// lines follow it, and nothing else (a large board must not pay for what stayed as it was).
#include "core/game.h"
#include "core/support_boards.h"
#include "support/board_check.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

struct RedrawCase {
    std::string Name;
    std::vector<std::string> Start;
    // The colour empty cells are left with by the moves before, one letter per cell ('.' keeps
    // the board's own); an empty cell looks empty whatever colour it keeps.
    std::vector<std::string> LeftOver;
    bool DrawRect = true;
    CellPos Click;
    // A stone of colour A thrown into this column instead of the click.
    std::optional<int> ThrowColumn;
    std::vector<std::string> Drawn;
};

void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.Name;
}

class RedrawnCells : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawnCells, AreTheChangedOnesAndTheirContours) {
    const RedrawCase& c = GetParam();
    GameSettings settings;
    settings.Animations = false;
    settings.Actions = true;
    settings.AutoDrop = c.ThrowColumn.has_value();
    settings.DrawRect = c.DrawRect;
    Board board = MakeBoard(c.Start);
    for (std::size_t r = 0; r < c.LeftOver.size(); ++r) {
        for (std::size_t col = 0; col < c.LeftOver[r].size(); ++col) {
            if (c.LeftOver[r][col] != '.') {
                board.Stones[r * c.LeftOver[r].size() + col].Colour =
                    ColourOfLetter(c.LeftOver[r][col]);
            }
        }
    }
    Game game(settings, board);
    const Move move = c.ThrowColumn
                          ? game.ThrowIn(*c.ThrowColumn, StoneKind::Normal, ColourOfLetter('A'))
                          : game.Click(board.IndexOfCell(c.Click.Row, c.Click.Column));
    ASSERT_TRUE(move.Changed());
    std::vector<std::string> drawn;
    for (const std::string& line : Transcript(move.Steps)) {
        if (line.rfind("draw ", 0) == 0) {
            drawn.push_back(line);
        }
    }
    EXPECT_EQ(drawn, c.Drawn);
    EXPECT_EQ(BoardInconsistency(game.GetBoard()), "");
}

// Cells are numbered row by row from 0 at the top left.
INSTANTIATE_TEST_SUITE_P(
    Table, RedrawnCells,
    ::testing::Values(
        // Column 3 moves two columns to the left: its empty top cell lands on an empty cell
        // that kept another colour, which looks the same and is not drawn.
        RedrawCase{"ColumnClosesOverEmptyCells",
                   {"...", "AAB"},
                   {"XYZ", "..."},
                   true,
                   {2, 1},
                   std::nullopt,
                   {"draw 3 dx=0 dy=0", "draw 4 dx=0 dy=0", "draw 5 dx=0 dy=0"}},
        // B and C fall; the stones of column 3 keep their look but their left contour lines
        // follow the cells beside them.
        RedrawCase{"FallRedrawsTheContoursBeside",
                   {"BCD", "AAD"},
                   {},
                   true,
                   {2, 1},
                   std::nullopt,
                   {"draw 0 dx=0 dy=0", "draw 1 dx=0 dy=0", "draw 2 dx=0 dy=0", "draw 3 dx=0 dy=0",
                    "draw 4 dx=0 dy=0", "draw 5 dx=0 dy=0"}},
        // Without contour lines a stone is drawn the same whatever lies beside it.
        RedrawCase{
            "WithoutContoursOnlyTheChangedCells",
            {"BCD", "AAD"},
            {},
            false,
            {2, 1},
            std::nullopt,
            {"draw 0 dx=0 dy=0", "draw 1 dx=0 dy=0", "draw 3 dx=0 dy=0", "draw 4 dx=0 dy=0"}},
        // The bomb falls to cell 4; its picture may reach into cell 5, which is drawn after it,
        // although that cell stays empty.
        RedrawCase{
            "SpecialStoneCoversTheCellBesideItAgain",
            {"*.", "A.", "A."},
            {},
            true,
            {2, 1},
            std::nullopt,
            {"draw 0 dx=0 dy=0", "draw 2 dx=0 dy=0", "draw 4 dx=0 dy=0", "draw 5 dx=0 dy=0"}},
        RedrawCase{"ThrownStoneAndTheContourBesideIt",
                   {"..", "B."},
                   {},
                   true,
                   {},
                   2,
                   {"draw 2 dx=0 dy=0", "draw 3 dx=0 dy=0"}}),
    [](const auto& info) { return info.param.Name; });

} // namespace

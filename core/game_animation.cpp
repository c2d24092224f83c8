// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

namespace tessalume {

namespace {

// Every animation shows four frames, a quarter of its way each.
constexpr int AnimationSteps = QuartersPerStone;
// Turns the runs, falls and gaps of a move into timed drawing steps, appended to move.Steps while
// the board stays as it is. A frame draws its cells and then waits with a Tick. Offsets count
// quarters of a stone, so a distance in cells times the frame number reaches the full distance in
// frame four. The steps name the stage they draw from, so the move needs its Marked and Fallen
// boards by the time they are shown.
constexpr DrawFlags Busy{false, false, true};
constexpr DrawFlags Dropping{false, true, true};

} // namespace

void Game::AnimateBreak(Move& move) const {
    // One pass more than there are frames: the last one just puts the ground back, with no break
    // picture and no wait.
    for (int pass = 0; pass <= AnimationSteps; ++pass) {
        for (const RemovalEntry& run : move.Runs) {
            for (int a = 0; a < run.Count; ++a) {
                // A run is given by its lowest cell and goes up: with ten columns, index 45 and
                // count 3 mean cells 45, 35 and 25.
                const int cell = run.Index - a * board_.ColumnCount;
                move.Steps.push_back(step::CopyGround{cell});
                if (pass < AnimationSteps) {
                    move.Steps.push_back(step::DrawBreak{pass, cell});
                }
            }
        }
        if (pass < AnimationSteps) {
            move.Steps.push_back(step::Tick{settings_.AniIntervalDelete});
        }
    }
}

// The stones are drawn from their old cells, which still hold them on the Marked board.
void Game::AnimateFall(Move& move) const {
    if (move.Falls.empty()) {
        return;
    }
    for (int stepNo = 1; stepNo <= AnimationSteps; ++stepNo) {
        for (const FallEntry& fall : move.Falls) {
            // A fall of 2 cells gives 2, 4, 6 and 8 quarters, the last being the full 2 cells.
            const int offset = fall.Distance * stepNo;
            for (int k = fall.Count - 1; k >= 0; --k) {
                const int cell = fall.Index - k * board_.ColumnCount;
                // The stones of a fall move as one block, so the part they uncover begins at the
                // top stone's old cell and is offset high; one ground copy there is enough.
                if (k == fall.Count - 1) {
                    move.Steps.push_back(step::CopyGround{cell, 0, QuartersPerStone, offset});
                }
                move.Steps.push_back(step::DrawCell{Stage::Marked, cell, 0, offset, Busy});
            }
        }
        move.Steps.push_back(step::Tick{settings_.AniIntervalMoveStone});
    }
}

void Game::AnimateColumnShift(Move& move) const {
    if (move.Gaps.empty()) {
        return;
    }
    for (int stepNo = 1; stepNo <= AnimationSteps; ++stepNo) {
        for (const ColumnGap& gap : move.Gaps) {
            const int dx = gap.Shift * stepNo;
            const int lastColumn = gap.Column + gap.Span;
            // The sliding block starts behind the empty columns. Column 3, Count 1 and Span 2 mean
            // that column 3 is empty and columns 4 and 5 slide left.
            for (int column = gap.Column + gap.Count; column <= lastColumn; ++column) {
                for (int row = 1; row <= board_.RowCount; ++row) {
                    const int cell = board_.IndexOfCell(row, column);
                    // The block uncovers ground just at its right end, so the last column alone
                    // needs the copy.
                    if (column == lastColumn) {
                        move.Steps.push_back(step::CopyGround{cell, 0, dx, QuartersPerStone});
                    }
                    move.Steps.push_back(step::DrawCell{Stage::Fallen, cell, -dx, 0, Busy});
                }
            }
        }
        move.Steps.push_back(step::Tick{settings_.AniIntervalMoveRow});
    }
}

void Game::AnimateDrop(Move& move, int cell) const {
    const int rows = board_.CellOfIndex(cell).Row;
    for (int frame = AnimationSteps - 1; frame >= 0; --frame) {
        // For row 8 the offsets are 24, 16, 8 and 0 quarters, so the stone shows 6, 4, 2 and 0
        // cells above its place.
        const int offset = rows * frame;
        move.Steps.push_back(step::DrawCell{Stage::Marked, cell, 0, -offset, Dropping});
        move.Steps.push_back(step::Tick{settings_.AniIntervalDrop});
        // Wipes the stone after its wait, in the last frame too; ThrowIn therefore draws the cell
        // once more afterwards.
        move.Steps.push_back(step::CopyGround{cell, -offset});
    }
}

} // namespace tessalume

#include "core/game.h"
#include "core/game_scope.h"

#include <algorithm>
#include <exception>

namespace {

// Every animation shows four frames.
constexpr int AnimationSteps = 4;

} // namespace

int Game::StepOffset(int distance, int step) {
    // distance * step / 4 to the nearest integer, halves up.
    return (distance * step * 2 + AnimationSteps) / (2 * AnimationSteps);
}

void Game::WaitForTick(int intervalMs) {
    if (viewClosing_) {
        return;
    }
    if (!view_.WaitForTick(std::max(0, intervalMs))) {
        viewClosing_ = true;
        PendingClicks.clear();
    }
}

void Game::AnimateBreak() {
    FlagScope busy(AnimationBusy);
    const int width = board_.StoneWidth;
    const int height = board_.StoneHeight;
    for (int pass = 0; pass <= AnimationSteps; ++pass) {
        AnimationBusy = pass < AnimationSteps;
        for (const RemovalEntry& run : RemovalList) {
            for (int a = 0; a < run.Count; ++a) {
                const Stone& cell =
                    board_.Stones[static_cast<std::size_t>(run.Index - a * board_.ColumnCount)];
                view_.CopyGround(cell.Left, cell.Top, width, height);
                if (pass < AnimationSteps) {
                    view_.DrawBreakFrame(pass, cell.Left, cell.Top);
                }
            }
        }
        if (pass < AnimationSteps) {
            WaitForTick(settings_.AniIntervalDelete);
        }
    }
}

void Game::AnimateFall() {
    if (FallList.empty()) {
        return;
    }
    FlagScope busy(AnimationBusy);
    for (int step = 1; step <= AnimationSteps; ++step) {
        for (const FallEntry& fall : FallList) {
            const int offset = StepOffset(fall.Distance * board_.StoneHeight, step);
            for (int k = fall.Count - 1; k >= 0; --k) {
                const Stone& stone =
                    board_.Stones[static_cast<std::size_t>(fall.Index - k * board_.ColumnCount)];
                if (k == fall.Count - 1) {
                    view_.CopyGround(stone.Left, stone.Top, board_.StoneWidth, offset);
                }
                view_.DrawStone(stone, 0, offset);
            }
        }
        WaitForTick(settings_.AniIntervalMoveStone);
    }
}

void Game::AnimateColumnShift() {
    if (GapList.empty()) {
        return;
    }
    FlagScope busy(AnimationBusy);
    for (int step = 1; step <= AnimationSteps; ++step) {
        for (const ColumnGap& gap : GapList) {
            const int dx = StepOffset(gap.Shift * board_.StoneWidth, step);
            const int lastColumn = gap.Column + gap.Span;
            for (int column = gap.Column + gap.Count; column <= lastColumn; ++column) {
                for (int row = 1; row <= board_.RowCount; ++row) {
                    const Stone& cell =
                        board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(row, column))];
                    if (column == lastColumn) {
                        view_.CopyGround(cell.Left + board_.StoneWidth - dx, cell.Top, dx,
                                         board_.StoneHeight);
                    }
                    // One cell that cannot be drawn must not stop the slide.
                    try {
                        view_.DrawStone(cell, -dx, 0);
                    } catch (const std::exception&) {
                    }
                }
            }
        }
        WaitForTick(settings_.AniIntervalMoveRow);
    }
}

void Game::AnimateDrop(int cell) {
    if (!board_.Contains(cell)) {
        return;
    }
    // A drop from the ramp is a change of the board like a move: undo waits for it.
    DepthScope scope(moveDepth_);
    FlagScope busy(AnimationBusy);
    const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    const int distance = board_.CellOfIndex(cell).Row * board_.StoneHeight;
    for (int frame = AnimationSteps - 1; frame >= 0; --frame) {
        const int offset = StepOffset(distance, frame);
        view_.DrawStone(stone, 0, -offset);
        WaitForTick(settings_.AniIntervalDrop);
        view_.CopyGround(stone.Left, stone.Top - offset, board_.StoneWidth, board_.StoneHeight);
    }
}

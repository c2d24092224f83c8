// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/saturating_add.h"
#include "core/sound_names.h"

#include <algorithm>
#include <limits>

namespace tessalume {

namespace {

// Turns a click or a thrown stone into points, a changed board and the steps that show it.
// CellsTakenBy picks the cells a click takes, by blast shape or by colour group, and PreviewClick
// reports them without touching the board. After Mark has emptied the taken cells, Resolve scores
// them, has FormRuns and BuildFallList work out what falls, moves the stones, and then closes the
// columns FindGaps reports. The stages pass their results on in the Move while board_ changes
// under them, so their order is fixed.
constexpr std::int64_t MaxPoints32 = std::numeric_limits<std::int32_t>::max();

} // namespace

// The points are (n - 2) squared plus n: 2 cells give 2, 5 cells give 9 + 5 = 14, and the 0 cells
// of a thrown stone give 4. The sum is made in 64 bits, because the square alone leaves 32 bits
// from n = 46343 on, and is then capped.
std::int32_t Game::PointsForGroup(std::int32_t n) {
    const std::int64_t d = static_cast<std::int64_t>(n) - 2;
    return static_cast<std::int32_t>(std::min(d * d + n, MaxPoints32));
}

// Lists what the special stone at index hits, by its kind alone. Stones of whatever colour or kind
// are listed, rocks too, and a special stone that is hit does not set off its own shape. Normal
// stones and rocks have no shape and give an empty list.
std::vector<std::int32_t> Game::CollectGroup(int index) const {
    std::vector<std::int32_t> list;
    if (!board_.Contains(index)) {
        return list;
    }
    const auto add = [&](int cell) {
        if (cell >= 0 && board_.Stones[static_cast<std::size_t>(cell)].Present) {
            list.push_back(cell);
        }
    };
    const CellPos pos = board_.CellOfIndex(index);
    switch (board_.Stones[static_cast<std::size_t>(index)].Kind) {
    case StoneKind::Bomb: {
        const int above = board_.NeighbourOf(index, Direction::Vertical, -1);
        const int below = board_.NeighbourOf(index, Direction::Vertical, +1);
        // A centre off the board drops its whole row of three, so a bomb in a corner covers 4
        // cells instead of 9.
        for (int centre : {above, index, below}) {
            if (centre < 0) {
                continue;
            }
            add(board_.NeighbourOf(centre, Direction::Horizontal, -1));
            add(centre);
            add(board_.NeighbourOf(centre, Direction::Horizontal, +1));
        }
        break;
    }
    case StoneKind::RocketRight:
        for (int column = pos.Column; column <= board_.ColumnCount; ++column) {
            add(board_.IndexOfCell(pos.Row, column));
        }
        break;
    case StoneKind::RocketDown:
        for (int row = pos.Row; row <= board_.RowCount; ++row) {
            add(board_.IndexOfCell(row, pos.Column));
        }
        break;
    case StoneKind::RocketLeft:
        for (int column = 1; column <= pos.Column; ++column) {
            add(board_.IndexOfCell(pos.Row, column));
        }
        break;
    case StoneKind::Normal:
    case StoneKind::Rock:
        break;
    }
    return list;
}

// A flood fill from index over neighbours of equal colour; kinds are not compared. The start cell
// goes into the result unchecked, so callers must pass a cell on the board that holds a stone.
std::vector<std::int32_t> Game::GroupOf(int index) const {
    // Its own marks: the board stays as it is, whatever colours it holds. An explicit stack: a
    // group can cover the whole board, and boards can be large.
    std::vector<bool> seen(board_.Stones.size(), false);
    std::vector<std::int32_t> group{index};
    std::vector<int> toVisit{index};
    seen[static_cast<std::size_t>(index)] = true;
    while (!toVisit.empty()) {
        const int cell = toVisit.back();
        const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
        toVisit.pop_back();
        for (int neighbour : board_.Neighbours(cell)) {
            if (neighbour < 0 || seen[static_cast<std::size_t>(neighbour)]) {
                continue;
            }
            const Stone& other = board_.Stones[static_cast<std::size_t>(neighbour)];
            if (other.Present && other.Colour == stone.Colour) {
                // Marked when pushed, not when visited: a cell reached from two sides still enters
                // the group once, and the group's size is what gets scored.
                seen[static_cast<std::size_t>(neighbour)] = true;
                group.push_back(neighbour);
                toVisit.push_back(neighbour);
            }
        }
    }
    return group;
}

// Unlike CellsTakenBy this does not look at settings_.Actions, and it counts a lone normal stone
// as 1. A rock counts 0, from the empty list of CollectGroup.
std::int32_t Game::CountGroup(int index) const {
    if (!board_.Contains(index) || !board_.Stones[static_cast<std::size_t>(index)].Present) {
        return 0;
    }
    if (board_.Stones[static_cast<std::size_t>(index)].Kind != StoneKind::Normal) {
        return static_cast<std::int32_t>(CollectGroup(index).size());
    }
    return static_cast<std::int32_t>(GroupOf(index).size());
}

// An empty result means that a click here takes nothing, as for a lone normal stone. The cell must
// be on the board; PreviewClick checks that first. SameColourNeighbours is read as stored, so it
// has to be up to date after each change of the board.
std::vector<std::int32_t> Game::CellsTakenBy(int cell) const {
    const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    if (settings_.Actions && stone.Kind != StoneKind::Normal) {
        return CollectGroup(cell);
    }
    // A special stone of a game without them (a board laid out by hand) goes with the special
    // stones beside it, as a group of their colour.
    if (stone.SameColourNeighbours >= 1 || stone.Kind != StoneKind::Normal) {
        return GroupOf(cell);
    }
    return {};
}

ClickPreview Game::PreviewClick(int cell) const {
    ClickPreview preview;
    if (!running_ || !board_.Contains(cell)) {
        return preview;
    }
    const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    if (!stone.Present || stone.Kind == StoneKind::Rock) {
        return preview;
    }
    preview.Cells = CellsTakenBy(cell);
    if (!preview.Cells.empty()) {
        preview.Points = PointsForGroup(static_cast<std::int32_t>(preview.Cells.size()));
    }
    return preview;
}

// Only Present is cleared. Colour and kind stay in the cell, where Resolve still reads them for
// the history entry.
void Game::Mark(Move& move, int index) {
    NoteChange(index);
    board_.Stones[static_cast<std::size_t>(index)].Present = false;
    move.Taken.push_back(index);
}

// Sorts the taken cells column by column, top to bottom, and folds each vertical run into the
// entry of its lowest cell.
void Game::FormRuns(Move& move) const {
    std::vector<RemovalEntry> cells;
    cells.reserve(move.Taken.size());
    for (int index : move.Taken) {
        const CellPos pos = board_.CellOfIndex(index);
        cells.push_back({index, pos.Row, pos.Column, 0});
    }
    // Within a column the index grows with the row, so sorting by index gives top to bottom.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.Column != b.Column ? a.Column < b.Column : a.Index < b.Index;
    });
    // With rows 3, 4 and 6 of a column taken, row 4 extends the run of row 3 to {row 4, count 2},
    // and row 6 starts a run of its own with count 1.
    for (const RemovalEntry& entry : cells) {
        if (!move.Runs.empty() && move.Runs.back().Column == entry.Column &&
            move.Runs.back().Row + 1 == entry.Row) {
            RemovalEntry& run = move.Runs.back();
            run.Index = entry.Index;
            run.Row = entry.Row;
            ++run.Count;
        } else {
            move.Runs.push_back({entry.Index, entry.Row, entry.Column, 1});
        }
    }
}

// Each fall names the lowest stone of a stack, its height and how far it drops. With rows 3, 4 and
// 6 taken and stones in 1, 2 and 5, the run at 6 gives row 5 a drop of 1; the run at 4 then gives
// the two stones ending at row 2 a drop of 3.
void Game::BuildFallList(Move& move) const {
    int column = 0;
    int removedBelow = 0;
    // Backwards, so that the lowest run of a column comes first. removedBelow needs that order to
    // add up, and Resolve needs it to move lower stacks out of the way of higher ones.
    for (auto run = move.Runs.rbegin(); run != move.Runs.rend(); ++run) {
        if (run->Column != column) {
            column = run->Column;
            removedBelow = 0;
        }
        removedBelow += run->Count;
        int stack = 0;
        for (int row = run->Row - run->Count; row >= 1; --row) {
            if (!board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(row, column))].Present) {
                break;
            }
            ++stack;
        }
        if (stack >= 1) {
            move.Falls.push_back(
                {board_.IndexOfCell(run->Row - run->Count, column), stack, removedBelow});
        }
    }
}

// Returns the rightmost column with a stone, 0 for an empty board. Empty columns to the right of
// it are no gaps, as nothing has to move over them. Span and Shift stay 0 here; Resolve fills them
// in.
int Game::FindGaps(Move& move) const {
    int rightmostFilled = 0;
    std::vector<int> emptyColumns;
    for (int column = board_.ColumnCount; column >= 1; --column) {
        if (!board_.ColumnEmpty(column)) {
            if (rightmostFilled == 0) {
                rightmostFilled = column;
            }
        } else if (rightmostFilled != 0) {
            emptyColumns.push_back(column);
        }
    }
    std::reverse(emptyColumns.begin(), emptyColumns.end());
    int previous = -1;
    for (int column : emptyColumns) {
        // Adjacent empty columns become one gap: 2, 3 and 6 give {2, count 2} and {6, count 1}.
        if (!move.Gaps.empty() && column == previous + 1) {
            ++move.Gaps.back().Count;
        } else {
            move.Gaps.push_back({column, 1, 0, 0});
        }
        previous = column;
    }
    return rightmostFilled;
}

// Scores the taken cells, lets the stones above them fall and closes the emptied columns. A
// thrown stone (drop) has nothing taken: it scores the points of an empty group and moves left
// with its column.
void Game::Resolve(Move& move, bool drop) {
    const bool animated = settings_.Animations;
    // Moving an empty cell onto an empty cell changes nothing anyone sees or counts.
    const auto moveStone = [this](int from, int to) {
        if (board_.Contains(from) && board_.Contains(to) &&
            (board_.Stones[static_cast<std::size_t>(from)].Present ||
             board_.Stones[static_cast<std::size_t>(to)].Present)) {
            NoteChange(from);
            NoteChange(to);
        }
        board_.MoveStone(from, to);
    };

    // For a recorded move the entry at the back of history_ must already be the one of this move.
    // The stones are copied into it now, because the falls below overwrite their cells.
    HistoryEntry* entry = move.Recorded ? &history_.back() : nullptr;
    if (entry != nullptr) {
        entry->Taken.reserve(move.Taken.size());
        for (int cell : move.Taken) {
            const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
            entry->Taken.push_back({cell, stone.Colour, stone.Kind});
        }
    }

    move.Points = PointsForGroup(static_cast<std::int32_t>(move.Taken.size()));
    board_.LastMovePoints = move.Points;
    board_.Score = SaturatingAdd(board_.Score, move.Points);
    move.Steps.push_back(step::Points{move.Points});

    FormRuns(move);
    BuildFallList(move);

    if (animated) {
        if (drop) {
            // The thrown stone's board is already the first stage.
            PlaySound(move, SoundName::Drop);
        } else {
            move.Marked = board_;
            PlayMoveSound(move, SoundName::HitAnimated);
        }
        AnimateBreak(move);
        AnimateFall(move);
    }

    const int columns = board_.ColumnCount;
    for (const FallEntry& fall : move.Falls) {
        // From the bottom of the stack upwards, so each stone lands on a cell that is already
        // vacated.
        for (int u = 0; u < fall.Count; ++u) {
            moveStone(fall.Index - u * columns, fall.Index + (fall.Distance - u) * columns);
        }
    }

    const int rightmostFilled = FindGaps(move);
    if (animated) {
        move.Fallen = board_;
        move.Steps.push_back(step::DrawAll{Stage::Fallen});
    }
    std::int32_t shift = 0;
    for (std::size_t g = 0; g < move.Gaps.size(); ++g) {
        ColumnGap& gap = move.Gaps[g];
        // A gap moves the columns up to the next gap, the last one those up to the rightmost
        // filled column. Shift adds up all gaps so far: with columns 2, 3 and 6 empty and 8 the
        // last filled, 4 and 5 move by 2, and 7 and 8 by 3.
        const int lastMoved =
            g + 1 < move.Gaps.size() ? move.Gaps[g + 1].Column - 1 : rightmostFilled;
        gap.Span = lastMoved - gap.Column;
        shift += gap.Count;
        gap.Shift = shift;
    }
    if (animated) {
        AnimateColumnShift(move);
    }
    // Stored only now that Span and Shift are filled in. A throw before the first recorded move
    // has no entry to go to and is not noted in the history.
    if (entry != nullptr) {
        entry->Gaps = move.Gaps;
    } else if (drop && !history_.empty()) {
        // Undo of the last move takes the stones thrown in since with it.
        history_.back().Throws.push_back({move.Cell, move.Gaps});
    }
    // Left to right, so that the target columns are free or already moved when a column arrives.
    for (const ColumnGap& gap : move.Gaps) {
        for (int column = gap.Column + gap.Count; column <= gap.Column + gap.Span; ++column) {
            for (int row = 1; row <= board_.RowCount; ++row) {
                moveStone(board_.IndexOfCell(row, column),
                          board_.IndexOfCell(row, column - gap.Shift));
            }
        }
    }
    // Without animations the field still shows the board of before the move: what changed is
    // drawn again.
    const std::vector<CellChange> changes = RecountChanges();
    if (animated) {
        move.Steps.push_back(step::DrawAll{Stage::Final});
    } else {
        DrawChangedStones(move, changes);
    }
}

} // namespace tessalume

#include "core/game.h"
#include "core/game_scope.h"
#include "core/saturating_add.h"
#include "core/sound_names.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t MaxPoints32 = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t Game::PointsForGroup(std::int32_t n) {
    const std::int64_t d = static_cast<std::int64_t>(n) - 2;
    return static_cast<std::int32_t>(std::min(d * d + n, MaxPoints32));
}

void Game::CollectGroup(int index, std::vector<int>& list) const {
    list.clear();
    if (!board_.Contains(index)) {
        return;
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
}

void Game::MarkForRemoval(int index, bool spread) {
    if (!board_.Contains(index)) {
        return;
    }
    // An explicit stack: a group can cover the whole board, and boards can be large.
    std::vector<int> toVisit;
    const auto mark = [&](int cell) {
        board_.Stones[static_cast<std::size_t>(cell)].Present = false;
        RemovalList.push_back({cell, 0, 0, 0});
        toVisit.push_back(cell);
    };
    mark(index);
    while (spread && !toVisit.empty()) {
        const Stone& stone = board_.Stones[static_cast<std::size_t>(toVisit.back())];
        toVisit.pop_back();
        for (int neighbour : stone.Neighbours) {
            if (neighbour < 0) {
                continue;
            }
            const Stone& other = board_.Stones[static_cast<std::size_t>(neighbour)];
            if (other.Present && other.Colour == stone.Colour) {
                mark(neighbour);
            }
        }
    }
}

// Sorts the marked cells column by column, top to bottom, and folds each vertical run into the
// entry of its lowest cell.
void Game::FormRuns() {
    for (RemovalEntry& entry : RemovalList) {
        const CellPos pos = board_.CellOfIndex(entry.Index);
        entry.Row = pos.Row;
        entry.Column = pos.Column;
    }
    std::sort(RemovalList.begin(), RemovalList.end(), [](const auto& a, const auto& b) {
        return a.Column != b.Column ? a.Column < b.Column : a.Index < b.Index;
    });
    std::vector<RemovalEntry> runs;
    for (const RemovalEntry& entry : RemovalList) {
        if (!runs.empty() && runs.back().Column == entry.Column &&
            runs.back().Row + 1 == entry.Row) {
            RemovalEntry& run = runs.back();
            run.Index = entry.Index;
            run.Row = entry.Row;
            ++run.Count;
        } else {
            runs.push_back({entry.Index, entry.Row, entry.Column, 1});
        }
    }
    RemovalList = std::move(runs);
}

void Game::BuildFallList() {
    int column = 0;
    int removedBelow = 0;
    for (auto run = RemovalList.rbegin(); run != RemovalList.rend(); ++run) {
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
            FallList.push_back(
                {board_.IndexOfCell(run->Row - run->Count, column), stack, removedBelow});
        }
    }
}

int Game::FindGaps() {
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
        if (!GapList.empty() && column == previous + 1) {
            ++GapList.back().Count;
        } else {
            GapList.push_back({column, 1, 0, 0});
        }
        previous = column;
    }
    return rightmostFilled;
}

void Game::ResolveRemoval() {
    DepthScope scope(moveDepth_);
    // The lists are empty between moves, whatever happens inside one.
    struct ListCleaner {
        Game& game;
        ~ListCleaner() {
            game.RemovalList.clear();
            game.FallList.clear();
            game.GapList.clear();
        }
    } cleaner{*this};

    // Without animations the field still shows the board of before the move; the marked cells
    // were taken off the board but not yet off the field.
    std::vector<std::uint64_t> shownBefore;
    if (!settings_.Animations) {
        shownBefore = CellLooks();
        for (const RemovalEntry& entry : RemovalList) {
            shownBefore[static_cast<std::size_t>(entry.Index)] = ~std::uint64_t{0};
        }
    }

    const std::int32_t points = PointsForGroup(static_cast<std::int32_t>(RemovalList.size()));
    board_.LastMovePoints = points;
    board_.Score = SaturatingAdd(board_.Score, points);
    view_.ReportMovePoints(points);

    FormRuns();
    BuildFallList();

    if (settings_.Animations) {
        if (ResolvingDrop) {
            PlaySound(SoundName::Drop);
        } else {
            PlayMoveSound(SoundName::HitAnimated);
        }
        AnimateBreak();
        AnimateFall();
    }

    const int columns = board_.ColumnCount;
    for (const FallEntry& fall : FallList) {
        for (int u = 0; u < fall.Count; ++u) {
            board_.MoveStone(fall.Index - u * columns, fall.Index + (fall.Distance - u) * columns);
        }
    }

    const int rightmostFilled = FindGaps();
    if (settings_.Animations) {
        DrawAllStones();
    }
    std::int32_t shift = 0;
    for (std::size_t g = 0; g < GapList.size(); ++g) {
        ColumnGap& gap = GapList[g];
        const int lastMoved = g + 1 < GapList.size() ? GapList[g + 1].Column - 1 : rightmostFilled;
        gap.Span = lastMoved - gap.Column;
        shift += gap.Count;
        gap.Shift = shift;
    }
    if (settings_.Animations) {
        AnimateColumnShift();
    }
    for (const ColumnGap& gap : GapList) {
        for (int column = gap.Column + gap.Count; column <= gap.Column + gap.Span; ++column) {
            for (int row = 1; row <= board_.RowCount; ++row) {
                board_.MoveStone(board_.IndexOfCell(row, column),
                                 board_.IndexOfCell(row, column - gap.Shift));
            }
        }
    }

    board_.RecountBoard();
    if (settings_.Animations) {
        DrawAllStones();
    } else {
        DrawChangedStones(shownBefore);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "core/random_source.h"
#include "core/stone.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tessalume {

enum class Direction { Vertical, Horizontal };

struct CellPos {
    int Row = 0;    // 1 = top row
    int Column = 0; // 1 = leftmost column
    bool operator==(const CellPos&) const = default;
};

// What a cell shows and what it counts as: an empty cell is empty whatever kind and colour it had
// last.
struct CellLook {
    bool Present = false;
    StoneKind Kind = StoneKind::Normal;
    ColourValue Colour = 0;
    bool operator==(const CellLook&) const = default;
};

inline CellLook LookOf(const Stone& stone) {
    return stone.Present ? CellLook{true, stone.Kind, stone.Colour} : CellLook{};
}

// The grid of one game and its counters. Cells are numbered row by row from the top left.
class Board {
public:
    std::vector<Stone> Stones;
    std::int32_t ColumnCount = 0;
    std::int32_t RowCount = 0;
    std::int32_t TotalStones = 0;
    std::int32_t StonesLeft = 0;
    std::int32_t GroupStones = 0;
    std::int32_t ActionStones = 0;
    std::int32_t Score = 0;
    std::int32_t LastMovePoints = 0;

    // Sets the size and fills every cell with a new random stone.
    void BuildBoard(const GameSettings& settings, int columns, int rows, RandomSource& random);
    // An empty grid of the given size (every cell absent), for callers that place stones
    // themselves.
    void MakeEmpty(int columns, int rows);

    int IndexOfCell(int row, int column) const { return (row - 1) * ColumnCount + column - 1; }
    CellPos CellOfIndex(int index) const {
        const int row = RowIndex(index);
        return {row + 1, index - row * ColumnCount + 1};
    }
    int NeighbourOf(int index, Direction direction, int offset) const;
    // The cells above, left of, right of and below index (see NeighbourSlot); -1 past an edge.
    std::array<std::int32_t, 4> Neighbours(int index) const {
        const int column = index - RowIndex(index) * ColumnCount;
        return {index >= ColumnCount ? index - ColumnCount : -1, column > 0 ? index - 1 : -1,
                column + 1 < ColumnCount ? index + 1 : -1,
                index + ColumnCount < TotalStones ? index + ColumnCount : -1};
    }
    bool ColumnEmpty(int column) const;
    bool Contains(int index) const { return index >= 0 && index < TotalStones; }

    void CountSameNeighbours(int index);
    void RecountBoard();
    // Adds what the cell counts for (sign +1) to the counters, or takes it out again (sign -1):
    // a stone, and an action stone or a stone of a group, by its neighbour count as it stands.
    void CountCell(int index, int sign);
    void MoveStone(int from, int to);

private:
    // The row of a cell, from 0. Every count of a move asks for it several times a cell, and a
    // division by the column count costs several times a multiplication by its inverse, which
    // gives the same quotient while the cells are fewer than 2^20 (the window builds at most a
    // million); a larger board divides.
    static constexpr int InverseShift = 40;
    static constexpr std::int64_t ExactCells = std::int64_t{1} << 20;
    int RowIndex(int index) const {
        return columnInverse_ != 0
                   ? static_cast<int>((static_cast<std::uint64_t>(index) * columnInverse_) >>
                                      InverseShift)
                   : index / ColumnCount;
    }
    std::uint64_t columnInverse_ = 0;
};

ColourValue RandomStoneColour(const GameSettings& settings, RandomSource& random);
StoneKind RandomStoneKind(const GameSettings& settings, RandomSource& random);

} // namespace tessalume

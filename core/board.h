#pragma once

#include "core/field_geometry.h"
#include "core/game_settings.h"
#include "core/random_source.h"
#include "core/stone.h"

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
    std::int32_t StoneWidth = 20;
    std::int32_t StoneHeight = 21;
    std::int32_t TotalStones = 0;
    std::int32_t StonesLeft = 0;
    std::int32_t GroupStones = 0;
    std::int32_t ActionStones = 0;
    std::int32_t Score = 0;
    std::int32_t LastMovePoints = 0;

    // Sets the geometry and fills every cell with a new random stone; the neighbours are linked.
    void BuildBoard(const GameSettings& settings, int columns, int rows, RandomSource& random);
    // An empty grid of the given size (every cell absent, neighbours linked), for callers that
    // place stones themselves.
    void MakeEmpty(int columns, int rows, int stoneWidth, int stoneHeight);

    int IndexOfCell(int row, int column) const { return (row - 1) * ColumnCount + column - 1; }
    CellPos CellOfIndex(int index) const {
        return {index / ColumnCount + 1, index % ColumnCount + 1};
    }
    int IndexAtPoint(int x, int y) const {
        return IndexOfCell((y - 1) / StoneHeight + 1, (x - 1) / StoneWidth + 1);
    }
    int NeighbourOf(int index, Direction direction, int offset) const;
    bool ColumnEmpty(int column) const;
    bool Contains(int index) const { return index >= 0 && index < TotalStones; }
    FieldGeometry Geometry() const { return {ColumnCount, RowCount, StoneWidth, StoneHeight}; }
    // The board's size in field pixels; a board that fits (FieldGeometry::Fits) stays in int.
    int FieldWidth() const { return static_cast<int>(Geometry().Width()); }
    int FieldHeight() const { return static_cast<int>(Geometry().Height()); }

    void CountSameNeighbours(int index, bool recomputeNeighbours);
    // recomputeNeighbours is true while a game is being set up.
    void RecountBoard(bool recomputeNeighbours = false);
    // Adds what the cell counts for (sign +1) to the counters, or takes it out again (sign -1):
    // a stone, and an action stone or a stone of a group, by its neighbour count as it stands.
    void CountCell(int index, int sign);
    void MoveStone(int from, int to);
};

ColourValue RandomStoneColour(const GameSettings& settings, RandomSource& random);
StoneKind RandomStoneKind(const GameSettings& settings, RandomSource& random);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board.h"

namespace tessalume {

// Fills the grid of a game, answers questions about neighbouring cells and keeps the counters.
// MakeEmpty and BuildBoard both end in RecountBoard, which takes each cell through
// CountSameNeighbours and then CountCell. MoveStone leaves neighbour counts and counters as they
// were, so they are stale until the cells are counted again. The two random functions supply
// colour and kind to BuildBoard.
void Board::MakeEmpty(int columns, int rows) {
    ColumnCount = columns;
    RowCount = rows;
    TotalStones = columns * rows;
    // n * ceil(2^40 / d) / 2^40 errs by less than n / 2^40, which stays below the 1 / d that
    // separates n / d from the next whole number while n * d < 2^40.
    columnInverse_ =
        columns > 0 && TotalStones < ExactCells
            ? ((std::uint64_t{1} << InverseShift) + static_cast<std::uint64_t>(columns) - 1) /
                  static_cast<std::uint64_t>(columns)
            : 0;
    Stones.assign(static_cast<std::size_t>(TotalStones), Stone{});
    Score = LastMovePoints = 0;
    RecountBoard();
}

void Board::BuildBoard(const GameSettings& settings, int columns, int rows, RandomSource& random) {
    MakeEmpty(columns, rows);
    for (Stone& s : Stones) {
        s.Present = true;
        // Colour is drawn before kind, and drawn even when a special kind then replaces it;
        // another order would turn the same random stream into a different board.
        s.Colour = RandomStoneColour(settings, random);
        s.Kind = RandomStoneKind(settings, random);
        if (s.Kind != StoneKind::Normal) {
            s.Colour = ActionColour;
        }
    }
    RecountBoard();
}

int Board::NeighbourOf(int index, Direction direction, int offset) const {
    const CellPos cell = CellOfIndex(index);
    if (direction == Direction::Vertical) {
        // Rows count from 1: in row 1 an offset of -1 leaves the board (1 >= 1), while in row 3 of
        // 5 an offset of 2 still fits (5 - 3 is not below 2).
        if ((offset > 0 && RowCount - cell.Row < offset) || (offset < 0 && -offset >= cell.Row)) {
            return -1;
        }
        return index + offset * ColumnCount;
    }
    if ((offset > 0 && ColumnCount - cell.Column < offset) ||
        (offset < 0 && -offset >= cell.Column)) {
        return -1;
    }
    return index + offset;
}

bool Board::ColumnEmpty(int column) const {
    // The bottom cell alone decides, which holds only while stones rest on the bottom row without
    // gaps beneath them.
    return !Stones[static_cast<std::size_t>(IndexOfCell(RowCount, column))].Present;
}

void Board::CountSameNeighbours(int index) {
    Stone& s = Stones[static_cast<std::size_t>(index)];
    s.SameColourNeighbours = 0;
    if (!s.Present) {
        return;
    }
    for (int n : Neighbours(index)) {
        if (n < 0) {
            continue;
        }
        const Stone& other = Stones[static_cast<std::size_t>(n)];
        if (other.Present && other.Colour == s.Colour) {
            ++s.SameColourNeighbours;
        }
    }
}

void Board::RecountBoard() {
    StonesLeft = GroupStones = ActionStones = 0;
    for (int i = 0; i < TotalStones; ++i) {
        CountSameNeighbours(i);
        // One pass is enough: CountCell reads only the neighbour count of its own cell, set just
        // before.
        CountCell(i, +1);
    }
}

// To change a stone, take it out with -1 while its old kind and neighbour count still stand, or
// the counters drift.
void Board::CountCell(int index, int sign) {
    const Stone& s = Stones[static_cast<std::size_t>(index)];
    if (!s.Present) {
        return;
    }
    if (IsActionStone(s.Kind)) {
        ActionStones += sign;
    }
    // Adjacent special stones share ActionColour and so count each other as neighbours; the kind
    // test keeps them out of the groups.
    if (s.Kind == StoneKind::Normal && s.SameColourNeighbours >= 1) {
        GroupStones += sign;
    }
    StonesLeft += sign;
}

void Board::MoveStone(int from, int to) {
    if (!Contains(from) || !Contains(to)) {
        return;
    }
    Stone& source = Stones[static_cast<std::size_t>(from)];
    Stone& target = Stones[static_cast<std::size_t>(to)];
    // An absent source empties the target too. The two cells must differ, since the source is
    // cleared last.
    target.Kind = source.Kind;
    target.Colour = source.Colour;
    target.Present = source.Present;
    source.Present = false;
}

// A store edited by hand can hold a ColourCount outside 1..15 or an ActionFrequency below 1; the
// draws stay inside the table and treat such a frequency as 1.
ColourValue RandomStoneColour(const GameSettings& settings, RandomSource& random) {
    int count = settings.ColourCount;
    if (count < 1) {
        count = 1;
    } else if (count > StoneColourCount) {
        count = StoneColourCount;
    }
    return settings.StoneColours[static_cast<std::size_t>(random.Uniform(count))];
}

StoneKind RandomStoneKind(const GameSettings& settings, RandomSource& random) {
    if (!settings.Actions) {
        return StoneKind::Normal;
    }
    const int frequency = settings.ActionFrequency < 1 ? 1 : settings.ActionFrequency;
    if (random.Uniform(frequency) != 0) {
        return StoneKind::Normal;
    }
    // Bomb, the middle family and Rock are equally likely; the middle third is split again over
    // the kinds 2 to 4, a ninth each.
    switch (random.Uniform(3)) {
    case 0:
        return StoneKind::Bomb;
    case 1:
        return static_cast<StoneKind>(2 + random.Uniform(3));
    default:
        return StoneKind::Rock;
    }
}

} // namespace tessalume

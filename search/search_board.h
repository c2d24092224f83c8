// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tessalume {

// What a cell of the search's board holds: nothing, a stone of colour 1..MaxColour, or one of the
// special stones.
using CellCode = std::uint8_t;
namespace cell_code {
inline constexpr CellCode Empty = 0;
inline constexpr CellCode MaxColour = 15;
inline constexpr CellCode Bomb = 16;
inline constexpr CellCode RocketRight = 17;
inline constexpr CellCode RocketDown = 18;
inline constexpr CellCode RocketLeft = 19;
inline constexpr CellCode Rock = 20;
inline constexpr int Count = 21;
} // namespace cell_code

inline constexpr bool IsColour(CellCode code) {
    return code >= 1 && code <= cell_code::MaxColour;
}
// Bombs and rockets are moves of their own; a rock only ever goes with one of them.
inline constexpr bool IsFiring(CellCode code) {
    return code >= cell_code::Bomb && code <= cell_code::RocketLeft;
}

// A move on the search's board: the cell clicked (column * Rows + row, row 0 at the bottom) and
// how many stones it takes.
struct SearchMove {
    std::int32_t Cell = 0;
    std::int32_t Stones = 0;
};

// The most rows a search's board holds: a column is one 64-bit word of stones.
inline constexpr int MaxSearchRows = 64;

// The column bitmasks the move generator works in, kept by each thread so that a move costs no
// allocation.
struct BoardScratch {
    // Per column: the stones not yet counted into a move.
    std::vector<std::uint64_t> Pending;
    // Per column: the stones a move takes.
    std::vector<std::uint64_t> Taken;
    // The columns of a group still to be grown.
    std::vector<std::int32_t> Stack;
};

// A field for the search: columns of stones packed to the bottom, stored column by column from
// the bottom up, so that a move is a short rewrite of the columns it touches. The rules are those
// of the game's click: a group of two or more edge-connected stones of one colour, or a bomb or
// rocket with the cells it reaches; the stones above fall, and empty columns close up to the
// left once a move is made.
class SearchBoard {
public:
    SearchBoard() = default;
    // cells column by column, bottom first; every column packed to the bottom; at most
    // MaxSearchRows rows.
    SearchBoard(int columns, int rows, std::vector<CellCode> cells);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int StonesLeft() const { return stones_; }
    CellCode At(int column, int row) const {
        return cells_[static_cast<std::size_t>(column * rows_ + row)];
    }
    CellCode AtCell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    int Height(int column) const { return heights_[static_cast<std::size_t>(column)]; }
    const std::vector<CellCode>& Cells() const { return cells_; }
    // What the board holds beyond its own size: cells, heights and masks.
    std::size_t HeldBytes() const {
        return cells_.size() + heights_.size() * sizeof(std::int32_t) +
               masks_.size() * sizeof(std::uint64_t);
    }

    // Every move, one per group (named by its lowest cell) and one per bomb or rocket, in cell
    // order.
    void Moves(std::vector<SearchMove>& moves, BoardScratch& scratch) const;
    // Makes the move at cell; returns the stones taken (0: no move, the board stays).
    int Play(int cell, BoardScratch& scratch);
    // Equal boards hash alike; different ones rarely.
    std::uint64_t Hash() const;
    bool operator==(const SearchBoard&) const = default;

private:
    // The stones the move at cell takes, per column into scratch.Taken, from column first to
    // last; returns how many (0 when it is no move, and then scratch.Taken is left clear).
    int Take(int cell, BoardScratch& scratch, int& first, int& last) const;
    // The stones a bomb or rocket at cell reaches, rocks included, added to taken.
    int Reach(int cell, std::uint64_t* taken, int& first, int& last) const;
    // The masks of column from its cells, those of the rows below from kept.
    void MaskColumn(int column, int from);

    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    // The columns up to the rightmost one holding a stone; those beyond are empty.
    std::int32_t used_ = 0;
    std::int32_t stones_ = 0;
    std::vector<CellCode> cells_;
    std::vector<std::int32_t> heights_;
    // Per column, per colour code up to the highest the first board held: the rows of stones of
    // that colour; code 0 stands for the bombs and rockets. The move generator works on these.
    std::int32_t stride_ = 1;
    std::vector<std::uint64_t> masks_;
};

} // namespace tessalume

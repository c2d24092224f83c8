// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_board.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tessalume {

// Holds a board as cells, column by column from the bottom up, together with one bit mask per
// column and code in which bit r is row r. Moves and Take find groups on the masks by shifting and
// combining whole columns, while Reach reads the cells for bombs and rockets. Play removes what
// Take marked, packs the columns, closes the gaps between them and keeps cells, masks, heights and
// counts in step. The marks in the scratch have to be all clear between calls, and a row has to
// fit into 64 bits.
SearchBoard::SearchBoard(int columns, int rows, std::vector<CellCode> cells)
    : columns_(columns), rows_(rows), cells_(std::move(cells)),
      heights_(static_cast<std::size_t>(columns), 0) {
    for (int c = 0; c < columns_; ++c) {
        int height = 0;
        // The height ends at the first empty cell, so a stone above a gap would not be counted.
        while (height < rows_ && At(c, height) != cell_code::Empty) {
            ++height;
        }
        heights_[static_cast<std::size_t>(c)] = height;
        stones_ += height;
        if (height > 0) {
            used_ = c + 1;
        }
    }
    // The masks of a column take one word per code up to the highest colour present, plus word 0
    // for bombs and rockets. With colours up to 5 the stride is 6, and colour 3 of column 2 is
    // word 15. Moves bring no new colour, so the stride holds for the board's whole life.
    for (const CellCode code : cells_) {
        if (IsColour(code)) {
            stride_ = std::max<std::int32_t>(stride_, code + 1);
        }
    }
    masks_.assign(static_cast<std::size_t>(columns_ * stride_), 0);
    for (int c = 0; c < used_; ++c) {
        MaskColumn(c, 0);
    }
}

// Rebuilds the masks from row from upwards and keeps the rows below: from = 3 keeps the bits
// 0b111. The column's cells and height must be up to date before the call. Rocks enter no mask, so
// they neither form groups nor start a move.
void SearchBoard::MaskColumn(int column, int from) {
    std::uint64_t* own = &masks_[static_cast<std::size_t>(column * stride_)];
    const std::uint64_t below = (std::uint64_t{1} << from) - 1;
    for (int code = 0; code < stride_; ++code) {
        own[code] &= below;
    }
    const CellCode* cells = &cells_[static_cast<std::size_t>(column * rows_)];
    for (int r = from; r < heights_[static_cast<std::size_t>(column)]; ++r) {
        const CellCode code = cells[r];
        if (code <= cell_code::MaxColour) {
            own[code] |= std::uint64_t{1} << r;
        } else if (code != cell_code::Rock) {
            own[0] |= std::uint64_t{1} << r;
        }
    }
}

namespace {

using Mask = std::uint64_t;

// Without a population-count instruction on the oldest processors the package is built for, this
// is quicker than the library's call.
int StoneCount(Mask x) {
    // Sums neighbouring bits in pairs, then in fours, then in bytes; the multiplication adds all
    // bytes into the top one. For 0b1011 the pairs become 0b0110, that is 1 and 2, and then 3.
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Grows the group in taken (its stones so far, in columns first to last, those of the columns in
// stack not yet grown) by every stone of the masks (the one of column c at masks[c * stride])
// edge-connected to it, and counts it.
int Flood(const Mask* masks, std::size_t stride, int columns, Mask* taken,
          std::vector<std::int32_t>& stack, int& first, int& last) {
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        const Mask own = masks[static_cast<std::size_t>(c) * stride];
        Mask group = taken[c];
        // Spreads one row up and down at a time until nothing is added. From 0b00001 in a column
        // of 0b11011 it reaches 0b00011 and stops at the gap.
        for (Mask grown = group | (((group << 1) | (group >> 1)) & own); grown != group;
             grown = group | (((group << 1) | (group >> 1)) & own)) {
            group = grown;
        }
        taken[c] = group;
        if (c > 0) {
            // Stones of the same rows next door that are not yet taken. A column goes back on the
            // stack only when it gains some, so the loop ends, yet one column can be grown several
            // times, as a group that winds back into it needs.
            const Mask left =
                group & masks[static_cast<std::size_t>(c - 1) * stride] & ~taken[c - 1];
            if (left != 0) {
                taken[c - 1] |= left;
                first = std::min(first, c - 1);
                stack.push_back(c - 1);
            }
        }
        if (c + 1 < columns) {
            const Mask right =
                group & masks[static_cast<std::size_t>(c + 1) * stride] & ~taken[c + 1];
            if (right != 0) {
                taken[c + 1] |= right;
                last = std::max(last, c + 1);
                stack.push_back(c + 1);
            }
        }
    }
    int stones = 0;
    for (int c = first; c <= last; ++c) {
        stones += StoneCount(taken[c]);
    }
    return stones;
}

// Makes sure scratch.Taken covers every column; it is all clear between moves.
Mask* TakenOf(BoardScratch& scratch, int columns) {
    // The marks are zeroed only when the vector grows; otherwise the callers' clearing is relied
    // on.
    if (scratch.Taken.size() < static_cast<std::size_t>(columns)) {
        scratch.Taken.assign(static_cast<std::size_t>(columns), 0);
    }
    return scratch.Taken.data();
}

void Clear(Mask* taken, int first, int last) {
    std::fill(taken + first, taken + last + 1, Mask{0});
}

} // namespace

// Marks what a bomb or rocket takes, itself included, and widens first and last, which the caller
// sets to its column. Rocks are taken as well, and other bombs and rockets that are hit go without
// firing. A cell that holds neither gives 0.
int SearchBoard::Reach(int cell, Mask* taken, int& first, int& last) const {
    const int column = cell / rows_;
    const int row = cell % rows_;
    int stones = 0;
    const auto add = [&](int c, int r) {
        // Each place is tried once, so the count needs no check for duplicates. A bomb in a bottom
        // corner tries nine places, of which four are on the board.
        if (c >= 0 && c < columns_ && r >= 0 && r < rows_ && At(c, r) != cell_code::Empty) {
            taken[c] |= Mask{1} << r;
            ++stones;
            first = std::min(first, c);
            last = std::max(last, c);
        }
    };
    switch (AtCell(cell)) {
    case cell_code::Bomb:
        for (int c = column - 1; c <= column + 1; ++c) {
            for (int r = row - 1; r <= row + 1; ++r) {
                add(c, r);
            }
        }
        break;
    case cell_code::RocketRight:
        for (int c = column; c < columns_; ++c) {
            add(c, row);
        }
        break;
    case cell_code::RocketDown:
        for (int r = row; r >= 0; --r) {
            add(column, r);
        }
        break;
    case cell_code::RocketLeft:
        for (int c = 0; c <= column; ++c) {
            add(c, row);
        }
        break;
    default:
        break;
    }
    return stones;
}

// The stones with a neighbour of their colour first; a group is grown from the first of these
// the cell order meets, which names it.
void SearchBoard::Moves(std::vector<SearchMove>& moves, BoardScratch& scratch) const {
    moves.clear();
    const std::size_t stride = static_cast<std::size_t>(stride_);
    scratch.Pending.resize(static_cast<std::size_t>(used_));
    Mask* const pending = scratch.Pending.data();
    Mask* const taken = TakenOf(scratch, columns_);
    const Mask* const masks = masks_.data();
    for (int c = 0; c < used_; ++c) {
        const Mask* own = masks + static_cast<std::size_t>(c) * stride;
        const Mask* left = c > 0 ? own - stride : nullptr;
        const Mask* right = c + 1 < used_ ? own + stride : nullptr;
        Mask paired = 0;
        for (std::size_t code = 1; code < stride; ++code) {
            // A stone belongs to a group of two or more exactly when its own colour lies above,
            // below, left or right of it. Filtering these first spares a flood for every single
            // stone.
            Mask near = (own[code] << 1) | (own[code] >> 1);
            if (left != nullptr) {
                near |= left[code];
            }
            if (right != nullptr) {
                near |= right[code];
            }
            paired |= own[code] & near;
        }
        pending[c] = paired;
    }
    for (int c = 0; c < used_; ++c) {
        Mask firing = masks[static_cast<std::size_t>(c) * stride];
        // Takes the lowest set row each time, so the moves come out column by column from the
        // bottom up, in the order of their cells.
        for (Mask next = pending[c] | firing; next != 0; next = pending[c] | firing) {
            // Keeps only the lowest set bit: 0b10100 gives 0b00100.
            const Mask lowest = next & (~next + 1);
            const int cell = c * rows_ + std::countr_zero(next);
            int first = c;
            int last = c;
            int stones = 0;
            if ((firing & lowest) != 0) {
                firing &= ~lowest;
                stones = Reach(cell, taken, first, last);
            } else {
                taken[c] = lowest;
                scratch.Stack.assign(1, c);
                stones =
                    Flood(masks + AtCell(cell), stride, used_, taken, scratch.Stack, first, last);
                // The whole group leaves pending, or each of its other stones would name it again
                // as another move.
                for (int g = first; g <= last; ++g) {
                    pending[g] &= ~taken[g];
                }
            }
            Clear(taken, first, last);
            moves.push_back({cell, stones});
        }
    }
}

// Marks the stones a move at this cell takes and returns their number. On success the marks stay
// for Play, which clears them; on 0 none are left. A cell off the board, an empty one, a rock and
// a stone without a partner all give 0.
int SearchBoard::Take(int cell, BoardScratch& scratch, int& first, int& last) const {
    Mask* const taken = TakenOf(scratch, columns_);
    if (cell < 0 || cell >= static_cast<int>(cells_.size())) {
        return 0;
    }
    const CellCode code = AtCell(cell);
    first = cell / rows_;
    last = first;
    if (IsFiring(code)) {
        return Reach(cell, taken, first, last);
    }
    if (!IsColour(code)) {
        return 0;
    }
    taken[first] = Mask{1} << (cell % rows_);
    scratch.Stack.assign(1, first);
    const int stones = Flood(masks_.data() + code, static_cast<std::size_t>(stride_), used_, taken,
                             scratch.Stack, first, last);
    // A lone stone is no move, but its mark was set and has to go.
    if (stones < 2) {
        Clear(taken, first, last);
        return 0;
    }
    return stones;
}

int SearchBoard::Play(int cell, BoardScratch& scratch) {
    int first = 0;
    int last = 0;
    const int count = Take(cell, scratch, first, last);
    if (count == 0) {
        return 0;
    }
    stones_ -= count;
    // The stones above the taken ones fall: each touched column is packed to the bottom again.
    Mask* const taken = scratch.Taken.data();
    for (int c = first; c <= last; ++c) {
        const Mask gone = taken[c];
        if (gone == 0) {
            continue;
        }
        taken[c] = 0;
        CellCode* column = &cells_[static_cast<std::size_t>(c * rows_)];
        const int height = heights_[static_cast<std::size_t>(c)];
        // Nothing below the lowest taken row moves. In a column A B B C D with rows 1 and 2 gone,
        // C drops to row 1 and D to row 2, rows 3 and 4 become empty and the height is 3.
        int to = std::countr_zero(gone);
        for (int r = to; r < height; ++r) {
            if (((gone >> r) & 1) == 0) {
                column[to++] = column[r];
            }
        }
        std::fill(column + to, column + height, cell_code::Empty);
        // The new height has to be set first, since MaskColumn reads it.
        heights_[static_cast<std::size_t>(c)] = to;
        MaskColumn(c, std::countr_zero(gone));
    }
    // Any empty column left of a filled one closes up, also one that was empty before the move.
    int to = 0;
    // Heights 3, 0, 2 become 3, 2, 0: the third column moves into the second and used_ becomes 2.
    // The order of the columns stays.
    for (int c = 0; c < used_; ++c) {
        const int height = heights_[static_cast<std::size_t>(c)];
        if (height == 0) {
            continue;
        }
        if (to != c) {
            CellCode* target = &cells_[static_cast<std::size_t>(to * rows_)];
            CellCode* source = &cells_[static_cast<std::size_t>(c * rows_)];
            std::memcpy(target, source, static_cast<std::size_t>(rows_));
            // The column left behind is wiped, so boards that look alike have equal cells
            // throughout, on which Hash and the keys of PositionTable depend.
            std::memset(source, cell_code::Empty, static_cast<std::size_t>(rows_));
            std::uint64_t* masks = masks_.data();
            // The masks move along with the column, as its rows have not changed.
            std::copy_n(masks + c * stride_, stride_, masks + to * stride_);
            std::fill_n(masks + c * stride_, stride_, Mask{0});
            heights_[static_cast<std::size_t>(to)] = height;
            heights_[static_cast<std::size_t>(c)] = 0;
        }
        ++to;
    }
    used_ = to;
    return count;
}

// Only the cells are hashed, as heights and masks follow from them. They are read eight at a time
// and the rest singly: 150 cells are 18 words and 6 cells. Different boards can share a hash, so
// equal hashes don't prove equal boards.
std::uint64_t SearchBoard::Hash() const {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    std::size_t i = 0;
    for (; i + 8 <= cells_.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, &cells_[i], 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 29;
    }
    for (; i < cells_.size(); ++i) {
        h = (h ^ cells_[i]) * 0xC4CEB9FE1A85EC53ULL;
        h ^= h >> 29;
    }
    return h;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search_board.h"

#include <algorithm>
#include <cstring>

namespace tessalume {

SearchBoard::SearchBoard(int columns, int rows, std::vector<CellCode> cells)
    : columns_(columns), rows_(rows), cells_(std::move(cells)),
      heights_(static_cast<std::size_t>(columns), 0) {
    for (int c = 0; c < columns_; ++c) {
        int height = 0;
        while (height < rows_ && At(c, height) != cell_code::Empty) {
            ++height;
        }
        heights_[static_cast<std::size_t>(c)] = height;
        stones_ += height;
        if (height > 0) {
            used_ = c + 1;
        }
    }
}

namespace {

// Starts a new round of marks; the marks of every earlier round then read as unmarked.
std::uint32_t NextMark(BoardScratch& scratch, std::size_t cells) {
    if (scratch.Label.size() < cells) {
        scratch.Label.assign(cells, 0);
        scratch.Generation = 0;
    }
    if (++scratch.Generation == 0) {
        std::fill(scratch.Label.begin(), scratch.Label.end(), 0);
        scratch.Generation = 1;
    }
    return scratch.Generation;
}

} // namespace

// Marks the group of cell with mark and lists it in scratch.Taken.
void SearchBoard::Flood(int cell, BoardScratch& scratch, std::uint32_t mark) const {
    const CellCode colour = AtCell(cell);
    scratch.Taken.clear();
    scratch.Stack.clear();
    scratch.Stack.push_back(cell);
    scratch.Label[static_cast<std::size_t>(cell)] = mark;
    const auto visit = [&](int other) {
        if (cells_[static_cast<std::size_t>(other)] == colour &&
            scratch.Label[static_cast<std::size_t>(other)] != mark) {
            scratch.Label[static_cast<std::size_t>(other)] = mark;
            scratch.Stack.push_back(other);
        }
    };
    while (!scratch.Stack.empty()) {
        const int at = scratch.Stack.back();
        scratch.Stack.pop_back();
        scratch.Taken.push_back(at);
        const int column = at / rows_;
        const int row = at % rows_;
        if (row + 1 < rows_) {
            visit(at + 1);
        }
        if (row > 0) {
            visit(at - 1);
        }
        if (column > 0) {
            visit(at - rows_);
        }
        if (column + 1 < columns_) {
            visit(at + rows_);
        }
    }
}

// The cells a bomb or rocket at cell reaches that hold a stone, rocks included.
void SearchBoard::Reach(int cell, BoardScratch& scratch) const {
    scratch.Taken.clear();
    const int column = cell / rows_;
    const int row = cell % rows_;
    const auto add = [&](int c, int r) {
        if (c >= 0 && c < columns_ && r >= 0 && r < rows_ && At(c, r) != cell_code::Empty) {
            scratch.Taken.push_back(c * rows_ + r);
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
}

namespace {

int Root(std::vector<std::int32_t>& parent, int cell) {
    while (parent[static_cast<std::size_t>(cell)] != cell) {
        // Halves the path on the way up.
        const int up = parent[static_cast<std::size_t>(cell)];
        parent[static_cast<std::size_t>(cell)] = parent[static_cast<std::size_t>(up)];
        cell = up;
    }
    return cell;
}

void Join(std::vector<std::int32_t>& parent, std::vector<std::int32_t>& size, int a, int b) {
    a = Root(parent, a);
    b = Root(parent, b);
    if (a == b) {
        return;
    }
    if (size[static_cast<std::size_t>(a)] < size[static_cast<std::size_t>(b)]) {
        std::swap(a, b);
    }
    parent[static_cast<std::size_t>(b)] = a;
    size[static_cast<std::size_t>(a)] += size[static_cast<std::size_t>(b)];
}

} // namespace

// The groups are joined in one sweep (each stone with the one below it and the one to its left),
// then each is named by the first of its stones the cell order meets.
void SearchBoard::Moves(std::vector<SearchMove>& moves, BoardScratch& scratch) const {
    moves.clear();
    if (scratch.Parent.size() < cells_.size()) {
        scratch.Parent.assign(cells_.size(), 0);
        scratch.Size.assign(cells_.size(), 0);
    }
    std::vector<std::int32_t>& parent = scratch.Parent;
    std::vector<std::int32_t>& size = scratch.Size;
    for (int c = 0; c < used_; ++c) {
        const int height = heights_[static_cast<std::size_t>(c)];
        const int left = c > 0 ? heights_[static_cast<std::size_t>(c) - 1] : 0;
        for (int r = 0; r < height; ++r) {
            const int cell = c * rows_ + r;
            const CellCode code = cells_[static_cast<std::size_t>(cell)];
            if (!IsColour(code)) {
                continue;
            }
            parent[static_cast<std::size_t>(cell)] = cell;
            size[static_cast<std::size_t>(cell)] = 1;
            if (r > 0 && cells_[static_cast<std::size_t>(cell) - 1] == code) {
                Join(parent, size, cell, cell - 1);
            }
            if (r < left && cells_[static_cast<std::size_t>(cell - rows_)] == code) {
                Join(parent, size, cell, cell - rows_);
            }
        }
    }
    const std::uint32_t mark = NextMark(scratch, cells_.size());
    for (int c = 0; c < used_; ++c) {
        const int height = heights_[static_cast<std::size_t>(c)];
        for (int r = 0; r < height; ++r) {
            const int cell = c * rows_ + r;
            const CellCode code = cells_[static_cast<std::size_t>(cell)];
            if (IsColour(code)) {
                const int root = Root(parent, cell);
                if (scratch.Label[static_cast<std::size_t>(root)] == mark) {
                    continue;
                }
                scratch.Label[static_cast<std::size_t>(root)] = mark;
                const int stones = size[static_cast<std::size_t>(root)];
                if (stones >= 2) {
                    moves.push_back({cell, stones});
                }
            } else if (IsFiring(code)) {
                Reach(cell, scratch);
                moves.push_back({cell, static_cast<std::int32_t>(scratch.Taken.size())});
            }
        }
    }
}

void SearchBoard::CellsTaken(int cell, BoardScratch& scratch) const {
    scratch.Taken.clear();
    if (cell < 0 || cell >= static_cast<int>(cells_.size())) {
        return;
    }
    const CellCode code = AtCell(cell);
    if (IsFiring(code)) {
        Reach(cell, scratch);
    } else if (IsColour(code)) {
        Flood(cell, scratch, NextMark(scratch, cells_.size()));
        if (scratch.Taken.size() < 2) {
            scratch.Taken.clear();
        }
    }
}

int SearchBoard::Play(int cell, BoardScratch& scratch) {
    CellsTaken(cell, scratch);
    if (scratch.Taken.empty()) {
        return 0;
    }
    int first = columns_;
    int last = -1;
    for (const int taken : scratch.Taken) {
        cells_[static_cast<std::size_t>(taken)] = cell_code::Empty;
        first = std::min(first, taken / rows_);
        last = std::max(last, taken / rows_);
    }
    const int count = static_cast<int>(scratch.Taken.size());
    stones_ -= count;
    // The stones above the taken ones fall: each touched column is packed to the bottom again.
    for (int c = first; c <= last; ++c) {
        CellCode* column = &cells_[static_cast<std::size_t>(c * rows_)];
        const int height = heights_[static_cast<std::size_t>(c)];
        int to = 0;
        for (int r = 0; r < height; ++r) {
            if (column[r] != cell_code::Empty) {
                column[to++] = column[r];
            }
        }
        std::fill(column + to, column + height, cell_code::Empty);
        heights_[static_cast<std::size_t>(c)] = to;
    }
    // Any empty column left of a filled one closes up, also one that was empty before the move.
    int to = 0;
    for (int c = 0; c < used_; ++c) {
        const int height = heights_[static_cast<std::size_t>(c)];
        if (height == 0) {
            continue;
        }
        if (to != c) {
            CellCode* target = &cells_[static_cast<std::size_t>(to * rows_)];
            CellCode* source = &cells_[static_cast<std::size_t>(c * rows_)];
            std::memcpy(target, source, static_cast<std::size_t>(rows_));
            std::memset(source, cell_code::Empty, static_cast<std::size_t>(rows_));
            heights_[static_cast<std::size_t>(to)] = height;
            heights_[static_cast<std::size_t>(c)] = 0;
        }
        ++to;
    }
    used_ = to;
    return count;
}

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

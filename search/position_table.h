// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessalume {

// The boards an exhaustive search has solved, each with its value and best move, keyed by the
// whole board (packed into as few bits per cell as the codes of the first board need), so that
// two boards never share an entry. It grows as it fills, up to the memory it is given; then it
// takes no more.
class PositionTable {
public:
    // The codes the boards can hold are those of first; memoryBytes bounds the table.
    PositionTable(const SearchBoard& first, std::size_t memoryBytes);

    struct Entry {
        std::int64_t Value = 0;
        std::int32_t BestCell = -1;
    };
    // Packs the board into the key the next Find or Store uses.
    void SetKey(const SearchBoard& board);
    bool Find(Entry& entry) const;
    // False when the table is full.
    bool Store(const Entry& entry);
    std::size_t Bytes() const { return slots_.size() * sizeof(std::uint64_t); }

private:
    std::size_t SlotOf(std::uint64_t hash) const { return hash & (capacity_ - 1); }
    std::uint64_t* Slot(std::size_t i) { return &slots_[i * stride_]; }
    const std::uint64_t* Slot(std::size_t i) const { return &slots_[i * stride_]; }
    std::size_t Probe(bool& found) const;
    std::uint64_t HashOf(const std::uint64_t* key) const;
    bool Grow();

    std::array<std::uint8_t, cell_code::Count> symbol_{};
    int bits_ = 1;
    std::size_t keyWords_ = 1;
    std::size_t stride_ = 3;
    std::size_t capacity_ = 0;
    std::size_t maxCapacity_ = 0;
    std::size_t used_ = 0;
    std::vector<std::uint64_t> key_;
    std::uint64_t hash_ = 0;
    // Per slot: a word with bit 32 set and the best cell + 1 below it (0: a free slot), the
    // value, the key.
    std::vector<std::uint64_t> slots_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/position_table.h"

#include <algorithm>
#include <bit>

namespace tessalume {

// A hash table with linear probing, kept in one flat vector of words. SetKey packs a board and
// hashes it, and Find and Store then work on that key, so it has to be set again whenever another
// board was packed in between. Store doubles the table before it is more than three quarters full,
// which leaves Probe a free slot to stop at. Nothing is ever removed.
PositionTable::PositionTable(const SearchBoard& first, std::size_t memoryBytes) {
    int symbols = 1;
    for (const CellCode code : first.Cells()) {
        if (code != cell_code::Empty && symbol_[code] == 0) {
            symbol_[code] = static_cast<std::uint8_t>(symbols++);
        }
    }
    // Symbol 0 is the empty cell. Five codes take the symbols 1 to 5, which need 3 bits.
    bits_ = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(symbols - 1))));
    // Rounded up to whole words: 150 cells of 3 bits are 450 bits, so 8 words.
    keyWords_ = (first.Cells().size() * static_cast<std::size_t>(bits_) + 63) / 64;
    stride_ = keyWords_ + 2;
    key_.assign(keyWords_, 0);
    const std::size_t slotBytes = stride_ * sizeof(std::uint64_t);
    // While it doubles, the old table and the new one are both held.
    maxCapacity_ = std::bit_floor(std::max<std::size_t>(memoryBytes / 3 * 2 / slotBytes, 2));
    // Capacities are powers of two, because the probing wraps around with capacity_ - 1 as a mask.
    capacity_ = std::min<std::size_t>(maxCapacity_, 4096);
    slots_.assign(capacity_ * stride_, 0);
}

// Doubles the table, up to its bound; false when it is there.
bool PositionTable::Grow() {
    if (capacity_ * 2 > maxCapacity_) {
        return false;
    }
    std::vector<std::uint64_t> old(capacity_ * 2 * stride_, 0);
    old.swap(slots_);
    const std::size_t oldCapacity = capacity_;
    capacity_ *= 2;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
        const std::uint64_t* slot = &old[i * stride_];
        if (slot[0] == 0) {
            continue;
        }
        // The mask has changed, so each entry is placed anew. The keys are all different, so a
        // free slot is enough and no key is compared.
        std::size_t j = SlotOf(HashOf(slot + 2));
        while (Slot(j)[0] != 0) {
            j = (j + 1) & (capacity_ - 1);
        }
        std::copy(slot, slot + stride_, Slot(j));
    }
    return true;
}

std::uint64_t PositionTable::HashOf(const std::uint64_t* key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (std::size_t w = 0; w < keyWords_; ++w) {
        h = (h ^ key[w]) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return h;
}

void PositionTable::SetKey(const SearchBoard& board) {
    std::fill(key_.begin(), key_.end(), 0);
    std::size_t bit = 0;
    for (const CellCode code : board.Cells()) {
        const std::uint64_t symbol = symbol_[code];
        key_[bit / 64] |= symbol << (bit % 64);
        // A symbol that straddles two words.
        if (bit % 64 + static_cast<std::size_t>(bits_) > 64) {
            // With 3 bits, cell 21 starts at bit 63: its lowest bit ends the first word and the
            // other two begin the next.
            key_[bit / 64 + 1] |= symbol >> (64 - bit % 64);
        }
        bit += static_cast<std::size_t>(bits_);
    }
    hash_ = HashOf(key_.data());
}

std::size_t PositionTable::Probe(bool& found) const {
    for (std::size_t i = SlotOf(hash_);; i = (i + 1) & (capacity_ - 1)) {
        const std::uint64_t* slot = Slot(i);
        if (slot[0] == 0) {
            found = false;
            return i;
        }
        if (std::equal(key_.begin(), key_.end(), slot + 2)) {
            found = true;
            return i;
        }
    }
}

bool PositionTable::Find(Entry& entry) const {
    bool found = false;
    const std::uint64_t* slot = Slot(Probe(found));
    if (found) {
        entry.BestCell = static_cast<std::int32_t>(static_cast<std::uint32_t>(slot[0])) - 1;
        entry.Value = static_cast<std::int64_t>(slot[1]);
    }
    return found;
}

bool PositionTable::Store(const Entry& entry) {
    bool found = false;
    std::size_t i = Probe(found);
    // With 4096 slots the 3073rd entry makes it grow. A key already held is overwritten without
    // growing.
    if (!found && (used_ + 1) * 4 > capacity_ * 3) {
        if (!Grow()) {
            return false;
        }
        // Growing moved the entries, so the old index no longer holds.
        i = Probe(found);
    }
    std::uint64_t* slot = Slot(i);
    slot[0] = (std::uint64_t{1} << 32) | static_cast<std::uint32_t>(entry.BestCell + 1);
    slot[1] = static_cast<std::uint64_t>(entry.Value);
    std::copy(key_.begin(), key_.end(), slot + 2);
    used_ += found ? 0 : 1;
    return true;
}

} // namespace tessalume

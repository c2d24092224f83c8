// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board_number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tessalume {

inline constexpr int BestListSize = 10;
// The stone count of the largest board (40 x 40): the value of a fresh Low-Score entry and the
// starting "best game".
inline constexpr std::int32_t LowScoreWorstValue = 1600;
inline constexpr std::int32_t HighScoreWorstValue = 0;

struct BestListEntry {
    std::string Name;
    std::int32_t Value = 0;
    // The number of the entry's board, to play it again; 0 for none (entries from before board
    // numbers, and the invented ones).
    BoardNumber Board = 0;
    bool operator==(const BestListEntry&) const = default;
};

// Position 1 first. Low-Score values are stones left (fewer is better), High-Score values points.
using BestList = std::array<BestListEntry, BestListSize>;

inline std::int32_t FreshEntryValue(bool lowScore) {
    return lowScore ? LowScoreWorstValue : HighScoreWorstValue;
}

// The index (0 = position 1) where a result enters the list: the first entry that is worse.
// An equal older value is not worse, so a new result ties below it. Nullopt: no place.
std::optional<int> RankPosition(const BestList& list, std::int32_t result, bool lowScore);

// Puts the result at the index with an empty name; the entries below move down one place and the
// last one drops out.
void InsertResult(BestList& list, int index, std::int32_t result);

} // namespace tessalume

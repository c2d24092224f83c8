// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/best_list.h"

namespace tessalume {

// Finds a result's place by scanning from position 1 and shifts entries to insert it: among
// High-Score values 90, 70, 50, a 70 gets index 2.
std::optional<int> RankPosition(const BestList& list, std::int32_t result, bool lowScore) {
    for (int i = 0; i < BestListSize; ++i) {
        const std::int32_t value = list[i].Value;
        if (lowScore ? value > result : value < result)
            return i;
    }
    return std::nullopt;
}

void InsertResult(BestList& list, int index, std::int32_t result) {
    if (index < 0 || index >= BestListSize)
        return;
    // From the bottom up, so only the dropped last entry is overwritten before it has moved.
    for (int i = BestListSize - 1; i > index; --i)
        list[i] = std::move(list[i - 1]);
    list[index] = BestListEntry{std::string(), result};
}

} // namespace tessalume

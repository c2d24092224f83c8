// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board_number.h"

#include <chrono>

namespace tessalume {

std::optional<BoardNumber> ParseBoardNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Ten digits hold every number of the range; more could overflow before the range check.
    if (text.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (!IsBoardNumber(value)) {
        return std::nullopt;
    }
    return static_cast<BoardNumber>(value);
}

BoardNumber BoardNumberFromClock() {
    BoardStream stream(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return FirstBoardNumber + stream.Below(LastBoardNumber - FirstBoardNumber + 1);
}

// SplitMix64: every number of the range seeds a stream of its own, and the mixing makes the
// streams of neighbouring numbers unlike each other.
std::uint64_t BoardStream::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t BoardStream::Below(std::uint32_t n) {
    if (n <= 1) {
        return 0;
    }
    constexpr std::uint64_t Span = std::uint64_t{1} << 32;
    const std::uint64_t limit = Span - Span % n;
    for (;;) {
        const std::uint64_t draw = Next() >> 32;
        if (draw < limit) {
            return static_cast<std::uint32_t>(draw % n);
        }
    }
}

} // namespace tessalume

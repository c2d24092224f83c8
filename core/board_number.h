// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessalume {

// Every new board is drawn from a number; the same number in the same configuration gives the
// same board on every machine and every build.
using BoardNumber = std::uint32_t;
inline constexpr BoardNumber FirstBoardNumber = 1;
inline constexpr BoardNumber LastBoardNumber = 0x7FFFFFFF;

inline constexpr bool IsBoardNumber(std::int64_t value) {
    return value >= FirstBoardNumber && value <= LastBoardNumber;
}

// A number as the player types it: decimal digits, spaces around them allowed; none when the
// text is no number or lies outside the range.
std::optional<BoardNumber> ParseBoardNumber(std::string_view text);

// A number for a board the player did not ask for.
BoardNumber BoardNumberFromClock();

// The stream of draws a board number stands for. Ours, so that it does not change with the
// standard library: the standard's distributions may draw differently from one library to the
// next.
class BoardStream {
public:
    explicit BoardStream(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A uniform integer in 0 .. n-1 for n of at least 1. Draws from the top of the range that
    // would favour the low results are drawn again.
    std::uint32_t Below(std::uint32_t n);

private:
    std::uint64_t state_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessalume {

// The two ways a game is counted: the most points, or the fewest stones left (between lines that
// leave as many, the one with more points is better).
enum class Aim : std::uint8_t { HighScore, LowScore };

inline std::int64_t MovePoints(int stones) {
    return Game::PointsForGroup(stones);
}

// A line's worth as one number to maximise. The stones left weigh more than any sum of points a
// field of the game's largest size can bring.
inline constexpr std::int64_t StoneWeight = std::int64_t{1} << 40;
inline constexpr std::int64_t LineValue(Aim aim, std::int64_t points, int stonesLeft) {
    return aim == Aim::HighScore ? points : points - StoneWeight * stonesLeft;
}

// One move of a line, as the player sees the field before it: column and row counted from 1 at
// the bottom left.
struct LineMove {
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::int32_t Stones = 0;
    std::int64_t Points = 0;
    bool operator==(const LineMove&) const = default;
};

struct SearchResult {
    std::vector<LineMove> Line;
    std::int64_t Points = 0;
    std::int32_t StonesLeft = 0;
    // The line ends with no move left; only a search stopped during its first line ends short.
    bool Finished = true;
    // No line from this board does better.
    bool Proven = false;
    std::uint64_t Positions = 0;
};

// What bounds a search. Positions count every board the search makes; for the same board, aim,
// seed and MaxPositions the result is the same whatever the number of threads, as long as
// neither the clock nor a cancel stops it first.
struct SearchLimits {
    double Seconds = 10.0;
    std::uint64_t MaxPositions = 0; // 0: no bound
    int Threads = 0;                // 0: every core of the machine
    std::size_t MemoryBytes = std::size_t{512} << 20;
    std::uint64_t Seed = 1;
};

struct SearchProgress {
    double Done = 0.0; // 0..1, of the time allowed
    std::uint64_t Positions = 0;
};

} // namespace tessalume

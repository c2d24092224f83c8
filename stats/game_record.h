// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/best_list.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessalume {

// The counters of one configuration. A "Stats" section holds either the Low-Score counters
// (StonesLeftTotal, BestGame, StonesTotal) or the High-Score ones (MaxPoints, Highscore).
struct GameStatistics {
    std::int32_t GamesPlayed = 0;
    std::int32_t StonesLeftTotal = 0;
    std::int32_t BestGame = LowScoreWorstValue;
    std::int32_t StonesTotal = 0;
    std::int32_t MaxPoints = 0;
    std::int32_t Highscore = 0;
    bool operator==(const GameStatistics&) const = default;
};

// What a finished game leaves behind.
struct GameResult {
    std::int32_t StonesLeft = 0;
    std::int32_t Score = 0;
    std::int32_t TotalStones = 0; // the cells of the board
    BoardNumber Board = 0;        // 0: a board without a number
};

// One finished game as it goes into the statistics: everything needed to add it to whatever
// counters and list the store holds at the moment it is written, by this game or another.
struct GameRecord {
    std::string StatsSection; // "Stats" followed by the configuration key
    std::string ScoreSection; // "Score" followed by the configuration key
    bool LowScore = true;
    GameResult Result;
    // The best single move this player has seen (High-Score).
    std::int32_t MaxPoints = 0;
    // The name given at the record prompt; none when the prompt was not shown.
    std::optional<std::string> Name;
};

// The value the best list ranks: stones left (Low-Score) or points (High-Score).
std::int32_t RankedValue(const GameRecord& record);

// Adds the game to the counters and, when it earns a place and has a name, enters it in the list.
void ApplyRecord(const GameRecord& record, GameStatistics& statistics, BestList& list);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/game_record.h"

#include "core/saturating_add.h"

#include <algorithm>

namespace tessalume {

// Folds one finished game into counters and a best list that the caller holds. RankedValue picks
// the number that ApplyRecord both ranks and enters, so place and entry rest on the same value.
// ApplyRecord changes the counters first and the list last.
std::int32_t RankedValue(const GameRecord& record) {
    return record.LowScore ? record.Result.StonesLeft : record.Result.Score;
}

void ApplyRecord(const GameRecord& record, GameStatistics& statistics, BestList& list) {
    const GameResult& result = record.Result;
    GameStatistics& s = statistics;
    s.GamesPlayed = SaturatingAdd(s.GamesPlayed, 1);
    if (record.LowScore) {
        s.BestGame = std::min(s.BestGame, result.StonesLeft);
    } else {
        s.Highscore = std::max(s.Highscore, result.Score);
        s.MaxPoints = std::max(s.MaxPoints, record.MaxPoints);
    }
    s.StonesLeftTotal = SaturatingAdd(s.StonesLeftTotal, result.StonesLeft);
    s.StonesTotal = SaturatingAdd(s.StonesTotal, result.TotalStones);

    const std::int32_t value = RankedValue(record);
    // A place alone is not enough: without a name the list stays as it is, though the game has
    // already been counted above.
    if (const std::optional<int> place = RankPosition(list, value, record.LowScore);
        place && record.Name) {
        InsertResult(list, *place, value);
        list[*place].Name = *record.Name;
        list[*place].Board = result.Board;
    }
}

} // namespace tessalume

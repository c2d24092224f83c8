// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats_sections.h"

#include "settings/store.h"
#include "stats/config_key.h"
#include "stats/stats_texts.h"

namespace tessalume {

namespace {

// Keeps counters and best lists as named entries in sections of the store. WriteRecord reads both
// sections into copies, lets ApplyRecord change them and writes them back; MoveOlderLayout uses
// the same readers and writers to carry the older sections over to the keyed ones. The names here
// are the ones used in the store itself, so changing one would cut off the values already saved
// under it.
constexpr const char* GamesPlayedName = "Total gespielt";
constexpr const char* StonesLeftTotalName = "Total Rückbleibsel";
constexpr const char* BestGameName = "Bestes Spiel";
constexpr const char* StonesTotalName = "Total Steine";
constexpr const char* MaxPointsName = "MaxPoints";
constexpr const char* HighscoreName = "Highscore";

std::string EntryName(int n) {
    return "Name" + std::to_string(n);
}
std::string EntryValue(int n) {
    return "Pts" + std::to_string(n);
}
// Beside name and value, 0 for none; a store from before board numbers has none at all.
std::string EntryBoard(int n) {
    return "Brett" + std::to_string(n);
}

} // namespace

BestList FreshBestList(bool lowScore) {
    BestList list;
    for (int n = 0; n < BestListSize; ++n)
        list[n] = {DefaultPlayerName(n), FreshEntryValue(lowScore)};
    return list;
}

std::string SourceSection(TSysComp& store, bool olderLayout, const char* oldSection,
                          const std::string& section) {
    // Once moved (by this instance or another), the older sections are gone.
    return olderLayout && store.SectionExists(oldSection) ? std::string(oldSection) : section;
}

void ReadCounters(TSysComp& store, const std::string& section, bool lowScore,
                  GameStatistics& statistics) {
    // Gives the fallback for each entry, so a missing BestGame reads as LowScoreWorstValue. With 0
    // instead, the std::min in ApplyRecord would never take a later result.
    const GameStatistics defaults;
    GameStatistics& s = statistics;
    s.GamesPlayed = store.ReadRegInt(section, GamesPlayedName, defaults.GamesPlayed);
    if (lowScore) {
        s.StonesLeftTotal =
            store.ReadRegInt(section, StonesLeftTotalName, defaults.StonesLeftTotal);
        s.BestGame = store.ReadRegInt(section, BestGameName, defaults.BestGame);
        s.StonesTotal = store.ReadRegInt(section, StonesTotalName, defaults.StonesTotal);
    } else {
        s.MaxPoints = store.ReadRegInt(section, MaxPointsName, defaults.MaxPoints);
        s.Highscore = store.ReadRegInt(section, HighscoreName, defaults.Highscore);
    }
}

// Mirrors ReadCounters, and the two must be changed together: a counter written but not read back
// would start from its default again at the next WriteRecord.
void WriteCounters(TSysComp& store, const std::string& section, bool lowScore,
                   const GameStatistics& statistics) {
    const GameStatistics& s = statistics;
    store.SaveRegInt(section, GamesPlayedName, s.GamesPlayed);
    if (lowScore) {
        store.SaveRegInt(section, StonesLeftTotalName, s.StonesLeftTotal);
        store.SaveRegInt(section, BestGameName, s.BestGame);
        store.SaveRegInt(section, StonesTotalName, s.StonesTotal);
    } else {
        store.SaveRegInt(section, MaxPointsName, s.MaxPoints);
        store.SaveRegInt(section, HighscoreName, s.Highscore);
    }
}

BestList ReadBestList(TSysComp& store, const std::string& section, bool lowScore) {
    // Starting from the fresh list gives each position its own fallback, so a missing name at
    // position 3 becomes DefaultPlayerName(3).
    BestList list = FreshBestList(lowScore);
    for (int n = 0; n < BestListSize; ++n) {
        list[n].Name = store.ReadRegStr(section, EntryName(n), list[n].Name);
        list[n].Value = store.ReadRegInt(section, EntryValue(n), list[n].Value);
        const std::int32_t board = store.ReadRegInt(section, EntryBoard(n), 0);
        // A stored number that IsBoardNumber rejects counts as no number and is not cast.
        list[n].Board = IsBoardNumber(board) ? static_cast<BoardNumber>(board) : 0;
    }
    return list;
}

void WriteBestList(TSysComp& store, const std::string& section, const BestList& list) {
    for (int n = 0; n < BestListSize; ++n) {
        store.SaveRegStr(section, EntryName(n), list[n].Name);
        store.SaveRegInt(section, EntryValue(n), list[n].Value);
        // Lists without numbers keep the values they had; a number that moved on is cleared.
        const auto board = static_cast<std::int32_t>(list[n].Board);
        // A zero is written just where a nonzero number is stored. If a numbered entry slides from
        // position 2 to 3 and one without a number takes position 2, the old number there must go,
        // or it would be read back with the wrong game.
        if (board != 0 || store.ReadRegInt(section, EntryBoard(n), 0) != 0) {
            store.SaveRegInt(section, EntryBoard(n), board);
        }
    }
}

void WriteRecord(TSysComp& store, const GameRecord& record) {
    GameStatistics counters;
    ReadCounters(store, record.StatsSection, record.LowScore, counters);
    BestList list = ReadBestList(store, record.ScoreSection, record.LowScore);
    ApplyRecord(record, counters, list);
    // Saved whenever a name was given, even if the list in the store has filled with better
    // results meanwhile and gives this game no place.
    if (record.Name)
        store.SaveRegStr(record.ScoreSection, LastWinnerName, *record.Name);
    WriteBestList(store, record.ScoreSection, list);
    // ApplyRecord adds to the stone totals in High-Score games too, but WriteCounters leaves them
    // out in that mode, so they do not reach the store.
    WriteCounters(store, record.StatsSection, record.LowScore, counters);
}

void MoveOlderLayout(TSysComp& store, const GameSettings& settings) {
    const bool counters = store.SectionExists(OldStatsSection);
    const bool list = store.SectionExists(OldScoreSection);
    GameSettings lowScore = settings;
    lowScore.LowScore = true;
    const ConfigKey key = BuildConfigKey(lowScore);
    // Each half moves only if its older section exists. Reading a missing section would give
    // defaults, and writing those would replace what the keyed section already holds.
    if (counters) {
        GameStatistics statistics;
        ReadCounters(store, OldStatsSection, true, statistics);
        WriteCounters(store, "Stats" + key, true, statistics);
        store.RemoveKey(OldStatsSection);
    }
    if (list) {
        WriteBestList(store, "Score" + key, ReadBestList(store, OldScoreSection, true));
        const std::string winner = store.ReadRegStr(OldScoreSection, LastWinnerName, "");
        // An older section without a winner leaves the one under the key untouched.
        if (!winner.empty())
            store.SaveRegStr("Score" + key, LastWinnerName, winner);
        // Removed last, since both the list and the winner are read from it above.
        store.RemoveKey(OldScoreSection);
    }
}

} // namespace tessalume

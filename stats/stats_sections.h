#pragma once

#include "stats/best_list.h"
#include "stats/game_record.h"

#include <string>

namespace tessalume {

class TSysComp;

// The statistics as they lie in the store: the counters in "Stats" and the best list with the
// last winner in "Score", each followed by the configuration key.

// The older layout kept one configuration only, and Low-Score only.
inline constexpr const char* OldStatsSection = "Statistik";
inline constexpr const char* OldScoreSection = "Highscores";
inline constexpr const char* LastWinnerName = "Letzter Sieger";

// The ten invented names with the worst value of the count mode.
BestList FreshBestList(bool lowScore);

// The section a carried-over record reads from: the older one while it is still there.
std::string SourceSection(TSysComp& store, bool carryOver, const char* oldSection,
                          const std::string& section);

// "Total gespielt" and the count mode's counters, each defaulting to a fresh GameStatistics;
// the other mode's counters are left as they are.
void ReadCounters(TSysComp& store, const std::string& section, bool lowScore,
                  GameStatistics& statistics);
void WriteCounters(TSysComp& store, const std::string& section, bool lowScore,
                   const GameStatistics& statistics);
// "Name" and "Pts" of positions 0 to 9, defaulting to FreshBestList.
BestList ReadBestList(TSysComp& store, const std::string& section, bool lowScore);
void WriteBestList(TSysComp& store, const std::string& section, const BestList& list);

// Adds the game to what the store holds now: counters and list are read, changed and written,
// and the older sections removed after a carry-over. Meant to run as one WriteTogether.
void WriteRecord(TSysComp& store, const GameRecord& record);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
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

// The section to show while the store may still have the older layout: the older one while it
// is still there.
std::string SourceSection(TSysComp& store, bool olderLayout, const char* oldSection,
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

// Adds the game to what the store holds now: counters and list are read, changed and written.
// Meant to run as one WriteTogether.
void WriteRecord(TSysComp& store, const GameRecord& record);

// Moves the counters, the list and the last winner of the older layout into the sections of the
// Low-Score configuration of settings (the older layout knew no other) and removes the older
// sections. Meant to run in the same WriteTogether as the change of the layout marker, so that
// the move happens once, whichever instance of the game makes it.
void MoveOlderLayout(TSysComp& store, const GameSettings& settings);

} // namespace tessalume

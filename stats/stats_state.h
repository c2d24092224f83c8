// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "stats/best_list.h"
#include "stats/config_key.h"
#include "stats/game_record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessalume {

class TSysComp;

// Asks for the name of a new record; the argument is the name to offer. Nullopt means Cancel.
using NamePrompt = std::function<std::optional<std::string>(const std::string& offeredName)>;
// Asks whether to really clear the statistics and best list; true only for Yes.
using ClearConfirm = std::function<bool()>;

// The statistics and best list of the configuration in use, and their sections in the store. One
// instance lives as long as the program; the game window owns it (it loads the statistics before
// the statistics window exists) and the statistics window shows it.
//
// Memory shows what the store holds; a read that fails (a locked store) never replaces what
// memory knows of the key, and a record adds the game to whatever the store holds when it is
// written, so that games of other instances and of a store locked at the start are never lost.
class StatsState {
public:
    explicit StatsState(TSysComp& store);

    // Rebuilds Key (and the count mode that goes with it) from the settings.
    void BuildConfigKey(const GameSettings& settings);
    // Rebuilds the key and reads the counters of the configuration. versionChanged: the store still
    // has the layout of before configuration keys; in Low-Score mode its counters and list are read
    // instead until the first record moves them under the key.
    void LoadStatistics(const GameSettings& settings, bool versionChanged);
    // Reads the best list of the key as last built.
    void LoadBestList(bool versionChanged);
    // Records a finished game: counters, best list (asking for a name when the result earns a
    // place) and the sections of the current key, in one transaction of the store. True when the
    // result entered the best list. Without bestListPlace the game is only counted: no prompt, no
    // place, whatever its result.
    bool RegisterGameResult(const GameSettings& settings, bool versionChanged,
                            const GameResult& result, const NamePrompt& prompt,
                            bool bestListPlace = true);
    // The points of one move: raises MaxPoints. True when it grew.
    bool RaiseMaxPoints(std::int32_t points);
    // On Yes: counters and best list of this configuration back to their defaults, its two sections
    // removed. True when cleared.
    bool Clear(const ClearConfirm& confirm);

    // "Spieler zeigen": whether the statistics window shows the best list.
    bool ReadShowPlayers();
    void SaveShowPlayers(bool show);

    std::string ScoreSection() const { return "Score" + Key; }
    std::string StatsSection() const { return "Stats" + Key; }

    ConfigKey Key;
    bool LowScore = true; // the count mode of Key
    GameStatistics Statistics;
    BestList List;
    // Offered at the next record prompt; empty until the first record of this run.
    std::string LastWinner;

private:
    bool ReadsOldSections(bool versionChanged) const;
    // Reads the counters and/or the list of the key. What was read replaces memory unless memory
    // holds the key's own and the read failed or misses writes the store still keeps.
    void ReadStored(bool carryOver, bool counters, bool list);

    TSysComp& store_;
    // The keys whose counters and list memory holds; none before the first read.
    std::optional<ConfigKey> statsKey_;
    std::optional<ConfigKey> listKey_;
};

} // namespace tessalume

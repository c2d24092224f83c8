#pragma once

#include "core/game_settings.h"
#include "stats/best_list.h"
#include "stats/config_key.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessalume {

class TSysComp;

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
};

// Asks for the name of a new record; the argument is the name to offer. Nullopt means Cancel.
using NamePrompt = std::function<std::optional<std::string>(const std::string& offeredName)>;
// Asks whether to really clear the statistics and best list; true only for Yes.
using ClearConfirm = std::function<bool()>;

// The statistics and best list of the configuration in use, and their sections in the store. One
// instance lives as long as the program; the game window owns it (it loads the statistics before
// the statistics window exists) and the statistics window shows it.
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
    // place) and the sections of the current key. True when the result entered the best list.
    bool RegisterGameResult(const GameSettings& settings, bool versionChanged,
                            const GameResult& result, const NamePrompt& prompt);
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
    bool OldSectionsRemoved = false;

private:
    bool ReadsOldSections(bool versionChanged) const;
    void WriteBestList();
    void WriteStatistics();

    TSysComp& store_;
    // The key whose best list List holds; none before the first LoadBestList.
    std::optional<ConfigKey> listKey_;
};

// The older layout kept one configuration only, and Low-Score only.
inline constexpr const char* OldStatsSection = "Statistik";
inline constexpr const char* OldScoreSection = "Highscores";

} // namespace tessalume

#include "stats/stats_state.h"

#include "core/saturating_add.h"
#include "core/text_ids.h"
#include "settings/store.h"
#include "stats/stats_texts.h"
#include "stats/winner_name.h"

#include <algorithm>

namespace tessalume {

namespace {

constexpr const char* GamesPlayedName = "Total gespielt";
constexpr const char* StonesLeftTotalName = "Total Rückbleibsel";
constexpr const char* BestGameName = "Bestes Spiel";
constexpr const char* StonesTotalName = "Total Steine";
constexpr const char* MaxPointsName = "MaxPoints";
constexpr const char* HighscoreName = "Highscore";
constexpr const char* LastWinnerName = "Letzter Sieger";
constexpr const char* ConfigSection = "Konfiguration";
constexpr const char* ShowPlayersName = "Spieler zeigen";

std::string EntryName(int n) {
    return "Name" + std::to_string(n);
}
std::string EntryValue(int n) {
    return "Pts" + std::to_string(n);
}

BestList FreshBestList(bool lowScore) {
    BestList list;
    for (int n = 0; n < BestListSize; ++n)
        list[n] = {DefaultPlayerName(n), FreshEntryValue(lowScore)};
    return list;
}

} // namespace

StatsState::StatsState(TSysComp& store) : store_(store) {}

void StatsState::BuildConfigKey(const GameSettings& settings) {
    Key = tessalume::BuildConfigKey(settings);
    LowScore = settings.LowScore;
}

bool StatsState::ReadsOldSections(bool versionChanged) const {
    // The older layout only knew Low-Score games: its values must not turn into points.
    return versionChanged && !OldSectionsRemoved && LowScore;
}

void StatsState::LoadStatistics(const GameSettings& settings, bool versionChanged) {
    BuildConfigKey(settings);
    // The list in memory belongs to the key it was read for; a game of another configuration must
    // not write it under its own key.
    if (listKey_ && *listKey_ != Key) {
        LoadBestList(versionChanged);
    }
    const std::string section = ReadsOldSections(versionChanged) ? OldStatsSection : StatsSection();
    const GameStatistics defaults;
    GameStatistics& s = Statistics;
    s.GamesPlayed = store_.ReadRegInt(section, GamesPlayedName, defaults.GamesPlayed);
    if (LowScore) {
        s.StonesLeftTotal =
            store_.ReadRegInt(section, StonesLeftTotalName, defaults.StonesLeftTotal);
        s.BestGame = store_.ReadRegInt(section, BestGameName, defaults.BestGame);
        s.StonesTotal = store_.ReadRegInt(section, StonesTotalName, defaults.StonesTotal);
    } else {
        s.MaxPoints = store_.ReadRegInt(section, MaxPointsName, defaults.MaxPoints);
        s.Highscore = store_.ReadRegInt(section, HighscoreName, defaults.Highscore);
    }
}

void StatsState::LoadBestList(bool versionChanged) {
    listKey_ = Key;
    const std::string section = ReadsOldSections(versionChanged) ? OldScoreSection : ScoreSection();
    const BestList fresh = FreshBestList(LowScore);
    for (int n = 0; n < BestListSize; ++n) {
        List[n].Name = store_.ReadRegStr(section, EntryName(n), fresh[n].Name);
        List[n].Value = store_.ReadRegInt(section, EntryValue(n), fresh[n].Value);
    }
}

bool StatsState::RegisterGameResult(const GameSettings& settings, bool versionChanged,
                                    const GameResult& result, const NamePrompt& prompt) {
    BuildConfigKey(settings);
    const bool carryOver = ReadsOldSections(versionChanged);
    GameStatistics& s = Statistics;
    s.GamesPlayed = SaturatingAdd(s.GamesPlayed, 1);
    if (LowScore)
        s.BestGame = std::min(s.BestGame, result.StonesLeft);
    else
        s.Highscore = std::max(s.Highscore, result.Score);

    const std::int32_t value = LowScore ? result.StonesLeft : result.Score;
    const std::optional<int> place = RankPosition(List, value, LowScore);
    if (place) {
        InsertResult(List, *place, value);
        if (LastWinner.empty())
            LastWinner = store_.ReadRegStr(carryOver ? OldScoreSection : ScoreSection(),
                                           LastWinnerName, std::string());
        const std::optional<std::string> entered =
            prompt ? prompt(LastWinner) : std::optional<std::string>();
        LastWinner =
            SettleWinnerName(entered, StatsText(TextId::Nameless), StatsText(TextId::NoNameGiven));
        store_.SaveRegStr(ScoreSection(), LastWinnerName, LastWinner);
        List[*place].Name = LastWinner;
    }
    WriteBestList();

    s.StonesLeftTotal = SaturatingAdd(s.StonesLeftTotal, result.StonesLeft);
    s.StonesTotal = SaturatingAdd(s.StonesTotal, result.TotalStones);
    WriteStatistics();

    if (carryOver) {
        store_.RemoveKey(OldScoreSection);
        store_.RemoveKey(OldStatsSection);
        OldSectionsRemoved = true;
    }
    return place.has_value();
}

void StatsState::WriteBestList() {
    const std::string section = ScoreSection();
    for (int n = 0; n < BestListSize; ++n) {
        store_.SaveRegStr(section, EntryName(n), List[n].Name);
        store_.SaveRegInt(section, EntryValue(n), List[n].Value);
    }
}

void StatsState::WriteStatistics() {
    const std::string section = StatsSection();
    const GameStatistics& s = Statistics;
    store_.SaveRegInt(section, GamesPlayedName, s.GamesPlayed);
    if (LowScore) {
        store_.SaveRegInt(section, StonesLeftTotalName, s.StonesLeftTotal);
        store_.SaveRegInt(section, BestGameName, s.BestGame);
        store_.SaveRegInt(section, StonesTotalName, s.StonesTotal);
    } else {
        store_.SaveRegInt(section, MaxPointsName, s.MaxPoints);
        store_.SaveRegInt(section, HighscoreName, s.Highscore);
    }
}

bool StatsState::RaiseMaxPoints(std::int32_t points) {
    if (points <= Statistics.MaxPoints)
        return false;
    Statistics.MaxPoints = points;
    return true;
}

bool StatsState::Clear(const ClearConfirm& confirm) {
    if (!confirm || !confirm())
        return false;
    Statistics = GameStatistics();
    store_.RemoveKey(ScoreSection());
    store_.RemoveKey(StatsSection());
    // Straight to the defaults: the sections are gone, and the older layout must not come back.
    List = FreshBestList(LowScore);
    return true;
}

bool StatsState::ReadShowPlayers() {
    return store_.ReadRegBool(ConfigSection, ShowPlayersName, true);
}

void StatsState::SaveShowPlayers(bool show) {
    store_.SaveRegBool(ConfigSection, ShowPlayersName, show);
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats_state.h"

#include "settings/settings_table.h"
#include "settings/store.h"
#include "settings/text_ids.h"
#include "stats/record_journal.h"
#include "stats/stats_sections.h"
#include "stats/stats_texts.h"
#include "stats/winner_name.h"

namespace tessalume {

StatsState::StatsState(TSysComp& store) : store_(store) {
    AddRecordKind(store_);
}

void StatsState::BuildConfigKey(const GameSettings& settings) {
    Key = tessalume::BuildConfigKey(settings);
    LowScore = settings.LowScore;
}

bool StatsState::ReadsOldSections(bool versionChanged) const {
    // The older layout only knew Low-Score games: its values must not turn into points. Its
    // sections are there only while their move waits for the store.
    return versionChanged && LowScore;
}

void StatsState::ReadStored(bool carryOver, bool counters, bool list) {
    // Counters of the other count mode are not read and keep their values.
    GameStatistics readCounters = Statistics;
    BestList readList;
    const bool known = store_.ReadTogether([&] {
        if (counters)
            ReadCounters(store_, SourceSection(store_, carryOver, OldStatsSection, StatsSection()),
                         LowScore, readCounters);
        if (list)
            readList = ReadBestList(
                store_, SourceSection(store_, carryOver, OldScoreSection, ScoreSection()),
                LowScore);
    });
    const bool current = known && !store_.HasKeptWrites();
    if (counters) {
        if (current || statsKey_ != Key)
            Statistics = readCounters;
        statsKey_ = Key;
    }
    if (list) {
        if (current || listKey_ != Key)
            List = readList;
        listKey_ = Key;
    }
}

void StatsState::LoadStatistics(const GameSettings& settings, bool versionChanged) {
    BuildConfigKey(settings);
    // The list in memory belongs to the key it was read for; a game of another configuration must
    // not write it under its own key.
    if (listKey_ && *listKey_ != Key) {
        LoadBestList(versionChanged);
    }
    ReadStored(ReadsOldSections(versionChanged), true, false);
}

void StatsState::LoadBestList(bool versionChanged) {
    ReadStored(ReadsOldSections(versionChanged), false, true);
}

bool StatsState::RegisterGameResult(const GameSettings& settings, bool versionChanged,
                                    const GameResult& result, const NamePrompt& prompt,
                                    bool bestListPlace) {
    BuildConfigKey(settings);
    GameRecord record;
    record.StatsSection = StatsSection();
    record.ScoreSection = ScoreSection();
    record.LowScore = LowScore;
    const bool olderLayout = ReadsOldSections(versionChanged);
    record.Result = result;
    record.MaxPoints = Statistics.MaxPoints;

    // Games other instances recorded meanwhile only make the list better: a result that earns a
    // place in the list as it lies in the store earns one in memory too, and gets its prompt.
    if (listKey_ != Key)
        ReadStored(olderLayout, false, true);
    const std::optional<int> place =
        bestListPlace ? RankPosition(List, RankedValue(record), LowScore) : std::nullopt;
    if (place) {
        if (LastWinner.empty())
            store_.ReadTogether([&] {
                LastWinner = store_.ReadRegStr(
                    SourceSection(store_, olderLayout, OldScoreSection, ScoreSection()),
                    LastWinnerName, std::string());
            });
        const std::optional<std::string> entered =
            prompt ? prompt(LastWinner) : std::optional<std::string>();
        LastWinner =
            SettleWinnerName(entered, StatsText(TextId::Nameless), StatsText(TextId::NoNameGiven));
        record.Name = LastWinner;
    }

    // Shown at once, whenever the store takes it.
    ApplyRecord(record, Statistics, List);
    const auto written = store_.WriteAs(RecordKind, RecordFields(record));
    if (written == TSysComp::WriteResult::Written)
        ReadStored(false, true, true);
    return place.has_value();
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
    // Straight to the defaults: the sections are gone, and the older layout must not come back.
    List = FreshBestList(LowScore);
    statsKey_ = listKey_ = Key;
    // Journaled, so that a clearing held back outlives the program.
    store_.WriteValues([this](TSysComp& store) {
        store.RemoveKey(ScoreSection());
        store.RemoveKey(StatsSection());
    });
    return true;
}

bool StatsState::ReadShowPlayers() {
    return tessalume::ReadShowPlayers(store_);
}

void StatsState::SaveShowPlayers(bool show) {
    tessalume::SaveShowPlayers(store_, show);
}

} // namespace tessalume

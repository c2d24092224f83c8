// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/record_journal.h"

#include "settings/store.h"
#include "stats/stats_sections.h"

#include <charconv>

namespace tessalume {

namespace {

std::optional<std::int32_t> Number(const std::string& text) {
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

} // namespace

std::vector<std::string> RecordFields(const GameRecord& r) {
    std::vector<std::string> fields = {
        r.StatsSection, r.ScoreSection, r.LowScore ? "1" : "0", std::to_string(r.Result.StonesLeft),
        std::to_string(r.Result.Score), std::to_string(r.Result.TotalStones),
        std::to_string(r.MaxPoints), std::to_string(r.Result.Board),
        // A name is never empty; none is the empty field.
        r.Name.value_or(std::string())};
    return fields;
}

std::optional<GameRecord> RecordFromFields(const std::vector<std::string>& fields) {
    // Seven fields and the name, if any, from before board numbers; nine since.
    if (fields.size() < 7 || fields.size() > 9)
        return std::nullopt;
    GameRecord r;
    r.StatsSection = fields[0];
    r.ScoreSection = fields[1];
    if (fields[2] != "0" && fields[2] != "1")
        return std::nullopt;
    r.LowScore = fields[2] == "1";
    const auto left = Number(fields[3]);
    const auto score = Number(fields[4]);
    const auto total = Number(fields[5]);
    const auto maxPoints = Number(fields[6]);
    if (!left || !score || !total || !maxPoints)
        return std::nullopt;
    r.Result = {*left, *score, *total};
    r.MaxPoints = *maxPoints;
    if (fields.size() == 8)
        r.Name = fields[7];
    if (fields.size() == 9) {
        const auto board = Number(fields[7]);
        if (!board || (*board != 0 && !IsBoardNumber(*board)))
            return std::nullopt;
        r.Result.Board = static_cast<BoardNumber>(*board);
        if (!fields[8].empty())
            r.Name = fields[8];
    }
    return r;
}

void AddRecordKind(TSysComp& store) {
    store.AddJournalKind(RecordKind, [](TSysComp& s, const std::vector<std::string>& fields) {
        if (const std::optional<GameRecord> record = RecordFromFields(fields))
            WriteRecord(s, *record);
    });
}

} // namespace tessalume

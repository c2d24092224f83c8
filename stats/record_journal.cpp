// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/record_journal.h"

#include "settings/store.h"
#include "settings/store_journal.h"
#include "stats/stats_sections.h"

namespace tessalume {

// Turns a finished game into a flat list of strings and back, and registers the handler that
// replays such a list. Meaning goes by position alone, so RecordFields and RecordFromFields must
// keep the same order. The handler decodes the fields and passes the record to WriteRecord; fields
// that do not decode are dropped without a write.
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
    const auto left = FieldNumber<std::int32_t>(fields[3]);
    const auto score = FieldNumber<std::int32_t>(fields[4]);
    const auto total = FieldNumber<std::int32_t>(fields[5]);
    const auto maxPoints = FieldNumber<std::int32_t>(fields[6]);
    if (!left || !score || !total || !maxPoints)
        return std::nullopt;
    // Board is left at 0 here, which is right for fields from before board numbers.
    r.Result = {*left, *score, *total};
    r.MaxPoints = *maxPoints;
    // With eight fields index 7 is the name; with nine it is the board number and the name moves
    // to index 8.
    if (fields.size() == 8)
        r.Name = fields[7];
    if (fields.size() == 9) {
        const auto board = FieldNumber<std::int32_t>(fields[7]);
        // Zero passes as a board without a number; other values must satisfy IsBoardNumber before
        // the cast below.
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

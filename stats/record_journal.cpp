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
    std::vector<std::string> fields = {r.StatsSection,
                                       r.ScoreSection,
                                       r.LowScore ? "1" : "0",
                                       std::to_string(r.Result.StonesLeft),
                                       std::to_string(r.Result.Score),
                                       std::to_string(r.Result.TotalStones),
                                       std::to_string(r.MaxPoints)};
    if (r.Name)
        fields.push_back(*r.Name);
    return fields;
}

std::optional<GameRecord> RecordFromFields(const std::vector<std::string>& fields) {
    if (fields.size() != 7 && fields.size() != 8)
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
    return r;
}

void AddRecordKind(TSysComp& store) {
    store.AddJournalKind(RecordKind, [](TSysComp& s, const std::vector<std::string>& fields) {
        if (const std::optional<GameRecord> record = RecordFromFields(fields))
            WriteRecord(s, *record);
    });
}

} // namespace tessalume

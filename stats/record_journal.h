// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/game_record.h"

#include <optional>
#include <string>
#include <vector>

namespace tessalume {

class TSysComp;

// A finished game as a write of its own kind, so that a record the store cannot take before the
// program ends is put in at the next start.
inline constexpr const char* RecordKind = "record";

std::vector<std::string> RecordFields(const GameRecord& record);
// Nothing for fields that are not a record's.
std::optional<GameRecord> RecordFromFields(const std::vector<std::string>& fields);

// Teaches the store the record kind (WriteRecord of the fields).
void AddRecordKind(TSysComp& store);

} // namespace tessalume

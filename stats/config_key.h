// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"

#include <string>

namespace tessalume {

// Names the board configuration whose statistics and best list are in use: columns, rows, colours,
// special stones, play time (auto-drop only) and count mode, e.g. "101650000000".
using ConfigKey = std::string;

ConfigKey BuildConfigKey(const GameSettings& settings);

} // namespace tessalume

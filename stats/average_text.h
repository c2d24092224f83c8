// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessalume {

// Stones left per game as the statistics window shows it: at most 15 significant digits, no
// trailing zeros, the given decimal separator; "0" before the first game.
std::string AverageText(std::int32_t stonesLeftTotal, std::int32_t gamesPlayed,
                        std::string_view decimalPoint);

} // namespace tessalume

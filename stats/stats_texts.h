// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tessalume {

// Text number id of the current language, from the string table.
std::string StatsText(int id);
// The invented name of fresh best-list entry n (0..9); always from the German block, the other
// languages have none.
std::string DefaultPlayerName(int n);

} // namespace tessalume

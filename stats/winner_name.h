// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessalume {

inline constexpr std::size_t MaxWinnerNameLength = 17;

// The first maxChars characters (not bytes) of a UTF-8 text.
std::string CutToCharacters(std::string_view utf8, std::size_t maxChars);

// An entered name as the store can keep it and the list can show it: cut at its first NUL (where
// the store would cut it), every line break a blank.
std::string OneLineName(std::string_view entered);

// The name a record is stored under: cancelName when the prompt was cancelled (nullopt), else the
// entered text made OneLineName and cut to MaxWinnerNameLength characters, or emptyName when
// nothing is left of it. The two fallback names are used as they are.
std::string SettleWinnerName(const std::optional<std::string>& entered, std::string_view cancelName,
                             std::string_view emptyName);

} // namespace tessalume

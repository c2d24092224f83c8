#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessalume {

inline constexpr std::size_t MaxWinnerNameLength = 17;

// The first maxChars characters (not bytes) of a UTF-8 text.
std::string CutToCharacters(std::string_view utf8, std::size_t maxChars);

// The name a record is stored under: cancelName when the prompt was cancelled (nullopt), else the
// entered text cut to MaxWinnerNameLength characters, or emptyName when nothing was entered.
// The two fallback names are used as they are.
std::string SettleWinnerName(const std::optional<std::string>& entered, std::string_view cancelName,
                             std::string_view emptyName);

} // namespace tessalume

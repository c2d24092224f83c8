// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/average_text.h"

#include <charconv>

namespace tessalume {

std::string AverageText(std::int32_t stonesLeftTotal, std::int32_t gamesPlayed,
                        std::string_view decimalPoint) {
    if (gamesPlayed <= 0)
        return "0";
    char text[64];
    // to_chars ignores the C locale, so the point is always '.' here and replaced below.
    const auto end =
        std::to_chars(text, text + sizeof text,
                      static_cast<double>(stonesLeftTotal) / static_cast<double>(gamesPlayed),
                      std::chars_format::general, 15);
    std::string result(text, end.ptr);
    if (const auto dot = result.find('.'); dot != std::string::npos)
        result.replace(dot, 1, decimalPoint);
    return result;
}

} // namespace tessalume

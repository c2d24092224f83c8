// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/winner_name.h"

namespace tessalume {

namespace {

// Turns the answer to a name prompt into the name to store. SettleWinnerName takes a fallback name
// or sends the text through OneLineName and then CutToCharacters, which counts only bytes that are
// not UTF-8 continuation bytes (10xxxxxx).
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string CutToCharacters(std::string_view utf8, std::size_t maxChars) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (IsContinuationByte(utf8[i]))
            continue;
        // Tested where a character begins, so none is split: with maxChars 1, "äb" is cut at i =
        // 2, after both bytes of the ä.
        if (characters == maxChars)
            return std::string(utf8.substr(0, i));
        ++characters;
    }
    return std::string(utf8);
}

std::string OneLineName(std::string_view entered) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    std::string name(entered.substr(0, entered.find('\0')));
    std::string line;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n')
            continue; // a CR LF pair is one line break
        line += name[i] == '\n' || name[i] == '\r' ? ' ' : name[i];
    }
    return line;
}

std::string SettleWinnerName(const std::optional<std::string>& entered, std::string_view cancelName,
                             std::string_view emptyName) {
    if (!entered)
        return std::string(cancelName);
    const std::string name = OneLineName(*entered);
    if (name.empty())
        return std::string(emptyName);
    return CutToCharacters(name, MaxWinnerNameLength);
}

} // namespace tessalume

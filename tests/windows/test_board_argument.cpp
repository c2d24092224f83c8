// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_argument.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessalume;

namespace {

// Runs the reading of the --board argument through a table of command lines. Each row gives the
// arguments, the expected number and whether a message must appear on the error stream. An empty
// result has two meanings, no such argument or a refused one, and only the message tells them
// apart.
struct ArgumentCase {
    const char* Name;
    std::vector<std::string> Args;
    std::optional<BoardNumber> Expected;
    bool Told;
};

TEST(BoardArgument, GivesTheNumberOrTellsWhyNot) {
    const ArgumentCase rows[] = {
        {"none", {}, std::nullopt, false},
        {"other arguments", {"-platform", "offscreen"}, std::nullopt, false},
        {"separate", {"--board", "4711"}, 4711, false},
        {"joined", {"--board=2147483647"}, LastBoardNumber, false},
        {"after Qt's", {"-style", "fusion", "--board", "9"}, 9, false},
        {"missing", {"--board"}, std::nullopt, true},
        {"empty", {"--board="}, std::nullopt, true},
        {"zero", {"--board", "0"}, std::nullopt, true},
        {"too large", {"--board", "2147483648"}, std::nullopt, true},
        {"not a number", {"--board", "seven"}, std::nullopt, true},
        {"negative", {"--board=-3"}, std::nullopt, true},
    };
    // Each row gets a fresh stream, so a message from one row cannot count for the next. The
    // largest number taken is 2147483647; one more is refused with a message.
    for (const ArgumentCase& row : rows) {
        std::ostringstream err;
        EXPECT_EQ(BoardArgument(row.Args, err), row.Expected) << row.Name;
        EXPECT_EQ(!err.str().empty(), row.Told) << row.Name << ": " << err.str();
    }
}

} // namespace

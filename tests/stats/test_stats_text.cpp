// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/average_text.h"
#include "stats/winner_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace tessalume;

namespace {

// Checks two text helpers by table: the name a winner is recorded under, and an average as text. A
// row is one test case, and the lambda that ends a table takes the case's name from the row's
// Name, so within a table Names must be unique and free of spaces.
struct NameCase {
    const char* Name;
    // A cancelled and an empty entry are different inputs: nullopt expects the first fallback, an
    // empty string the second.
    std::optional<std::string> Entered;
    std::string Expected;
};

class WinnerName : public ::testing::TestWithParam<NameCase> {};

TEST_P(WinnerName, FollowsTheRecordRules) {
    // The second fallback has 18 characters, so the row that expects it whole shows that the limit
    // of 17 binds entered names, not this default.
    EXPECT_EQ(SettleWinnerName(GetParam().Entered, "Namenlos", "Herr/Frau Ohnename"),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WinnerName,
    ::testing::Values(
        NameCase{"OkKeepsTheName", std::string("Anna"), "Anna"},
        NameCase{"Cancel", std::nullopt, "Namenlos"},
        NameCase{"EmptyGetsTheDefaultUncut", std::string(), "Herr/Frau Ohnename"},
        NameCase{"SeventeenStays", std::string("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLMNOPQ"},
        NameCase{"TwentyCutToSeventeen", std::string("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQ"},
        // 20 two-byte characters: a cut by bytes would split the ninth one.
        NameCase{"UmlautsCutByCharacters", std::string("ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"),
                 "ÄÖÜäöüßÄÖÜäöüßÄÖÜ"},
        NameCase{"FourByteCharacters", std::string("😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AverageCase {
    const char* Name;
    std::int32_t Total, Games;
    const char* Point;
    const char* Expected;
};

class Average : public ::testing::TestWithParam<AverageCase> {};

TEST_P(Average, HasFifteenSignificantDigitsAndTheLocalePoint) {
    const AverageCase& c = GetParam();
    EXPECT_EQ(AverageText(c.Total, c.Games, c.Point), c.Expected);
}

// Digits before the point count too: 30 / 7 keeps 14 decimals, 2147483647 / 3 only 6. Zero games
// must give 0, although there is nothing to divide by.
INSTANTIATE_TEST_SUITE_P(
    Table, Average,
    ::testing::Values(AverageCase{"Fraction", 30, 7, ".", "4.28571428571429"},
                      AverageCase{"FractionComma", 30, 7, ",", "4,28571428571429"},
                      AverageCase{"Whole", 20, 4, ".", "5"},
                      AverageCase{"NoTrailingZeros", 5, 2, ",", "2,5"},
                      AverageCase{"NoGame", 0, 0, ".", "0"},
                      AverageCase{"NoStonesLeft", 0, 3, ".", "0"},
                      AverageCase{"LargeTotal", 2147483647, 3, ".", "715827882.333333"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/best_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Checks where a result lands in the best list and how the list shifts to take it in. RankPosition
// only looks up an index, and InsertResult then changes the list at the index it is given; the
// tests call them separately. ListOf builds their input, naming entries P1 to P10 by starting
// position so that a moved entry can be recognised. It reads BestListSize values, so a shorter
// vector would be read past its end.
BestList ListOf(const std::vector<std::int32_t>& values) {
    BestList list;
    for (int i = 0; i < BestListSize; ++i)
        list[i] = {"P" + std::to_string(i + 1), values[i]};
    return list;
}

struct RankCase {
    const char* Name;
    bool LowScore;
    std::vector<std::int32_t> Values;
    std::int32_t Result;
    int Expected; // index of position, -1 for no place
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, FindsThePlaceOfAResult) {
    const RankCase& c = GetParam();
    const auto place = RankPosition(ListOf(c.Values), c.Result, c.LowScore);
    // No place comes back as an empty optional; -1 can stand for it because real positions start
    // at 0.
    EXPECT_EQ(place.value_or(-1), c.Expected);
}

const std::vector<std::int32_t> FreshLow(10, LowScoreWorstValue);
const std::vector<std::int32_t> FreshHigh(10, HighScoreWorstValue);
const std::vector<std::int32_t> Low{3, 5, 5, 5, 9, 12, 20, 30, 40, 50};
const std::vector<std::int32_t> High{900, 500, 500, 300, 200, 100, 80, 60, 40, 20};

// Ties go below older equal values: 5 in Low passes 3 and the three fives and lands at index 4,
// before 9. The same rule gives a result equal to the tenth value no place, so 49 gets index 9 but
// 50 gets none.
INSTANTIATE_TEST_SUITE_P(
    Table, Ranking,
    ::testing::Values(RankCase{"LowFreshTakesFirst", true, FreshLow, 37, 0},
                      RankCase{"LowEqualToFreshValueHasNoPlace", true, FreshLow, 1600, -1},
                      RankCase{"LowBestOfAll", true, Low, 2, 0},
                      RankCase{"LowTiesBelowEqualOlderValues", true, Low, 5, 4},
                      RankCase{"LowTiesBelowFirst", true, Low, 3, 1},
                      RankCase{"LowBetweenTwo", true, Low, 10, 5},
                      RankCase{"LowJustInAtTen", true, Low, 49, 9},
                      RankCase{"LowEqualToTenthHasNoPlace", true, Low, 50, -1},
                      RankCase{"LowWorseThanAllHasNoPlace", true, Low, 51, -1},
                      RankCase{"HighFreshTakesFirst", false, FreshHigh, 1, 0},
                      RankCase{"HighZeroPointsOnFreshListHasNoPlace", false, FreshHigh, 0, -1},
                      RankCase{"HighBestOfAll", false, High, 901, 0},
                      RankCase{"HighTiesBelowEqualOlderValues", false, High, 500, 3},
                      RankCase{"HighBetweenTwo", false, High, 250, 4},
                      RankCase{"HighJustInAtTen", false, High, 21, 9},
                      RankCase{"HighEqualToTenthHasNoPlace", false, High, 20, -1},
                      RankCase{"HighWorseThanAllHasNoPlace", false, High, 3, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

// P5 with 9 moves from index 4 to 5, and P10 with 50 drops out. The new entry's name is left
// empty.
TEST(InsertResult, MovesTheRestDownAndDropsTheTenth) {
    BestList list = ListOf(Low);
    InsertResult(list, 4, 5);
    const std::vector<std::string> names{"P1", "P2", "P3", "P4", "", "P5", "P6", "P7", "P8", "P9"};
    const std::vector<std::int32_t> values{3, 5, 5, 5, 5, 9, 12, 20, 30, 40};
    for (int i = 0; i < BestListSize; ++i) {
        EXPECT_EQ(list[i].Name, names[i]) << "position " << i + 1;
        EXPECT_EQ(list[i].Value, values[i]) << "position " << i + 1;
    }
}

// With nothing below index 9 to shift, 30 overwrites P10 with 20, and P9 with 40 must stay
// untouched.
TEST(InsertResult, AtTheLastPlaceReplacesOnlyTheTenth) {
    BestList list = ListOf(High);
    InsertResult(list, 9, 30);
    EXPECT_EQ(list[8], (BestListEntry{"P9", 40}));
    EXPECT_EQ(list[9], (BestListEntry{"", 30}));
}

} // namespace

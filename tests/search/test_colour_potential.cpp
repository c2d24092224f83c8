// SPDX-License-Identifier: GPL-3.0-or-later
// The colour potential ranks the moves the play-outs judge: it counts every colour as one group,
// and so never promises less than the best line of a board of plain colours brings.
#include "search/colour_potential.h"
#include "support_core_replay.h"

#include <gtest/gtest.h>

namespace tessalume {
namespace {

struct PotentialCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::int64_t Potential;
};

void PrintTo(const PotentialCase& c, std::ostream* os) {
    *os << c.Name;
}

class Potentials : public testing::TestWithParam<PotentialCase> {};

TEST_P(Potentials, EveryColourCountsAsOneGroup) {
    const PotentialCase& c = GetParam();
    EXPECT_EQ(ColourPotential(CountColours(SearchBoardOf(c.Rows))), c.Potential);
}

// Points of a group of n: (n - 2)^2 + n.
const PotentialCase PotentialRows[] = {
    {"PairAndTriple", {"AABBB"}, 2 + 4},
    {"SplitColoursCountWhole", {"ABA", "BAB"}, 4 + 4},
    {"LoneStonesBringNothing", {"ABC"}, 0},
    {"SpecialStonesAreNoColour", {"AAXS"}, 2},
    {"EmptyBoard", {"..."}, 0},
};

INSTANTIATE_TEST_SUITE_P(ColourPotential, Potentials, testing::ValuesIn(PotentialRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ColourPotential, NeverBelowTheBestLineOfPlainColours) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const std::vector<std::string> rows = RandomRows(4, 4, 3, 0, seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_GE(ColourPotential(CountColours(SearchBoardOf(rows))),
                  CoreOptimum(rows, Aim::HighScore));
    }
}

} // namespace
} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search.h"
#include "support_core_replay.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace tessalume {
namespace {

// Runs the search on boards with known answers, on small random boards and on boards too large to
// finish, and replays most of the lines through the game's core. Small boards have to come out
// proven, with the value CoreOptimum gives. The tests on larger boards tighten a limit or cancel
// the run, and look at what an unfinished search still owes its caller: a line that replays and no
// claim of proof. These limits are the common start, and a test changes its own copy before
// calling Run.
SearchLimits TestLimits() {
    SearchLimits limits;
    limits.Seconds = 30;
    limits.Threads = 2;
    return limits;
}

struct KnownBoard {
    const char* Name;
    std::vector<std::string> Rows;
    Aim Mode;
    std::int64_t Points;
    int StonesLeft;
};

void PrintTo(const KnownBoard& board, std::ostream* os) {
    *os << board.Name;
}

class KnownBoards : public testing::TestWithParam<KnownBoard> {};

// These boards are small enough to be searched to the end, so Proven is required along with the
// exact points and stones. The replay ties those numbers to the game's rules and not just to the
// search's own board.
TEST_P(KnownBoards, SearchProvesTheBestLineAndTheCoreAgrees) {
    const KnownBoard& known = GetParam();
    Search search;
    const SearchResult result = search.Run(SearchBoardOf(known.Rows), known.Mode, TestLimits());
    EXPECT_TRUE(result.Proven);
    EXPECT_EQ(result.Points, known.Points);
    EXPECT_EQ(result.StonesLeft, known.StonesLeft);
    EXPECT_EQ(ReplayDifference(known.Rows, result), "");
}

// The rows, top first, of a single column given bottom first.
std::vector<std::string> Column(const std::string& bottomUp) {
    // The input is read backwards because rows run from the top: "AAB" gives the rows B, A, A,
    // each of one letter.
    std::vector<std::string> rows;
    for (auto stone = bottomUp.rbegin(); stone != bottomUp.rend(); ++stone) {
        rows.emplace_back(1, *stone);
    }
    return rows;
}

// "BAABBBA": the largest group first (BBB, 4) leaves BAAA, then AAA (4): 8. The pair first (2)
// joins the Bs into BBBB (8): 10. Neither line clears the row.
// "AABXBAA": only the bomb takes the lone Bs; fired first it joins the As: 4 + 8.
// "AASBB": the rock stays whatever is played.
// "R" rows: a rocket takes its whole row or column, the rocks with it.
// The tallest column: 32 As, 31 Bs and an A in the top row, which joins the others once the Bs
// are gone: 29 * 29 + 31 and 31 * 31 + 33.
const KnownBoard KnownRows[] = {
    {"GreedyFirstMoveLosesHigh", {"BAABBBA"}, Aim::HighScore, 10, 1},
    {"GreedyFirstMoveLosesLow", {"BAABBBA"}, Aim::LowScore, 10, 1},
    {"OnlyTheBombClearsHigh", {"AABXBAA"}, Aim::HighScore, 12, 0},
    {"OnlyTheBombClearsLow", {"AABXBAA"}, Aim::LowScore, 12, 0},
    {"RockStaysHigh", {"AASBB"}, Aim::HighScore, 4, 1},
    {"RockStaysLow", {"AASBB"}, Aim::LowScore, 4, 1},
    {"NoMoveHigh", {"ABAB", "BABA"}, Aim::HighScore, 0, 8},
    {"NoMoveLow", {"ABAB", "BABA"}, Aim::LowScore, 0, 8},
    {"RocketRightTakesTheRockHigh", {"RASB"}, Aim::HighScore, 8, 0},
    {"RocketDownTakesTheColumnLow", {"V.", "A.", "SB"}, Aim::LowScore, 4, 1},
    {"RocketLeftTakesTheRowLow", {"AA", "SW"}, Aim::LowScore, 4, 0},
    {"TallestColumnHigh", Column(std::string(32, 'A') + std::string(31, 'B') + "A"), Aim::HighScore,
     1866, 0},
};

// GoogleTest builds the test names from Name, so it has to be unique and free of spaces and
// punctuation. The endings High and Low keep a board played for both aims apart.
INSTANTIATE_TEST_SUITE_P(Search, KnownBoards, testing::ValuesIn(KnownRows),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RandomCase {
    int Columns;
    int Rows;
    int SpecialEvery;
    Aim Mode;
};

void PrintTo(const RandomCase& test, std::ostream* os) {
    *os << test.Columns << " x " << test.Rows << ", special every " << test.SpecialEvery;
}

class RandomBoards : public testing::TestWithParam<RandomCase> {};

// Compares one number per board: LineValue folds points and stones left into a value for the aim,
// to be held against CoreOptimum. Proven is asserted first because the equality is owed only by a
// finished search; an unproven line may fall short.
TEST_P(RandomBoards, ProvenResultsAreTheOptimumAndEveryLineReplays) {
    const RandomCase& test = GetParam();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<std::string> rows =
            RandomRows(test.Columns, test.Rows, 3, test.SpecialEvery, seed);
        Search search;
        const SearchResult result = search.Run(SearchBoardOf(rows), test.Mode, TestLimits());
        // Names the seed in any failure below, so that one board out of the 40 can be built again.
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(ReplayDifference(rows, result), "");
        ASSERT_TRUE(result.Proven);
        EXPECT_EQ(LineValue(test.Mode, result.Points, result.StonesLeft),
                  CoreOptimum(rows, test.Mode));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Search, RandomBoards,
    testing::Values(RandomCase{4, 4, 0, Aim::HighScore}, RandomCase{4, 4, 0, Aim::LowScore},
                    RandomCase{5, 4, 0, Aim::HighScore}, RandomCase{5, 4, 0, Aim::LowScore},
                    RandomCase{4, 5, 6, Aim::HighScore}, RandomCase{5, 4, 6, Aim::LowScore}),
    [](const auto& info) {
        // The name has to carry the special stones: without them the cases 5x4Low and
        // 5x4SpecialLow would clash.
        const RandomCase& c = info.param;
        return std::to_string(c.Columns) + "x" + std::to_string(c.Rows) +
               (c.SpecialEvery > 0 ? "Special" : "") + (c.Mode == Aim::HighScore ? "High" : "Low");
    });

TEST(Search, LargeBoardLineReplaysAndIsNotCalledProven) {
    const std::vector<std::string> rows = RandomRows(10, 16, 5, 0, 7);
    SearchLimits limits = TestLimits();
    limits.MaxPositions = 200'000;
    Search search;
    const SearchResult result = search.Run(SearchBoardOf(rows), Aim::HighScore, limits);
    EXPECT_FALSE(result.Proven);
    EXPECT_EQ(ReplayDifference(rows, result), "");
    // Shows that the position budget ended the run and not the 30 seconds. The count may pass the
    // budget, hence no test for equality.
    EXPECT_GE(result.Positions, limits.MaxPositions);
}

TEST(Search, SameSeedAndPositionsGiveTheSameLineOnOneThreadOrTwo) {
    const std::vector<std::string> rows = RandomRows(10, 16, 5, 40, 11);
    SearchLimits limits = TestLimits();
    // Both runs have to end on this budget. A stop by the clock would fall at a different point in
    // each, and the lines could then differ.
    limits.MaxPositions = 150'000;
    limits.Seed = 5;
    std::vector<SearchResult> results;
    for (const int threads : {1, 2}) {
        limits.Threads = threads;
        // A fresh Search for each thread count, so the second run cannot lean on anything the
        // first one found.
        Search search;
        results.push_back(search.Run(SearchBoardOf(rows), Aim::LowScore, limits));
    }
    EXPECT_EQ(results[0].Line, results[1].Line);
    EXPECT_EQ(results[0].Positions, results[1].Positions);
}

TEST(Search, EveryBetterLineIsReportedAndTheLastIsTheResult) {
    const std::vector<std::string> rows = RandomRows(10, 16, 5, 0, 3);
    SearchLimits limits = TestLimits();
    limits.MaxPositions = 300'000;
    std::vector<SearchResult> found;
    std::vector<SearchProgress> progress;
    Search search;
    const SearchResult result = search.Run(
        SearchBoardOf(rows), Aim::HighScore, limits,
        [&](const SearchResult& better) { found.push_back(better); },
        [&](const SearchProgress& now) { progress.push_back(now); });
    // With fewer than two reports the loop below would have nothing to compare and would pass
    // unnoticed.
    ASSERT_GE(found.size(), 2U);
    for (std::size_t i = 1; i < found.size(); ++i) {
        // The aim is the high score, so each report has to bring strictly more points; an equal
        // line is no improvement.
        EXPECT_GT(found[i].Points, found[i - 1].Points);
    }
    EXPECT_EQ(found.back().Line, result.Line);
    ASSERT_FALSE(progress.empty());
    // Progress may stand still between two reports but must not go back.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i].Done, progress[i - 1].Done);
        EXPECT_GE(progress[i].Positions, progress[i - 1].Positions);
    }
    EXPECT_EQ(progress.back().Positions, result.Positions);
}

TEST(Search, CancelStopsARunningSearchWithItsBestLine) {
    const std::vector<std::string> rows = RandomRows(10, 16, 5, 0, 9);
    SearchLimits limits = TestLimits();
    // Only the cancel can end it before the test's time-out.
    limits.Seconds = 3600;
    Search search;
    // Raised while the search runs and read by this thread, hence atomic. The result needs no such
    // care, as it is read only after the join.
    std::atomic<int> improvements{0};
    SearchResult result;
    std::thread runner([&] {
        result = search.Run(SearchBoardOf(rows), Aim::HighScore, limits,
                            [&](const SearchResult&) { ++improvements; });
    });
    // Waits for two better lines before cancelling, so that there is certainly a best line to hand
    // back.
    while (improvements.load() < 2) {
        std::this_thread::yield();
    }
    search.Cancel();
    runner.join();
    EXPECT_FALSE(result.Proven);
    EXPECT_FALSE(result.Line.empty());
    EXPECT_EQ(ReplayDifference(rows, result), "");
}

TEST(Search, CancelDuringTheExhaustiveSearchLeavesTheFirstLine) {
    // 8 x 8 of three colours: far more boards than an exhaustive search gets through at once.
    const std::vector<std::string> rows = RandomRows(8, 8, 3, 0, 4);
    SearchLimits limits = TestLimits();
    limits.Seconds = 3600;
    Search search;
    SearchResult result;
    std::thread runner([&] {
        // The empty braces stand for the better-line callback, which is not wanted here. Cancel is
        // called from inside the progress callback while Run is still at work, so the first report
        // is enough to stop it, and Run has to cope with a call from its own callback.
        result = search.Run(SearchBoardOf(rows), Aim::LowScore, limits, {},
                            [&](const SearchProgress&) { search.Cancel(); });
    });
    runner.join();
    EXPECT_FALSE(result.Proven);
    EXPECT_EQ(ReplayDifference(rows, result), "");
}

TEST(Search, NoTimeOnALargeFieldGivesTheStartOfTheFirstLine) {
    const std::vector<std::string> rows = RandomRows(40, 40, 5, 0, 1);
    SearchLimits limits = TestLimits();
    limits.Seconds = 0;
    Search search;
    const SearchResult result = search.Run(SearchBoardOf(rows), Aim::HighScore, limits);
    EXPECT_FALSE(result.Finished);
    EXPECT_FALSE(result.Proven);
    EXPECT_FALSE(result.Line.empty());
    // With zero seconds the line is a playable beginning that stops before the game is over, so
    // this exact complaint is the expected outcome.
    EXPECT_EQ(ReplayDifference(rows, result), "the game goes on after the line");
}

TEST(Search, TooLittleMemoryForTheTableIsNoProof) {
    // Some ten thousand boards to remember.
    const std::vector<std::string> rows = RandomRows(6, 6, 3, 0, 2);
    SearchLimits limits = TestLimits();
    // 65,536 bytes, which is less than 7 for each of ten thousand boards.
    limits.MemoryBytes = 64 << 10;
    limits.MaxPositions = 100'000;
    Search search;
    const SearchResult small = search.Run(SearchBoardOf(rows), Aim::HighScore, limits);
    EXPECT_FALSE(small.Proven);
    EXPECT_EQ(ReplayDifference(rows, small), "");
    // Only the memory goes back to its default. The position budget stays as it was, so the size
    // of the table alone decides between proof and no proof.
    limits.MemoryBytes = SearchLimits{}.MemoryBytes;
    Search roomy;
    EXPECT_TRUE(roomy.Run(SearchBoardOf(rows), Aim::HighScore, limits).Proven);
}

} // namespace
} // namespace tessalume

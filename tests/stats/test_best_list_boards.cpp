// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"
#include "stats/record_journal.h"
#include "stats/stats_state.h"
#include "support_stats_store.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace tessalume;

namespace {

constexpr const char* Section = "Score101650000000";

class BestListBoards : public ::testing::Test {
protected:
    void SetUp() override { LanguageOffset = 0; }

    StatsState Started() {
        StatsState state(temp.Store());
        state.LoadStatistics(Mode(true), false);
        state.LoadBestList(false);
        return state;
    }
    void Record(StatsState& state, std::int32_t stonesLeft, BoardNumber board,
                const std::string& name) {
        PromptScript script{{name}};
        state.RegisterGameResult(Mode(true), false, GameResult{stonesLeft, 0, 160, board},
                                 std::ref(script));
    }
    std::int32_t StoredBoard(int n) {
        return temp.Store().ReadRegInt(Section, "Brett" + std::to_string(n), -1);
    }

    TempStore temp;
};

// A board's number goes with its entry when the entry moves down, and comes back after a restart.
TEST_F(BestListBoards, EachEntryKeepsTheNumberOfItsBoard) {
    StatsState state = Started();
    Record(state, 30, 4711, "Anna");
    Record(state, 12, 2147483647, "Bert");
    EXPECT_EQ(state.List[0], (BestListEntry{"Bert", 12, 2147483647}));
    EXPECT_EQ(state.List[1], (BestListEntry{"Anna", 30, 4711}));
    EXPECT_EQ(state.List[2].Board, 0u);
    EXPECT_EQ(StoredBoard(0), 2147483647);
    EXPECT_EQ(StoredBoard(1), 4711);
    EXPECT_EQ(StoredBoard(2), -1) << "an entry without a number writes none";

    const StatsState restarted = Started();
    EXPECT_EQ(restarted.List, state.List);
}

// A store from before board numbers, or one edited by hand, still gives its list: an entry
// without a valid number has none.
TEST_F(BestListBoards, EntriesWithoutAValidNumberHaveNone) {
    TSysComp& store = temp.Store();
    for (int n = 0; n < BestListSize; ++n) {
        store.SaveRegStr(Section, "Name" + std::to_string(n), "Old" + std::to_string(n));
        store.SaveRegInt(Section, "Pts" + std::to_string(n), 100 + n);
    }
    store.SaveRegInt(Section, "Brett1", 0);
    store.SaveRegInt(Section, "Brett2", -5);
    store.SaveRegStr(Section, "Brett3", "123");
    store.SaveRegInt(Section, "Brett4", 99);
    StatsState state = Started();
    for (int n = 0; n < BestListSize; ++n) {
        EXPECT_EQ(state.List[n].Name, "Old" + std::to_string(n));
        EXPECT_EQ(state.List[n].Board, n == 4 ? 99u : 0u) << n;
    }
    Record(state, 50, 8, "Cleo");
    EXPECT_EQ(state.List[0], (BestListEntry{"Cleo", 50, 8}));
    EXPECT_EQ(state.List[5], (BestListEntry{"Old4", 104, 99}));
    EXPECT_EQ(StoredBoard(5), 99);
    // The number that stood at position 5 moved on with its entry.
    EXPECT_EQ(StoredBoard(4), 0);
}

// A record the store could not take waits in the journal with its board; journals of older runs,
// without boards, still go in.
TEST(RecordJournal, KeepsTheBoardOfTheRecord) {
    GameRecord record;
    record.StatsSection = "Stats101650000000";
    record.ScoreSection = "Score101650000000";
    record.Result = {12, 0, 160, 4711};
    for (const std::optional<std::string>& name :
         {std::optional<std::string>("Anna"), std::optional<std::string>()}) {
        record.Name = name;
        const std::optional<GameRecord> back = RecordFromFields(RecordFields(record));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Result.Board, 4711u);
        EXPECT_EQ(back->Name, name);
        EXPECT_EQ(back->Result.StonesLeft, 12);
    }
    const std::vector<std::string> older{
        "Stats101650000000", "Score101650000000", "1", "12", "0", "160", "0", "Bert"};
    const std::optional<GameRecord> old = RecordFromFields(older);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->Name, std::optional<std::string>("Bert"));
    EXPECT_EQ(old->Result.Board, 0u);
    std::vector<std::string> badBoard = RecordFields(record);
    badBoard[7] = "-4";
    EXPECT_FALSE(RecordFromFields(badBoard).has_value());
}

} // namespace

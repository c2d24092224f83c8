// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"
#include "settings/load_game_settings.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_sections.h"
#include "stats/stats_state.h"
#include "support/store_processes.h"
#include "support_stats_store.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessalume;

namespace {

// Written out as literals, so that a change in how the key is built makes tests fail. 10 columns,
// 16 rows and 5 colours stand at the front as 10, 16 and 5; the High-Score key differs by the H in
// tenth place.
constexpr const char* DefaultLowKey = "101650000000";
constexpr const char* DefaultHighKey = "101650000H00";

// The ten text ids follow one another from FirstDefaultName, so n has to lie between 0 and 9.
std::string DefaultName(int n) {
    return LoadStr(TextId::FirstDefaultName + n).toStdString();
}

// A game on the default board of 160 cells.
GameResult Result(std::int32_t stonesLeft, std::int32_t score = 0) {
    // The 160 is also what one game adds to the total of stones: three games make 480 in
    // CountersAddUpAndAreReadBack.
    return GameResult{stonesLeft, score, 160};
}

// GoogleTest builds a new fixture object for each test, so each one begins with its own TempStore
// and sees no games of another.
class StatsStore : public ::testing::Test {
protected:
    // LanguageOffset outlives a single test, so it is set before each one. Expected German texts
    // such as "Namenlos" rely on it.
    void SetUp() override { LanguageOffset = 0; }

    // The state as the program has it at start: counters and list of the configuration read.
    StatsState Started(const GameSettings& settings, bool versionChanged = false) {
        // Several states can be made on the same temp store. A later one knows nothing of the
        // earlier except what reached the store, which is how the tests imitate a restart.
        StatsState state(temp.Store());
        // The order matters: LoadBestList is given no settings, so it depends on the configuration
        // that LoadStatistics has settled before it.
        state.LoadStatistics(settings, versionChanged);
        state.LoadBestList(versionChanged);
        return state;
    }

    bool Record(StatsState& state, const GameSettings& settings, const GameResult& result,
                PromptScript& script, bool versionChanged = false) {
        // std::ref keeps the caller's script in use instead of a copy, so the answers used up and
        // the offers noted carry over to the next call and can be checked afterwards.
        return state.RegisterGameResult(settings, versionChanged, result, std::ref(script));
    }

    // Needs at least BestListSize values, best first for the mode in question: rising for
    // Low-Score, falling for High-Score. It leaves out "Letzter Sieger", so a seeded list has no
    // last winner.
    void SeedList(const std::string& section, const std::vector<std::int32_t>& values) {
        for (int n = 0; n < BestListSize; ++n) {
            Store().SaveRegStr(section, "Name" + std::to_string(n), "Old" + std::to_string(n));
            Store().SaveRegInt(section, "Pts" + std::to_string(n), values[n]);
        }
    }

    TSysComp& Store() { return temp.Store(); }
    std::string StoredName(const std::string& key, int n) {
        return Store().ReadRegStr("Score" + key, "Name" + std::to_string(n), "<none>");
    }
    std::int32_t StoredPts(const std::string& key, int n) {
        return Store().ReadRegInt("Score" + key, "Pts" + std::to_string(n), -1);
    }

    TempStore temp;
};

// The parameter is true for Low-Score, where fewer stones left are better, and false for
// High-Score, where more points are better.
class PerCountMode : public StatsStore, public ::testing::WithParamInterface<bool> {};

TEST_P(PerCountMode, FreshListHasTheTenInventedNamesAndTheWorstValue) {
    const bool low = GetParam();
    StatsState state = Started(Mode(low));
    for (int n = 0; n < BestListSize; ++n) {
        EXPECT_FALSE(DefaultName(n).empty());
        // The invented entries carry the worst value of their mode, 1600 stones or 0 points, so
        // that a first real result can beat them.
        EXPECT_EQ(state.List[n], (BestListEntry{DefaultName(n), low ? 1600 : 0}));
    }
    EXPECT_EQ(state.Statistics, GameStatistics{});
}

TEST_P(PerCountMode, FirstResultTakesPositionOneAfterAnEmptyOffer) {
    const bool low = GetParam();
    const std::string key = low ? DefaultLowKey : DefaultHighKey;
    StatsState state = Started(Mode(low));
    PromptScript script{{std::string("Anna")}};
    EXPECT_TRUE(Record(state, Mode(low), Result(37, 250), script));

    // Nobody has won in this configuration yet, so the prompt is offered an empty text rather than
    // one of the invented names.
    EXPECT_EQ(script.Offered, std::vector<std::string>{""});
    // Result(37, 250) carries both numbers, and the mode decides which of them counts for the
    // list.
    const std::int32_t value = low ? 37 : 250;
    EXPECT_EQ(state.List[0], (BestListEntry{"Anna", value}));
    EXPECT_EQ(state.List[1], (BestListEntry{DefaultName(0), low ? 1600 : 0}));
    // The new entry moves the invented names down by one: number 0 goes to index 1, number 8 to
    // index 9, and number 9 drops out.
    EXPECT_EQ(state.List[9], (BestListEntry{DefaultName(8), low ? 1600 : 0}));
    EXPECT_EQ(StoredName(key, 0), "Anna");
    EXPECT_EQ(StoredPts(key, 0), value);
    EXPECT_EQ(StoredName(key, 9), DefaultName(8));
    EXPECT_EQ(Store().ReadRegStr("Score" + key, "Letzter Sieger", "<none>"), "Anna");
}

// A game played with a hint: counted like any other, but the prompt is not shown and the list
// keeps its entries even for a result that would top it.
TEST_P(PerCountMode, GameWithoutBestListPlaceIsCountedOnly) {
    const bool low = GetParam();
    const std::string key = low ? DefaultLowKey : DefaultHighKey;
    StatsState state = Started(Mode(low));
    PromptScript script{{std::string("Anna")}};
    EXPECT_FALSE(
        state.RegisterGameResult(Mode(low), false, Result(3, 900), std::ref(script), false));
    EXPECT_TRUE(script.Offered.empty());
    EXPECT_EQ(state.Statistics.GamesPlayed, 1);
    EXPECT_EQ(state.Statistics.StonesLeftTotal, 3);
    EXPECT_EQ(state.List[0], (BestListEntry{DefaultName(0), low ? 1600 : 0}));
    EXPECT_EQ(StoredName(key, 0), DefaultName(0));
    EXPECT_EQ(Store().ReadRegInt("Stats" + key, "Total gespielt", -1), 1);
}

TEST_P(PerCountMode, EqualResultStandsBelowTheOlderOne) {
    const bool low = GetParam();
    const std::string key = low ? DefaultLowKey : DefaultHighKey;
    StatsState state = Started(Mode(low));
    PromptScript script{{std::string("Anna"), std::string("Bert")}};
    Record(state, Mode(low), Result(37, 250), script);
    // The second result ties with the first, and a tie does not overtake. Bert therefore lands at
    // index 1 and the first invented name moves on to index 2.
    Record(state, Mode(low), Result(37, 250), script);
    EXPECT_EQ(StoredName(key, 0), "Anna");
    EXPECT_EQ(StoredName(key, 1), "Bert");
    EXPECT_EQ(StoredPts(key, 1), low ? 37 : 250);
    EXPECT_EQ(StoredName(key, 2), DefaultName(0));
}

TEST_P(PerCountMode, ResultWithoutPlaceAsksNothingButStillWritesListAndCounters) {
    const bool low = GetParam();
    const std::string key = low ? DefaultLowKey : DefaultHighKey;
    // Low-Score: a full board left (equal to every entry); High-Score: a game of 0 points.
    StatsState state = Started(Mode(low));
    PromptScript script;
    // One call serves both modes, because 1600 stones and 0 points each merely equal the worst
    // entry. A tie with the last entry of a full list wins no place, so the empty script is not
    // asked.
    EXPECT_FALSE(Record(state, Mode(low), Result(1600, 0), script));
    EXPECT_TRUE(script.Offered.empty());
    for (int n = 0; n < BestListSize; ++n) {
        EXPECT_EQ(StoredName(key, n), DefaultName(n));
        EXPECT_EQ(StoredPts(key, n), low ? 1600 : 0);
    }
    EXPECT_EQ(Store().ReadRegInt("Stats" + key, "Total gespielt", -1), 1);
    // Without a prompt no name is settled, so the value for the last winner must be absent, not
    // stored as an empty text.
    EXPECT_EQ(Store().ReadRegStr("Score" + key, "Letzter Sieger", "<none>"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Modes, PerCountMode, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "LowScore" : "HighScore"; });

// Each counter starts so close to the limit that a plain sum would overflow: the largest value
// plus 1 game, the largest less 1 plus 37 stones left, the largest less 100 plus 160 stones.
// Signed overflow is undefined in C++, so the limit has to be applied before the addition.
TEST_F(StatsStore, CountersStopAtTheLargestValueInsteadOfWrapping) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    const std::string stats = std::string("Stats") + DefaultLowKey;
    Store().SaveRegInt(stats, "Total gespielt", Largest);
    Store().SaveRegInt(stats, "Total Rückbleibsel", Largest - 1);
    Store().SaveRegInt(stats, "Total Steine", Largest - 100);
    StatsState state = Started(Mode(true));
    PromptScript script{{std::string("Anna")}};
    Record(state, Mode(true), Result(37), script);
    EXPECT_EQ(state.Statistics.GamesPlayed, Largest);
    EXPECT_EQ(state.Statistics.StonesLeftTotal, Largest);
    EXPECT_EQ(state.Statistics.StonesTotal, Largest);
    EXPECT_EQ(Store().ReadRegInt(stats, "Total gespielt", 0), Largest);
    EXPECT_EQ(Store().ReadRegInt(stats, "Total Steine", 0), Largest);
}

TEST_F(StatsStore, WorseThanAFullListKeepsTheListAsItWas) {
    SeedList(std::string("Score") + DefaultLowKey, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    StatsState state = Started(Mode(true));
    PromptScript script;
    // The last entry holds 10 stones, so a result of 11 finds no place and the stored names and
    // values must stay as seeded.
    EXPECT_FALSE(Record(state, Mode(true), Result(11), script));
    EXPECT_TRUE(script.Offered.empty());
    for (int n = 0; n < BestListSize; ++n) {
        EXPECT_EQ(StoredName(DefaultLowKey, n), "Old" + std::to_string(n));
        EXPECT_EQ(StoredPts(DefaultLowKey, n), n + 1);
    }
}

TEST_F(StatsStore, TenthEntryDropsOut) {
    SeedList(std::string("Score") + DefaultHighKey, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    StatsState state = Started(Mode(false));
    PromptScript script{{std::string("Neu")}};
    // 45 points fit between 50 at index 4 and 40 at index 5. Old5 to Old8 move down by one, and
    // Old9 with its 5 points leaves the list.
    Record(state, Mode(false), Result(0, 45), script);
    EXPECT_EQ(StoredName(DefaultHighKey, 4), "Old4");
    EXPECT_EQ(StoredName(DefaultHighKey, 5), "Neu");
    EXPECT_EQ(StoredName(DefaultHighKey, 6), "Old5");
    EXPECT_EQ(StoredName(DefaultHighKey, 9), "Old8");
    EXPECT_EQ(StoredPts(DefaultHighKey, 9), 10);
}

// In Answer, std::nullopt stands for a cancelled prompt and an empty string for a confirmed empty
// one; the two lead to different stored names.
struct NameCase {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores
    // but no blanks.
    const char* Name;
    std::optional<std::string> Answer;
    std::string Stored;
};

class RecordName : public StatsStore, public ::testing::WithParamInterface<NameCase> {};

TEST_P(RecordName, IsSettledAndStoredAsLastWinner) {
    StatsState state = Started(Mode(true));
    PromptScript script{{GetParam().Answer}};
    // 3 stones beat the invented entries, so the prompt is sure to be asked and the settled name
    // stands at index 0.
    Record(state, Mode(true), Result(3), script);
    // The list on show and the store hold the same name.
    EXPECT_EQ(state.List[0].Name, GetParam().Stored);
    EXPECT_EQ(StoredName(DefaultLowKey, 0), GetParam().Stored);
    EXPECT_EQ(Store().ReadRegStr(std::string("Score") + DefaultLowKey, "Letzter Sieger", ""),
              GetParam().Stored);
    EXPECT_EQ(state.LastWinner, GetParam().Stored);
}

// Entered names are cut to 17 characters: "Maximiliane Mustermn" has 20 and loses three. The
// replacement "Herr/Frau Ohnename" has 18 and stays whole. The NUL cases pass their length to
// std::string, since the constructor would otherwise stop at the NUL and the case would test
// nothing. A carriage return with line feed becomes one blank, not two.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordName,
    ::testing::Values(
        NameCase{"Cancel", std::nullopt, "Namenlos"},
        NameCase{"Empty", std::string(), "Herr/Frau Ohnename"},
        NameCase{"TwentyCharacters", std::string("Maximiliane Mustermn"), "Maximiliane Muste"},
        NameCase{"Umlauts", std::string("Jürgen Größenwahnß"), "Jürgen Größenwahn"},
        NameCase{"EndsAtANul", std::string("Anna\0Bert", 9), "Anna"},
        NameCase{"NothingBeforeANul", std::string("\0Bert", 5), "Herr/Frau Ohnename"},
        NameCase{"LineBreaksBecomeBlanks", std::string("Anna\nvon\r\nBerg\rA"), "Anna von Berg A"},
        NameCase{"CutAfterTheBreaks", std::string("Maximiliane\nMustermann"), "Maximiliane Muste"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StatsStore, LastWinnerIsOfferedAtTheNextRecordAndReadBackAfterARestart) {
    Store().SaveRegStr(std::string("Score") + DefaultLowKey, "Letzter Sieger", "Zora");
    {
        StatsState state = Started(Mode(true));
        PromptScript script{{std::string("Max"), std::string("Moritz")}};
        Record(state, Mode(true), Result(10), script);
        Record(state, Mode(true), Result(20), script);
        // The first offer comes from the store, the second is the answer just given. It is the
        // latest name that is offered, not the best one.
        EXPECT_EQ(script.Offered, (std::vector<std::string>{"Zora", "Max"}));
    }
    // A second StatsState on the same store takes the place of the restarted program, so "Moritz"
    // can come from the store alone.
    StatsState restarted = Started(Mode(true));
    PromptScript script{{std::string("Moritz")}};
    Record(restarted, Mode(true), Result(5), script);
    EXPECT_EQ(script.Offered, std::vector<std::string>{"Moritz"});
}

// One configuration with the key expected for it. The play times of 90 and 10 leave no trace in
// the expected keys, while AutoDrop turns the eighth character into a 1.
struct KeyCase {
    const char* Name;
    int Columns, Rows, Colours;
    bool AutoDrop;
    int PlayTime;
    bool LowScore;
    const char* Key;
};

class RecordSections : public StatsStore, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RecordSections, AreNamedByTheKeyAndHoldOnlyTheirModesCounters) {
    const KeyCase& c = GetParam();
    GameSettings settings;
    settings.Columns = c.Columns;
    settings.Rows = c.Rows;
    settings.ColourCount = static_cast<std::uint8_t>(c.Colours);
    settings.AutoDrop = c.AutoDrop;
    settings.PlayTime = c.PlayTime;
    settings.LowScore = c.LowScore;
    StatsState state = Started(settings);
    PromptScript script{{std::string("Anna")}};
    // The result has both stones and points, so a counter of the wrong mode would have something
    // to store and would show up in the names below.
    Record(state, settings, Result(12, 30), script);

    EXPECT_EQ(state.Key, c.Key);
    // The vectors are compared element by element, so the names must stand in the order in which
    // ValueNames returns them.
    const std::vector<std::string> lowNames{"Bestes Spiel", "Total gespielt", "Total Rückbleibsel",
                                            "Total Steine"};
    const std::vector<std::string> highNames{"Highscore", "MaxPoints", "Total gespielt"};
    EXPECT_EQ(temp.ValueNames(std::string("Stats") + c.Key), c.LowScore ? lowNames : highNames);
    // Ten names, ten values and the last winner make 21.
    EXPECT_EQ(temp.ValueNames(std::string("Score") + c.Key).size(), 2u * BestListSize + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordSections,
    ::testing::Values(KeyCase{"DefaultLow", 10, 16, 5, false, 90, true, DefaultLowKey},
                      KeyCase{"DefaultHigh", 10, 16, 5, false, 90, false, DefaultHighKey},
                      KeyCase{"AutoDrop", 6, 8, 2, true, 10, true, "060820010000"},
                      KeyCase{"NoAutoDrop", 6, 8, 2, false, 10, true, "060820000000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StatsStore, CountModesKeepSeparateListsAndCounters) {
    PromptScript script{{std::string("Lea"), std::string("Hugo")}};
    StatsState low = Started(Mode(true));
    Record(low, Mode(true), Result(4), script);
    // Loaded after the Low-Score game has been recorded; shared counters would already show one
    // game here.
    StatsState high = Started(Mode(false));
    EXPECT_EQ(high.Statistics.GamesPlayed, 0);
    EXPECT_EQ(high.List[0].Name, DefaultName(0));
    Record(high, Mode(false), Result(0, 500), script);
    EXPECT_EQ(StoredName(DefaultLowKey, 0), "Lea");
    EXPECT_EQ(StoredName(DefaultHighKey, 0), "Hugo");
    // Fresh states read the store again, so a game counted in both modes would show as 2.
    EXPECT_EQ(Started(Mode(true)).Statistics.GamesPlayed, 1);
    EXPECT_EQ(Started(Mode(false)).Statistics.GamesPlayed, 1);
}

// A new game whose configuration differs from the list on show (a store edited by hand while the
// game runs) records into its own configuration's list, not into a copy of the other one.
TEST_F(StatsStore, GameOfAnotherConfigurationUsesThatConfigurationsList) {
    PromptScript script{{std::string("Lea"), std::string("Hugo")}};
    StatsState state = Started(Mode(true));
    Record(state, Mode(true), Result(4), script);
    GameSettings other = Mode(true);
    other.Columns = 6;
    other.Rows = 8;
    // No LoadBestList follows. LoadStatistics with a different configuration must itself replace
    // the list on show, or the next record would carry Lea into the new configuration.
    state.LoadStatistics(other, false);
    EXPECT_EQ(state.List[0].Name, DefaultName(0));
    Record(state, other, Result(3), script);
    // state.Key now belongs to the 6 by 8 board, while Lea has to remain under the default key.
    EXPECT_EQ(StoredName(state.Key, 0), "Hugo");
    EXPECT_EQ(StoredName(state.Key, 1), DefaultName(0));
    EXPECT_EQ(StoredName(DefaultLowKey, 0), "Lea");
}

TEST_F(StatsStore, CountersAddUpAndAreReadBack) {
    StatsState low = Started(Mode(true));
    PromptScript script{{std::string("A"), std::string("B"), std::string("C")}};
    // The sum of stones left is 37 + 12 + 50 = 99, the best game is the smallest of them, 12, and
    // three boards of 160 make 480.
    for (int left : {37, 12, 50})
        Record(low, Mode(true), Result(left), script);
    GameStatistics lowExpected;
    lowExpected.GamesPlayed = 3;
    lowExpected.StonesLeftTotal = 99;
    lowExpected.BestGame = 12;
    lowExpected.StonesTotal = 480;
    EXPECT_EQ(Started(Mode(true)).Statistics, lowExpected);

    StatsState high = Started(Mode(false));
    // The maximum goes up and not down: 72 stays when 30 follows. It is kept apart from Highscore,
    // which takes the better of the two game scores, 300.
    high.RaiseMaxPoints(72);
    high.RaiseMaxPoints(30);
    Record(high, Mode(false), Result(5, 300), script);
    Record(high, Mode(false), Result(0, 120), script);
    const GameStatistics read = Started(Mode(false)).Statistics;
    EXPECT_EQ(read.GamesPlayed, 2);
    EXPECT_EQ(read.Highscore, 300);
    EXPECT_EQ(read.MaxPoints, 72);
}

TEST_F(StatsStore, ClearAskedNoChangesNothing) {
    StatsState state = Started(Mode(true));
    PromptScript script{{std::string("Anna")}};
    Record(state, Mode(true), Result(8), script);
    const GameStatistics before = state.Statistics;
    // Clear asks through the function it is given, so a test can answer without a dialog. After a
    // no, the state on show and the store both have to be as before.
    EXPECT_FALSE(state.Clear([] { return false; }));
    EXPECT_EQ(state.Statistics, before);
    EXPECT_EQ(state.List[0].Name, "Anna");
    EXPECT_EQ(StoredName(DefaultLowKey, 0), "Anna");
    EXPECT_TRUE(temp.HasSection(std::string("Stats") + DefaultLowKey));
}

TEST_F(StatsStore, ClearAskedYesRemovesOnlyThisConfigurationsSections) {
    GameSettings other = Mode(true);
    // 20 columns instead of 10 give the key 201650000000, whose two sections have to survive the
    // clearing below.
    other.Columns = 20;
    PromptScript script{{std::string("Otto"), std::string("Anna")}};
    StatsState otherState = Started(other);
    Record(otherState, other, Result(8), script);
    StatsState state = Started(Mode(true));
    Record(state, Mode(true), Result(8), script);

    EXPECT_TRUE(state.Clear([] { return true; }));
    EXPECT_EQ(state.Statistics, GameStatistics{});
    // After a yes the list on show returns to the invented names at once, with no reload.
    EXPECT_EQ(state.List[0], (BestListEntry{DefaultName(0), 1600}));
    EXPECT_FALSE(temp.HasSection(std::string("Score") + DefaultLowKey));
    EXPECT_FALSE(temp.HasSection(std::string("Stats") + DefaultLowKey));
    EXPECT_TRUE(temp.HasSection("Score201650000000"));
    EXPECT_TRUE(temp.HasSection("Stats201650000000"));
    // The last winner stays in memory although its stored value went with the section, so it can
    // still be offered in this run.
    EXPECT_EQ(state.LastWinner, "Anna");
}

class OlderLayout : public StatsStore {
protected:
    void SetUp() override {
        StatsStore::SetUp();
        Store().SaveRegInt("", "Version", 2);
        SeedList("Highscores", {2, 9, 30, 100, 1600, 1600, 1600, 1600, 1600, 1600});
        Store().SaveRegStr("Highscores", "Letzter Sieger", "Oldie");
        Store().SaveRegInt("Statistik", "Total gespielt", 5);
        Store().SaveRegInt("Statistik", "Total Rückbleibsel", 60);
        Store().SaveRegInt("Statistik", "Bestes Spiel", 2);
        Store().SaveRegInt("Statistik", "Total Steine", 800);
    }

    // A start of the game: the settings loaded, the older layout moved, the statistics read.
    StatsState StartedOnTheStore(bool lowScore) {
        Store().SaveRegBool("Konfiguration", "Low-Score", lowScore);
        GameSettings settings;
        bool versionChanged = false;
        LoadGameSettings(Store(), settings, versionChanged, MoveOlderLayout);
        LanguageOffset = 0;
        EXPECT_TRUE(versionChanged);
        return Started(settings, versionChanged);
    }
};

TEST_F(OlderLayout, StartMovesCountersListAndWinnerIntoTheLowScoreKeysSections) {
    StatsState state = StartedOnTheStore(true);
    EXPECT_FALSE(temp.HasSection("Highscores"));
    EXPECT_FALSE(temp.HasSection("Statistik"));
    EXPECT_EQ(Store().ReadRegInt("", "Version", -1), 3);
    EXPECT_EQ(state.Statistics.GamesPlayed, 5);
    EXPECT_EQ(state.List[1], (BestListEntry{"Old1", 9}));

    PromptScript script{{std::string("Neu")}};
    Record(state, Mode(true), Result(7), script, true);
    EXPECT_EQ(script.Offered, std::vector<std::string>{"Oldie"});
    const std::string stats = std::string("Stats") + DefaultLowKey;
    EXPECT_EQ(Store().ReadRegInt(stats, "Total gespielt", -1), 6);
    EXPECT_EQ(Store().ReadRegInt(stats, "Total Rückbleibsel", -1), 67);
    EXPECT_EQ(Store().ReadRegInt(stats, "Bestes Spiel", -1), 2);
    EXPECT_EQ(Store().ReadRegInt(stats, "Total Steine", -1), 960);
    EXPECT_EQ(StoredName(DefaultLowKey, 1), "Neu");
    EXPECT_EQ(StoredName(DefaultLowKey, 2), "Old1");
    state.LoadBestList(true);
    EXPECT_EQ(state.List[1].Name, "Neu");
}

// The older values were Low-Score ones: they wait under the Low-Score key instead of turning into
// points, and are not left behind in sections nobody reads again.
TEST_F(OlderLayout, HighScoreStartMovesThemUnderTheLowScoreKeyAndShowsNone) {
    StatsState state = StartedOnTheStore(false);
    EXPECT_EQ(state.Statistics.GamesPlayed, 0);
    EXPECT_EQ(state.List[0], (BestListEntry{DefaultName(0), 0}));
    EXPECT_FALSE(temp.HasSection("Highscores"));
    EXPECT_FALSE(temp.HasSection("Statistik"));
    EXPECT_EQ(Store().ReadRegInt(std::string("Stats") + DefaultLowKey, "Total gespielt", -1), 5);
    EXPECT_EQ(StoredName(DefaultLowKey, 0), "Old0");
    PromptScript script{{std::string("Hoch")}};
    Record(state, Mode(false), Result(0, 40), script, true);
    EXPECT_EQ(script.Offered, std::vector<std::string>{""});
    EXPECT_EQ(Store().ReadRegInt(std::string("Stats") + DefaultHighKey, "Total gespielt", -1), 1);
}

// ---- The store shared with other processes ----

namespace fs = std::filesystem;

const std::string LowStats = std::string("Stats") + DefaultLowKey;
const std::string LowScore = std::string("Score") + DefaultLowKey;

// A store that has seen 41 games of the default configuration and holds a full list, Old0 to Old9
// with step apart; closed again, as the next start of the game finds it.
void SeedPlayedStore(const fs::path& file, std::int32_t step) {
    // A TSysComp of its own, destroyed on return, so that nothing of the seeding stays open when a
    // test locks, copies or shares the file.
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    store.SaveRegInt("", "Version", 3);
    store.SaveRegInt("", "Sprache", 0);
    store.SaveRegInt(LowStats, "Total gespielt", 41);
    store.SaveRegInt(LowStats, "Total Rückbleibsel", 400);
    // The best game equals the first entry of the list, so that counters and list agree as after
    // real games.
    store.SaveRegInt(LowStats, "Bestes Spiel", step);
    store.SaveRegInt(LowStats, "Total Steine", 41 * 160);
    for (int n = 0; n < BestListSize; ++n) {
        store.SaveRegStr(LowScore, "Name" + std::to_string(n), "Old" + std::to_string(n));
        store.SaveRegInt(LowScore, "Pts" + std::to_string(n), step * (n + 1));
    }
}

// The names of positions 1 to 10 and the counters of the default configuration, read afresh.
struct StoredStats {
    std::vector<std::string> Names;
    std::vector<std::int32_t> Values;
    // The starting values cannot be mistaken for real counters, which are not negative.
    std::int32_t Games = -1;
    std::int32_t StonesLeft = -1;
    std::string LastWinner;
};

StoredStats ReadStoredStats(const fs::path& file) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    StoredStats s;
    for (int n = 0; n < BestListSize; ++n) {
        s.Names.push_back(store.ReadRegStr(LowScore, "Name" + std::to_string(n), "<none>"));
        s.Values.push_back(store.ReadRegInt(LowScore, "Pts" + std::to_string(n), -1));
    }
    s.Games = store.ReadRegInt(LowStats, "Total gespielt", -1);
    s.StonesLeft = store.ReadRegInt(LowStats, "Total Rückbleibsel", -1);
    s.LastWinner = store.ReadRegStr(LowScore, "Letzter Sieger", "<none>");
    return s;
}

// The seeded list of step 10 after a game with 35 stones left recorded under "Neu".
std::vector<std::string> NamesWithNeu() {
    // 35 goes between 30 and 40, so Neu stands at index 3 and Old9 with its 100 drops out.
    return {"Old0", "Old1", "Old2", "Neu", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8"};
}
std::vector<std::string> SeededNames() {
    return {"Old0", "Old1", "Old2", "Old3", "Old4", "Old5", "Old6", "Old7", "Old8", "Old9"};
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

NamePrompt Answer(const std::string& name) {
    // The lambda holds a copy of the name, because the prompt is called after Answer has returned.
    // It ignores the text offered to it.
    return [name](const std::string&) { return std::optional<std::string>(name); };
}

// Another program holds the store so that nobody may even read it while the game starts. The
// game starts with defaults on show; its first record, made while the lock lasts or after it,
// adds the game to the player's 41 games and ten names instead of replacing them.
class LockedAtStart : public StatsStore, public ::testing::WithParamInterface<bool> {};

TEST_P(LockedAtStart, LosesNeitherGamesNorNames) {
    const bool recordWhileLocked = GetParam();
    const fs::path file = temp.Store().StoreFile();
    SeedPlayedStore(file, 10);
    {
        // The lock is already held when the constructor returns, so the store opened next cannot
        // be read.
        LockingProcess holder(file, LockingProcess::Lock::Everything);
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        GameSettings settings;
        // Starts as true so that the check below shows LoadGameSettings clearing it. A store that
        // cannot be read must not pass for one of an older version, or the loads would look for
        // the old sections.
        bool versionChanged = true;
        LoadGameSettings(store, settings, versionChanged);
        // Set again after loading the settings, so that the texts compared do not depend on what
        // that load did to it.
        LanguageOffset = 0;
        EXPECT_FALSE(versionChanged);
        StatsState state(store);
        state.LoadStatistics(settings, versionChanged);
        state.LoadBestList(versionChanged);
        EXPECT_EQ(state.Statistics.GamesPlayed, 0);
        EXPECT_EQ(state.List[0].Name, DefaultName(0));

        if (!recordWhileLocked) {
            EXPECT_TRUE(holder.Release());
        }
        // In the locked case the state still shows invented entries, so 35 would rank first there.
        // In the file it has to end up fourth, which requires adding the game to the stored list
        // instead of writing the shown list over it.
        state.RegisterGameResult(settings, versionChanged, Result(35), Answer("Neu"));
        // While the lock lasts the record cannot reach the file, and the store keeps it for later;
        // after the lock nothing may be left waiting.
        EXPECT_EQ(store.HasKeptWrites(), recordWhileLocked);
        // Needed for the locked case, and harmless in the other, where Release returns its first
        // result again. The kept record must be in the file by the time the store is destroyed at
        // the end of the block.
        EXPECT_TRUE(holder.Release());
        if (!recordWhileLocked) {
            // Shown as the store has it now.
            EXPECT_EQ(state.Statistics.GamesPlayed, 42);
            EXPECT_EQ(state.List[3], (BestListEntry{"Neu", 35}));
        }
    }
    const StoredStats after = ReadStoredStats(file);
    EXPECT_EQ(after.Games, 42);
    // 400 seeded stones plus the 35 of this game.
    EXPECT_EQ(after.StonesLeft, 435);
    EXPECT_EQ(after.Names, NamesWithNeu());
    EXPECT_EQ(after.Values, (std::vector<std::int32_t>{10, 20, 30, 35, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(after.LastWinner, "Neu");
}

INSTANTIATE_TEST_SUITE_P(Store, LockedAtStart, ::testing::Bool(), [](const auto& info) {
    return info.param ? "RecordedWhileLocked" : "RecordedAfterTheLock";
});

// Two instances of the game on one store, each recording games as fast as it can, each game
// better than any before it of the same instance.
TEST_F(StatsStore, TwoInstancesRecordingAtOnceLoseNoGameAndNoName) {
    constexpr int GamesEach = 20;
    const fs::path file = temp.Store().StoreFile();
    // The seeded values start at 1000, far above the 2 to 41 stones of the new games, so the old
    // entries cannot be among the best ten at the end.
    SeedPlayedStore(file, 1000);
    // Gives forty different values, so the final order has no ties: instance 0 gets the even ones
    // from 40 down to 2, instance 1 the odd ones from 41 down to 3.
    auto left = [](int instance, int game) { return 2 * (GamesEach - game) + instance; };
    auto name = [](int instance, int game) {
        return "P" + std::to_string(instance) + "G" + std::to_string(game);
    };
    std::vector<pid_t> players;
    for (int instance = 0; instance < 2; ++instance) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                // Opened after the fork, since an SQLite connection must not be carried from one
                // process into another.
                TSysComp store(file);
                store.SetProgRoot(TessalumeRoot);
                StatsState state(store);
                state.LoadStatistics(Mode(true), false);
                state.LoadBestList(false);
                for (int game = 0; game < GamesEach; ++game)
                    state.RegisterGameResult(Mode(true), false, Result(left(instance, game)),
                                             Answer(name(instance, game)));
            }
            // _exit ends the child without running the test framework's exit code a second time.
            // It runs no destructors either, so the block above has to close the store first.
            _exit(0);
        }
        players.push_back(child);
    }
    // Both children must have ended before the file is read; 0 also shows that neither of them
    // crashed.
    for (const pid_t child : players)
        EXPECT_EQ(Join(child), 0);

    const StoredStats after = ReadStoredStats(file);
    // 41 seeded games and 2 times 20 new ones make 81. An instance that wrote back its own old
    // count would lose the games of the other.
    EXPECT_EQ(after.Games, 41 + 2 * GamesEach);
    std::int32_t stonesLeft = 400;
    for (int instance = 0; instance < 2; ++instance)
        for (int game = 0; game < GamesEach; ++game)
            stonesLeft += left(instance, game);
    EXPECT_EQ(after.StonesLeft, stonesLeft);
    // The ten best games of both, fewest stones first, each under its own name.
    std::vector<std::string> names;
    std::vector<std::int32_t> values;
    for (int n = 0; n < BestListSize; ++n) {
        // The instances alternate from the last game backwards: n = 0 is game 19 of instance 0
        // with 2 stones, n = 1 game 19 of instance 1 with 3, and n = 9 game 15 of instance 1 with
        // 11.
        const int instance = n % 2;
        const int game = GamesEach - 1 - n / 2;
        names.push_back(name(instance, game));
        values.push_back(left(instance, game));
    }
    EXPECT_EQ(after.Names, names);
    EXPECT_EQ(after.Values, values);
}

// A store of the older layout, as a run of the game before configuration keys left it: 41 games
// and a full list, Old0 to Old9 ten stones apart.
void SeedOlderLayout(const fs::path& file) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    store.SaveRegInt("", "Version", 2);
    store.SaveRegInt("", "Sprache", 0);
    store.SaveRegInt("Statistik", "Total gespielt", 41);
    store.SaveRegInt("Statistik", "Total Rückbleibsel", 400);
    store.SaveRegInt("Statistik", "Bestes Spiel", 10);
    store.SaveRegInt("Statistik", "Total Steine", 41 * 160);
    for (int n = 0; n < BestListSize; ++n) {
        store.SaveRegStr("Highscores", "Name" + std::to_string(n), "Old" + std::to_string(n));
        store.SaveRegInt("Highscores", "Pts" + std::to_string(n), 10 * (n + 1));
    }
}

// One instance of the game in a child process of its own, which starts, and wins a game, when
// told to.
class GameInstance {
public:
    explicit GameInstance(const fs::path& file) {
        int go[2];
        int done[2];
        EXPECT_EQ(pipe(go), 0);
        EXPECT_EQ(pipe(done), 0);
        child_ = fork();
        if (child_ == 0) {
            close(go[1]);
            close(done[0]);
            _exit(Run(file, go[0], done[1]));
        }
        close(go[0]);
        close(done[1]);
        go_ = go[1];
        done_ = done[0];
    }
    ~GameInstance() {
        close(go_);
        close(done_);
        if (child_ > 0)
            Join(child_);
    }
    // The next step, done when this returns: the start, then one game each with the name and
    // the stones left given.
    void Start() { Tell('s', 0); }
    void Win(char name, std::uint8_t stonesLeft) { Tell(name, stonesLeft); }
    // The exit code of the instance, ended.
    int End() {
        // Told, not left to see the pipe close: the other instance holds its end too.
        Tell('q', 0);
        const int code = Join(child_);
        child_ = -1;
        return code;
    }

private:
    void Tell(char what, std::uint8_t value) {
        const char message[2] = {what, static_cast<char>(value)};
        ASSERT_EQ(write(go_, message, 2), 2);
        char answer = 0;
        ASSERT_EQ(read(done_, &answer, 1), 1);
    }
    static int Run(const fs::path& file, int go, int done) {
        if (!Play(file, go, done))
            return 2;
        // The store is closed, and its kept writes are in, before the answer.
        return write(done, "k", 1) == 1 ? 0 : 2;
    }
    static bool Play(const fs::path& file, int go, int done) {
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        StatsState state(store);
        GameSettings settings;
        bool versionChanged = false;
        char message[2];
        while (read(go, message, 2) == 2 && message[0] != 'q') {
            if (message[0] == 's') {
                LoadGameSettings(store, settings, versionChanged, MoveOlderLayout);
                LanguageOffset = 0;
                state.LoadStatistics(settings, versionChanged);
                state.LoadBestList(versionChanged);
            } else {
                state.RegisterGameResult(settings, versionChanged,
                                         Result(static_cast<std::uint8_t>(message[1])),
                                         Answer(std::string(1, message[0])));
            }
            if (write(done, "k", 1) != 1)
                return false;
        }
        return true;
    }

    pid_t child_ = -1;
    int go_ = -1;
    int done_ = -1;
};

// Two instances start on a store of the older layout, B wins and then A: both games count, under
// their names, whichever of them moved the older values and whenever.
class TwoInstancesAcrossTheLayoutChange : public StatsStore,
                                          public ::testing::WithParamInterface<bool> {};

TEST_P(TwoInstancesAcrossTheLayoutChange, LoseNoGame) {
    const bool bothSeeTheOlderMarker = GetParam();
    const fs::path file = temp.Store().StoreFile();
    SeedOlderLayout(file);
    GameInstance a(file);
    GameInstance b(file);
    {
        // Held while both start, their moves wait, and both read the older marker.
        std::optional<LockingProcess> holder;
        if (bothSeeTheOlderMarker)
            holder.emplace(file, LockingProcess::Lock::Writing);
        a.Start();
        b.Start();
        if (holder) {
            EXPECT_TRUE(holder->Release());
        }
    }
    b.Win('B', 35);
    a.Win('A', 45);
    EXPECT_EQ(a.End(), 0);
    EXPECT_EQ(b.End(), 0);

    const StoredStats after = ReadStoredStats(file);
    EXPECT_EQ(after.Games, 43);
    EXPECT_EQ(after.StonesLeft, 480);
    EXPECT_EQ(after.Names, (std::vector<std::string>{"Old0", "Old1", "Old2", "B", "Old3", "A",
                                                     "Old4", "Old5", "Old6", "Old7"}));
    EXPECT_EQ(after.LastWinner, "A");
    EXPECT_FALSE(temp.HasSection("Statistik"));
    EXPECT_FALSE(temp.HasSection("Highscores"));
}

INSTANTIATE_TEST_SUITE_P(Store, TwoInstancesAcrossTheLayoutChange, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? "BothReadTheOlderMarker" : "OneAfterTheOther";
                         });

// The journals of kept writes beside the store.
std::vector<fs::path> Journals(const fs::path& file) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(file.filename().string() + "-kept-", 0) == 0 && !name.ends_with(".new"))
            found.push_back(e.path());
    }
    return found;
}

// The statistics as the next start of the game reads them.
GameStatistics NextStartReads(const fs::path& file) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    StatsState state(store);
    state.LoadStatistics(Mode(true), false);
    return state.Statistics;
}

// The disk fills up (a size limit on the files the game writes, which the kernel enforces as it
// does a full disk): two games are kept, the player is told once, and once there is room again
// both go in and the player is told that.
TEST_F(StatsStore, AFullDiskKeepsTheGamesTellsAndWritesThemWhenThereIsRoom) {
    const fs::path file = temp.Store().StoreFile();
    SeedPlayedStore(file, 10);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        int notSaved = 0;
        int saved = 0;
        store.OnNotSaved = [&] { ++notSaved; };
        store.OnSaved = [&] { ++saved; };
        StatsState state(store);
        state.LoadStatistics(Mode(true), false);
        state.LoadBestList(false);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit tight{2048, limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0)
            _exit(20);
        state.RegisterGameResult(Mode(true), false, Result(35), Answer("Neu"));
        state.RegisterGameResult(Mode(true), false, Result(45), Answer("Zwei"));
        if (!store.HasKeptWrites() || notSaved != 1 || saved != 0)
            _exit(11);
        // Shown as played, whatever the store holds yet.
        if (state.Statistics.GamesPlayed != 43)
            _exit(12);
        store.RetryKeptWrites();
        if (!store.HasKeptWrites())
            _exit(13);
        setrlimit(RLIMIT_FSIZE, &limit);
        store.RetryKeptWrites();
        if (store.HasKeptWrites() || notSaved != 1 || saved != 1)
            _exit(14);
        _exit(0);
    }
    const int code = Join(child);
    if (code == 20)
        GTEST_SKIP() << "no file-size limit can be set here";
    ASSERT_EQ(code, 0) << "11 not kept or not told, 12 not shown, 13 written without room, "
                          "14 not written or not told";
    const StoredStats after = ReadStoredStats(file);
    EXPECT_EQ(after.Games, 43);
    EXPECT_EQ(after.StonesLeft, 480);
    EXPECT_EQ(after.Names, (std::vector<std::string>{"Old0", "Old1", "Old2", "Neu", "Old3", "Zwei",
                                                     "Old4", "Old5", "Old6", "Old7"}));
    EXPECT_TRUE(Journals(file).empty());
}

// A program whose writes another program's lock holds back: it reads the statistics, does `act`
// (which ends by killing it) before the lock ends, and leaves one journal behind.
void DieHeldBack(const fs::path& file, const std::function<void(TSysComp&, StatsState&)>& act) {
    LockingProcess holder(file, LockingProcess::Lock::Writing);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        StatsState state(store);
        state.LoadStatistics(Mode(true), false);
        act(store, state);
    }
    EXPECT_EQ(Join(child), -1);
    EXPECT_EQ(Journals(file).size(), 1U);
    EXPECT_TRUE(holder.Release());
}

// The game is held back by another program's lock, and the program dies (killed, or its display
// gone) before the lock ends: the next start puts the game in before it reads the statistics,
// and only once.
TEST_F(StatsStore, AGameHeldBackWhenTheProgramDiesIsPutInByTheNextStartOnce) {
    const fs::path file = temp.Store().StoreFile();
    SeedPlayedStore(file, 10);
    DieHeldBack(file, [](TSysComp&, StatsState& state) {
        state.LoadBestList(false);
        state.RegisterGameResult(Mode(true), false, Result(35), Answer("Neu"));
        raise(SIGKILL);
    });
    EXPECT_EQ(NextStartReads(file).GamesPlayed, 42);
    EXPECT_TRUE(Journals(file).empty());
    EXPECT_EQ(NextStartReads(file).GamesPlayed, 42);
    const StoredStats after = ReadStoredStats(file);
    EXPECT_EQ(after.Names, NamesWithNeu());
    EXPECT_EQ(after.LastWinner, "Neu");
}

// Clearing the statistics while another program holds the store, and the program dies before
// the lock ends: the next start finds them cleared.
TEST_F(StatsStore, AClearingHeldBackWhenTheProgramDiesIsDoneByTheNextStart) {
    const fs::path file = temp.Store().StoreFile();
    SeedPlayedStore(file, 10);
    DieHeldBack(file, [](TSysComp& store, StatsState& state) {
        state.Clear([] { return true; });
        raise(store.HasKeptWrites() ? SIGKILL : SIGABRT);
    });
    EXPECT_EQ(NextStartReads(file), GameStatistics{});
    EXPECT_TRUE(Journals(file).empty());
    EXPECT_EQ(ReadStoredStats(file).Names, std::vector<std::string>(BestListSize, "<none>"));
}

// A journal that outlived its game (the program died between putting the game in and rewriting
// its journal) does not count the game twice, even when another running copy put in writes of
// its own before the next start.
class OutlivedJournal : public StatsStore, public ::testing::WithParamInterface<bool> {};

TEST_P(OutlivedJournal, AddsNothing) {
    const bool otherCopyWrites = GetParam();
    const fs::path file = temp.Store().StoreFile();
    SeedPlayedStore(file, 10);
    // The other copy runs since before the journal was left, so it does not take that journal
    // up; it writes when told through the pipe.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(go[1]);
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        char c = 0;
        if (read(go[0], &c, 1) != 1)
            _exit(2);
        if (c == 'w') {
            // Held back first, so that it too goes in as a journaled write.
            {
                LockingProcess holder(file, LockingProcess::Lock::Writing);
                store.SaveRegInt("Other", "Value", 7);
                holder.Release();
            }
            store.RetryKeptWrites();
            store.SaveRegInt("Other", "Value", 8);
        }
        _exit(store.HasKeptWrites() ? 3 : 0);
    }
    close(go[0]);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        StatsState state(store);
        state.LoadStatistics(Mode(true), false);
        std::string journalBytes;
        fs::path journal;
        {
            LockingProcess holder(file, LockingProcess::Lock::Writing);
            state.RegisterGameResult(Mode(true), false, Result(35), Answer("Neu"));
            if (Journals(file).size() != 1)
                _exit(2);
            journal = Journals(file).front();
            journalBytes = FileText(journal);
            holder.Release();
        }
        store.RetryKeptWrites();
        if (store.HasKeptWrites() || !Journals(file).empty())
            _exit(3);
        WriteText(journal, journalBytes);
        raise(SIGKILL);
    }
    ASSERT_EQ(Join(child), -1);
    ASSERT_EQ(Journals(file).size(), 1U);
    const char order = otherCopyWrites ? 'w' : 'q';
    ASSERT_EQ(write(go[1], &order, 1), 1);
    close(go[1]);
    ASSERT_EQ(Join(other), 0);
    EXPECT_EQ(NextStartReads(file).GamesPlayed, 42);
    EXPECT_TRUE(Journals(file).empty());
    EXPECT_EQ(ReadStoredStats(file).Names, NamesWithNeu());
}

INSTANTIATE_TEST_SUITE_P(Store, OutlivedJournal, ::testing::Bool(), [](const auto& info) {
    return info.param ? "WithAnotherCopyWritingMeanwhile" : "Alone";
});

// The game is killed just before its n-th write to the store's files, for every n until a record
// runs to its end: each time the store is whole, and holds the game with its name or not at all.
TEST_F(StatsStore, ARecordKilledAtAnyWriteIsWhollyInOrWhollyOut) {
    const fs::path seed = temp.Store().StoreFile();
    SeedPlayedStore(seed, 10);
    int finishedAt = 0;
    int killed = 0;
    // The bound of 500 ends the search if no record ever runs through; finishedAt then stays 0 and
    // the check after the loop fails.
    for (int n = 1; finishedAt == 0 && n <= 500; ++n) {
        // A folder per round keeps whatever a killed process leaves beside the store away from the
        // next round.
        const fs::path folder = seed.parent_path() / ("kill" + std::to_string(n));
        fs::create_directories(folder);
        const fs::path file = folder / seed.filename();
        fs::copy_file(seed, file);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child alone and before the store is opened, so writes made on opening
            // count too and the parent's SQLite stays unchanged.
            KillAtWrite(n);
            {
                TSysComp store(file);
                store.SetProgRoot(TessalumeRoot);
                StatsState state(store);
                state.LoadStatistics(Mode(true), false);
                state.LoadBestList(false);
                state.RegisterGameResult(Mode(true), false, Result(35), Answer("Neu"));
            }
            _exit(0);
        }
        const int code = Join(child);
        if (code == 0)
            finishedAt = n;
        else
            ++killed;
        const StoredStats after = ReadStoredStats(file);
        // A kill may also come after the record has taken effect, so both outcomes are allowed.
        // What is ruled out is a mixture, such as the new count with the old names.
        if (after.Games == 42) {
            EXPECT_EQ(after.Names, NamesWithNeu()) << "killed at write " << n;
            EXPECT_EQ(after.StonesLeft, 435) << "killed at write " << n;
            EXPECT_EQ(after.LastWinner, "Neu") << "killed at write " << n;
        } else {
            EXPECT_EQ(after.Games, 41) << "killed at write " << n;
            EXPECT_EQ(after.Names, SeededNames()) << "killed at write " << n;
            EXPECT_EQ(after.StonesLeft, 400) << "killed at write " << n;
            EXPECT_EQ(after.LastWinner, "<none>") << "killed at write " << n;
        }
        // A child that ran through must have recorded its game. One that did not must have died by
        // a signal, which Join reports as -1; another exit code is an error.
        EXPECT_TRUE(code == 0 ? after.Games == 42 : code == -1) << "write " << n;
        fs::remove_all(folder);
    }
    // At least one round must have been killed, or the counting of writes had no effect and the
    // test proved nothing.
    EXPECT_GT(finishedAt, 1);
    EXPECT_EQ(killed, finishedAt - 1);
}

} // namespace

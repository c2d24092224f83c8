// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"
#include "settings/language_switch.h"
#include "settings/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// The tests share one log, calls_, which the refreshes fill in the order they run. LanguageOffset
// outlives a test, so the fixture saves it, begins each test in German and puts the old value
// back.
class LanguageSwitch : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(dir_.isValid());
        saved_ = LanguageOffset;
        LanguageOffset = GermanOffset;
    }
    void TearDown() override { LanguageOffset = saved_; }

    std::filesystem::path StorePath() const { return dir_.filePath("store.sqlite").toStdString(); }

    // Reads through a second store on the same file, so the value cannot come from the memory of
    // the store that wrote it. A missing value gives -1, which is no language offset.
    std::int32_t StoredSprache() const {
        TSysComp reader(StorePath());
        reader.SetProgRoot(TessalumeRoot);
        return reader.ReadRegInt("", LanguageValueName, -1);
    }

    // A refresh that notes its window's name and the language it saw.
    std::function<void()> Note(std::string name) {
        // The offset is read when the refresh runs, not when Note is called. An entry such as
        // "game@2000" thus proves that the new language was already set before the window was
        // told.
        return [this, name] { calls_.push_back(name + "@" + std::to_string(LanguageOffset)); };
    }

    QTemporaryDir dir_;
    int saved_ = 0;
    std::vector<std::string> calls_;
};

// A refresh takes part from its construction on, so the order of these declarations is the order
// of joining, deliberately mixed. Two windows of the same kind keep that order between them:
// "stats" comes before "stats2".
TEST_F(LanguageSwitch, RefreshesEveryWindowInTheFixedOrderWhateverOrderTheyJoined) {
    TextRefresh hints(TextRefreshOrder::HintsWindow, Note("hints"));
    TextRefresh stats(TextRefreshOrder::StatsWindow, Note("stats"));
    TextRefresh game(TextRefreshOrder::GameWindow, Note("game"));
    TextRefresh help(TextRefreshOrder::HelpViewer, Note("help"));
    TextRefresh config(TextRefreshOrder::ConfigDialog, Note("config"));
    TextRefresh secondStats(TextRefreshOrder::StatsWindow, Note("stats2"));
    TextRefresh about(TextRefreshOrder::AboutWindow, Note("about"));
    TSysComp store(StorePath());
    store.SetProgRoot(TessalumeRoot);

    SwitchLanguage(store, FrenchOffset);

    EXPECT_EQ(calls_,
              (std::vector<std::string>{"config@2000", "game@2000", "about@2000", "stats@2000",
                                        "stats2@2000", "hints@2000", "help@2000"}));
    EXPECT_EQ(LanguageOffset, FrenchOffset);
    EXPECT_EQ(StoredSprache(), FrenchOffset);
}

TEST_F(LanguageSwitch, AWindowThatIsGoneIsNotRefreshed) {
    // The optional lets the refresh end in the middle of the test, as a closing window would end
    // it.
    std::optional<TextRefresh> closedBefore;
    closedBefore.emplace(TextRefreshOrder::CountDownWindow, Note("count"));
    std::optional<TextRefresh> closedMeanwhile;
    closedMeanwhile.emplace(TextRefreshOrder::HintsWindow, Note("hints"));
    // The game window's refresh destroys the hints window, which comes later in the round.
    TextRefresh game(TextRefreshOrder::GameWindow, [&] {
        calls_.push_back("game");
        // Ends a refresh while the round is still running, so the round must not go on to call an
        // entry that has gone since it began.
        closedMeanwhile.reset();
    });
    closedBefore.reset();
    TSysComp store(StorePath());
    store.SetProgRoot(TessalumeRoot);

    SwitchLanguage(store, EnglishOffset);
    EXPECT_EQ(calls_, std::vector<std::string>{"game"});

    calls_.clear();
    // A second round shows that neither closed window was left behind in the list.
    SwitchLanguage(store, GermanOffset);
    EXPECT_EQ(calls_, std::vector<std::string>{"game"});
}

struct OffsetCase {
    const char* name;
    int chosen;
    int offset;
};

class ChosenOffset : public LanguageSwitch, public testing::WithParamInterface<OffsetCase> {};

// The offset must agree in three places: the running game, the store and what the window saw
// during its refresh.
TEST_P(ChosenOffset, IsUsedAndStored) {
    TextRefresh game(TextRefreshOrder::GameWindow, Note("game"));
    TSysComp store(StorePath());
    store.SetProgRoot(TessalumeRoot);
    SwitchLanguage(store, GetParam().chosen);
    EXPECT_EQ(LanguageOffset, GetParam().offset);
    EXPECT_EQ(StoredSprache(), GetParam().offset);
    EXPECT_EQ(calls_, std::vector<std::string>{"game@" + std::to_string(GetParam().offset)});
}

// A number that is no block becomes English before it is stored, so choosing 3000 leaves 1000 in
// the file.
INSTANTIATE_TEST_SUITE_P(Language, ChosenOffset,
                         testing::Values(OffsetCase{"German", 0, 0},
                                         OffsetCase{"English", 1000, 1000},
                                         OffsetCase{"French", 2000, 2000},
                                         OffsetCase{"NoBlockIsEnglish", 3000, 1000},
                                         OffsetCase{"NegativeIsEnglish", -1000, 1000},
                                         OffsetCase{"BetweenBlocksIsEnglish", 500, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageSwitch, AStoreThatCannotBeWrittenStillSwitchesEveryWindow) {
    // A regular file where the store's folder should be: nothing can be created below it.
    const QString blocker = dir_.filePath("blocker");
    QFile file(blocker);
    // Opening for writing creates the empty file that stands in the folder's place.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TSysComp store(std::filesystem::path(blocker.toStdString()) / "store.sqlite");
    store.SetProgRoot(TessalumeRoot);
    TextRefresh stats(TextRefreshOrder::StatsWindow, Note("stats"));

    // The save has nowhere to go, yet the call must return normally, with the language changed and
    // the window refreshed; only the stored value is lost.
    SwitchLanguage(store, FrenchOffset);
    EXPECT_EQ(LanguageOffset, FrenchOffset);
    EXPECT_EQ(calls_, std::vector<std::string>{"stats@2000"});
}

} // namespace

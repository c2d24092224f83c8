// SPDX-License-Identifier: GPL-3.0-or-later
// The mid end alone: a recording view, hand-wound clocks and boards laid out as letters.
#include "midend/game_director.h"
#include "midend/game_view.h"
#include "settings/text_ids.h"
#include "support/manual_ticker.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Lays out the next board row by row: letter A is palette colour 0, B colour 1, and so on.
class LettersRandom final : public RandomSource {
public:
    explicit LettersRandom(std::string cells) : cells_(std::move(cells)) {}
    int Uniform(int n) override { return next_ < cells_.size() ? (cells_[next_++] - 'A') % n : 0; }
    void Reseed() override { next_ = 0; }

private:
    std::string cells_;
    std::size_t next_ = 0;
};

// Writes down what the mid end asks of the screen, one line each; frames and drawing are counted.
class RecordingView final : public GameView {
public:
    std::vector<std::string> Log;
    int Drawn = 0;
    int Frames = 0;
    bool HintsOpen = false;
    // The field cannot make the pictures of a new look.
    bool LookRefused = false;
    std::function<void()> OnNewGame;

    void Draw(const Step&, const Board&) override { ++Drawn; }
    void PresentFrame() override { ++Frames; }
    void ShowField(bool shown) override { Log.push_back(shown ? "field shown" : "field hidden"); }
    void RefreshRamp() override {}
    void RefreshPreview() override {}
    void SetMessage(int textId) override { message_ = textId; }
    bool MessageShows(int textId) const override { return message_ == textId; }
    void RepaintStatusNow() override {}
    void ShowCounts() override {}
    void SetBusyCursor(bool busy) override { Busy = busy; }
    void SetUndoEnabled(bool) override {}
    void SetFieldTooltips(bool) override {}
    void ShowCountDownWindow() override { Log.push_back("count-down window"); }
    void ShowSeconds(int seconds) override { Log.push_back("seconds " + std::to_string(seconds)); }
    void PlaySound(const char*) override {}
    void Beep() override {}
    void Notify(std::string_view text) override { Log.push_back("notice " + std::string(text)); }
    bool ConfirmUndoAfterEnd() override { return true; }
    void FailAndQuit(int textId) override { Log.push_back("fail " + std::to_string(textId)); }
    bool HintsShown() const override { return HintsOpen; }
    void ShowHints(int cell) override {
        HintsOpen = true;
        Log.push_back("hints " + std::to_string(cell));
    }
    void DescribeHint(int cell) override { Log.push_back("describe " + std::to_string(cell)); }
    void ReportMovePoints(int) override {}
    void RegisterGameResult(bool bestListPlace) override {
        Log.push_back(bestListPlace ? "result" : "result without a place");
    }
    void FindHint(const Board& board) override {
        Log.push_back("hint for " + std::to_string(board.StonesLeft) + " stones");
    }
    void FollowSavedConfiguration(const GameSettings&, const SaveEffects& effects) override {
        if (effects.ConfigKeyChanged) {
            Log.push_back("statistics follow");
        }
    }
    void EndForRestart() override { Log.push_back("restart needed"); }
    bool ShowLook(const GameSettings& before, const GameSettings& now) override {
        Log.push_back(before.Textured != now.Textured ? "look: texture" : "look");
        return !LookRefused;
    }
    void SetUpNewGame() override {
        Log.push_back("new game");
        if (OnNewGame) {
            OnNewGame();
        }
    }

    bool Busy = false;
    int Message() const { return message_; }

private:
    int message_ = 0;
};

GameSettings Settings(bool animations) {
    GameSettings settings;
    settings.Sounds = false;
    settings.Animations = animations;
    settings.ColourCount = 5;
    return settings;
}

struct Table {
    RecordingView View;
    ManualTicker Animation;
    ManualTicker Seconds;
    ManualTicker Drops;
    GameDirector Director{View, Animation, Seconds, Drops};

    Table(const std::vector<std::string>& rows, GameSettings settings) {
        std::string cells;
        for (const std::string& row : rows) {
            cells += row;
        }
        Director.Start(settings, static_cast<int>(rows.front().size()),
                       static_cast<int>(rows.size()), std::make_unique<LettersRandom>(cells));
    }
    const Board& B() const { return Director.CurrentGame()->GetBoard(); }
    // The board as rows of letters, '.' for an empty cell.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int row = 1; row <= B().RowCount; ++row) {
            std::string line;
            for (int column = 1; column <= B().ColumnCount; ++column) {
                const Stone& s = B().Stones[static_cast<std::size_t>(B().IndexOfCell(row, column))];
                const auto& colours = Director.CurrentGame()->Settings().StoneColours;
                const auto at = std::find(colours.begin(), colours.end(), s.Colour);
                line += s.Present ? static_cast<char>('A' + (at - colours.begin())) : '.';
            }
            rows.push_back(line);
        }
        return rows;
    }
    void Left(int cell) { Director.FieldReleased(MouseButton::Left, cell); }
};

// The clicks that wait for a move are played in the order they came: on "ABB/ACC", after the
// B pair, A then the cell under the right C leaves the C pair (the second click finds its cell
// empty once A's column closed up); the other order clears the board.
TEST(WaitingClicks, ArePlayedInTheOrderTheyCame) {
    Table t({"ABB", "ACC"}, Settings(true));
    t.Left(1);
    ASSERT_TRUE(t.Director.Busy());
    t.Left(0);
    t.Left(5);
    EXPECT_EQ(t.Director.WaitingClicks(), 2U);
    t.Animation.RunOut();
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"...", "CC."}));
    EXPECT_EQ(t.Director.CurrentGame()->HistoryLength(), 2U);
    EXPECT_FALSE(t.Director.Busy());
    EXPECT_FALSE(t.View.Busy);
}

// A right click that waited asks for the hints of its cell once the move has been shown; it
// never takes stones. A middle click that waited takes them as a left click.
TEST(WaitingClicks, KeepTheMeaningOfTheRightButton) {
    Table t({"ABB", "ACC"}, Settings(true));
    t.Left(1);
    t.Director.FieldReleased(MouseButton::Right, 4);
    t.Animation.RunOut();
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"A..", "ACC"}));
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"hints 4"}));

    t.Director.FieldReleased(MouseButton::Middle, 0);
    t.Director.FieldReleased(MouseButton::Middle, 4);
    t.Animation.RunOut();
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"...", "..."}));
}

// Clicks made while the waiting ones are replayed are dropped; a click outside the field says so.
TEST(WaitingClicks, ThoseDuringTheReplayAreDropped) {
    Table t({"ABB", "ACC"}, Settings(true));
    t.Left(1);
    t.Left(4);
    // The B pair's frames, up to the replay of the C click, which animates in its turn.
    while (t.Director.WaitingClicks() > 0) {
        ASSERT_TRUE(t.Animation.Tick());
    }
    ASSERT_TRUE(t.Director.Busy());
    t.Left(0);
    t.Animation.RunOut();
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"A..", "A.."}));
    t.Director.FieldReleased(MouseButton::Left, std::nullopt);
    EXPECT_EQ(t.View.Message(), TextId::ClickOnField);
}

// Undo, a new game and a saved configuration pressed during a move run after it: the saved
// configuration first, then the new game (which drops the undo).
TEST(WaitingCommands, RunWhenTheMoveHasBeenShown) {
    Table t({"ABB", "ACC"}, Settings(true));
    t.Left(1);
    t.Director.UndoPressed(false);
    GameSettings saved = Settings(true);
    saved.Textured = false;
    t.Director.Saved(saved);
    t.Director.NewGamePressed();
    EXPECT_TRUE(t.View.Log.empty());
    t.Animation.RunOut();
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"look: texture", "new game"}));
    EXPECT_EQ(t.Director.CurrentGame()->HistoryLength(), 1U);

    // Without a new game waiting, the undo runs and takes the move back.
    Table u({"ABB", "ACC"}, Settings(true));
    u.Left(1);
    u.Director.UndoPressed(false);
    u.Animation.RunOut();
    EXPECT_EQ(u.Rows(), (std::vector<std::string>{"ABB", "ACC"}));
}

// A window that closes has the rest of the move carried out at once, without frames, and runs
// nothing that waited.
TEST(Closing, FinishesTheMoveWithoutFrames) {
    Table t({"ABB", "ACC"}, Settings(true));
    t.Left(1);
    t.Left(4);
    t.Director.NewGamePressed();
    const std::size_t ticks = t.Animation.Intervals.size();
    t.Director.Closing();
    EXPECT_FALSE(t.Director.Busy());
    EXPECT_FALSE(t.Animation.Due());
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"A..", "ACC"}));
    EXPECT_TRUE(t.View.Log.empty());
    EXPECT_EQ(t.Animation.Intervals.size(), ticks);
    t.Left(4);
    EXPECT_FALSE(t.Director.Busy());
}

// The clock of an auto-drop game starts at the first paint of its field, the pause stops it
// and hides the field, and the last second ends the game once.
TEST(AutoDrop, ClockStartsAtTheFirstPaintAndEndsTheGame) {
    GameSettings settings = Settings(false);
    settings.AutoDrop = true;
    settings.PlayTime = 2;
    settings.NewStoneEvery = 1000;
    Table t({"ABB", "ACC"}, settings);
    EXPECT_FALSE(t.Seconds.Due());
    t.Director.FieldPainted();
    t.Director.FieldPainted();
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"count-down window", "seconds 2"}));
    t.Director.Suspend();
    EXPECT_TRUE(t.Director.GamePaused());
    EXPECT_FALSE(t.Seconds.Due());
    t.Left(1);
    EXPECT_EQ(t.Director.CurrentGame()->HistoryLength(), 0U);
    t.Director.Suspend();
    EXPECT_EQ(t.View.Log.back(), "field shown");
    t.View.Log.clear();
    t.Seconds.RunOut();
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"seconds 1", "seconds 0", "result"}));
    EXPECT_FALSE(t.Director.CurrentGame()->GameRunning());
    EXPECT_EQ(t.View.Message(), TextId::TimeIsUp);
}

struct SaveCase {
    const char* Name;
    void (*Change)(GameSettings&);
    std::vector<std::string> SetsOff;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.Name;
}

class Saving : public ::testing::TestWithParam<SaveCase> {};

// What a save sets off follows from the values that differ from the running game's; a value
// of the look goes into the running game, whose board stays.
TEST_P(Saving, SetsOffWhatTheChangedValuesNeed) {
    Table t({"ABB", "ACC"}, Settings(false));
    t.Left(1);
    GameSettings saved = t.Director.CurrentGame()->Settings();
    GetParam().Change(saved);
    t.Director.Saved(saved);
    EXPECT_EQ(t.View.Log, GetParam().SetsOff);
    if (t.View.Log.empty() || t.View.Log.back().rfind("look", 0) == 0) {
        EXPECT_EQ(t.Director.CurrentGame()->Settings().Sounds, saved.Sounds);
        EXPECT_EQ(t.Director.CurrentGame()->Settings().DrawRect, saved.DrawRect);
        EXPECT_EQ(t.Director.CurrentGame()->Settings().Textured, saved.Textured);
        EXPECT_EQ(t.Rows(), (std::vector<std::string>{"A..", "ACC"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, Saving,
    ::testing::Values(
        SaveCase{"Nothing", [](GameSettings&) {}, {}},
        SaveCase{"Sounds", [](GameSettings& s) { s.Sounds = !s.Sounds; }, {}},
        SaveCase{"Frames", [](GameSettings& s) { s.DrawRect = !s.DrawRect; }, {"look"}},
        SaveCase{"Texture", [](GameSettings& s) { s.Textured = !s.Textured; }, {"look: texture"}},
        SaveCase{"BackgroundMode", [](GameSettings& s) { s.BackMode = bmGray; }, {}},
        SaveCase{"Colour", [](GameSettings& s) { s.StoneColours[4] = 0x123456; }, {"new game"}},
        SaveCase{"Rows", [](GameSettings& s) { s.Rows = 7; }, {"statistics follow", "new game"}},
        SaveCase{"CountMode", [](GameSettings& s) { s.LowScore = !s.LowScore; }, {"new game"}},
        SaveCase{"Undo", [](GameSettings& s) { s.UndoInfos = !s.UndoInfos; }, {"restart needed"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A look the field cannot make its pictures for leaves the field as it was, and the game's
// settings say so; what the field does not draw is taken all the same.
TEST(LookRefused, FieldAndSettingsKeepTheOldOne) {
    Table t({"ABB", "ACC"}, Settings(false));
    t.View.LookRefused = true;
    const GameSettings running = t.Director.CurrentGame()->Settings();
    GameSettings saved = running;
    saved.Textured = !saved.Textured;
    saved.DrawRect = !saved.DrawRect;
    saved.Animations = !saved.Animations;
    saved.Sounds = !saved.Sounds;
    t.Director.Saved(saved);
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"look: texture"}));
    const GameSettings& now = t.Director.CurrentGame()->Settings();
    EXPECT_EQ(now.Textured, running.Textured);
    EXPECT_EQ(now.DrawRect, running.DrawRect);
    EXPECT_EQ(now.Animations, running.Animations);
    EXPECT_EQ(now.Sounds, saved.Sounds);
}

// A hint is looked for on the board the field shows; the game that used one ends counted but
// without a place in the best list, and the message line says why, in place of the end's own.
TEST(Hint, GameThatUsedOneIsCountedWithoutABestListPlace) {
    Table t({"ABB", "AAC"}, Settings(false));
    t.Left(1);
    EXPECT_FALSE(t.Director.HintUsed());
    t.Director.HintPressed();
    EXPECT_TRUE(t.Director.HintUsed());
    t.Left(3);
    EXPECT_FALSE(t.Director.CurrentGame()->GameRunning());
    EXPECT_EQ(t.View.Log,
              (std::vector<std::string>{"hint for 4 stones", "result without a place"}));
    EXPECT_EQ(t.View.Message(), TextId::HintNoBestList);

    // The next game starts without it and ends with its own message and a place.
    t.Director.Start(Settings(false), 3, 2, std::make_unique<LettersRandom>("ABBAAC"));
    t.View.Log.clear();
    EXPECT_FALSE(t.Director.HintUsed());
    t.Left(1);
    t.Left(3);
    EXPECT_EQ(t.View.Log, (std::vector<std::string>{"result"}));
    EXPECT_EQ(t.View.Message(), TextId::GameOver);
}

// A hint asked for while no move can be made is neither looked for nor counted against the game;
// an auto-drop game says it has none.
struct RefusedHint {
    const char* Name;
    bool AutoDrop;
    void (*Before)(Table&);
    int Message;
};

void PrintTo(const RefusedHint& c, std::ostream* os) {
    *os << c.Name;
}

class HintRefused : public ::testing::TestWithParam<RefusedHint> {};

TEST_P(HintRefused, LooksForNothingAndLeavesTheGameItsPlace) {
    GameSettings settings = Settings(true);
    settings.AutoDrop = GetParam().AutoDrop;
    Table t({"ABB", "AAC"}, settings);
    GetParam().Before(t);
    t.View.Log.clear();
    const int message = t.View.Message();
    t.Director.HintPressed();
    EXPECT_TRUE(t.View.Log.empty());
    EXPECT_FALSE(t.Director.HintUsed());
    EXPECT_EQ(t.View.Message(), GetParam().Message == 0 ? message : GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintRefused,
    ::testing::Values(RefusedHint{"WhileAMoveIsShown", false, [](Table& t) { t.Left(1); }, 0},
                      RefusedHint{"AfterTheEnd", false,
                                  [](Table& t) {
                                      t.Left(1);
                                      t.Animation.RunOut();
                                      t.Left(3);
                                      t.Animation.RunOut();
                                  },
                                  0},
                      RefusedHint{"AutoDrop", true, [](Table&) {}, TextId::HintNotOffered},
                      RefusedHint{"Paused", true,
                                  [](Table& t) {
                                      t.Director.FieldPainted();
                                      t.Director.Suspend();
                                  },
                                  0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The analysis of a game in progress starts from the board the game began with, whatever has been
// played and taken back since.
TEST(StartingBoard, StaysTheBoardOfTheStart) {
    Table t({"ABB", "AAC"}, Settings(false));
    const std::vector<Stone> start = t.B().Stones;
    t.Left(1);
    ASSERT_NE(t.B().Stones, start);
    ASSERT_NE(t.Director.StartingBoard(), nullptr);
    EXPECT_EQ(t.Director.StartingBoard()->Stones, start);
    t.Director.End();
    EXPECT_EQ(t.Director.StartingBoard(), nullptr);
}

} // namespace

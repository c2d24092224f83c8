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
    void RegisterGameResult() override { Log.push_back("result"); }
    void FollowSavedConfiguration(const GameSettings&, const SaveEffects& effects) override {
        if (effects.ConfigKeyChanged) {
            Log.push_back("statistics follow");
        }
    }
    void EndForRestart() override { Log.push_back("restart needed"); }
    void ShowLook(const GameSettings& before, const GameSettings& now) override {
        Log.push_back(before.Textured != now.Textured ? "look: texture" : "look");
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
        SaveCase{"Sounds", [](GameSettings& s) { s.Sounds = !s.Sounds; }, {"look"}},
        SaveCase{"Frames", [](GameSettings& s) { s.DrawRect = !s.DrawRect; }, {"look"}},
        SaveCase{"Texture", [](GameSettings& s) { s.Textured = !s.Textured; }, {"look: texture"}},
        SaveCase{"BackgroundMode", [](GameSettings& s) { s.BackMode = bmGray; }, {}},
        SaveCase{"Colour", [](GameSettings& s) { s.StoneColours[4] = 0x123456; }, {"new game"}},
        SaveCase{"Rows", [](GameSettings& s) { s.Rows = 7; }, {"statistics follow", "new game"}},
        SaveCase{"CountMode", [](GameSettings& s) { s.LowScore = !s.LowScore; }, {"new game"}},
        SaveCase{"Undo", [](GameSettings& s) { s.UndoInfos = !s.UndoInfos; }, {"restart needed"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

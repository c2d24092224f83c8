// SPDX-License-Identifier: GPL-3.0-or-later
// Redo and the kept game in the mid end alone: a redo pressed during an animated move waits for
// it, the view hears of every change once it has been shown, and a kept game goes on.
#include "midend/game_director.h"
#include "midend/game_view.h"
#include "settings/text_ids.h"
#include "support/manual_ticker.h"

#include <gtest/gtest.h>

using namespace tessalume;

namespace {

// Counts what these tests look at; everything else the screen is asked goes nowhere.
class CountingView final : public GameView {
public:
    int Progressed = 0;
    int Results = 0;
    int Message = 0;

    void Draw(const Step&, const Board&) override {}
    void PresentFrame() override {}
    void ShowField(bool) override {}
    void RefreshRamp() override {}
    void RefreshPreview() override {}
    void SetMessage(int textId) override { Message = textId; }
    bool MessageShows(int textId) const override { return Message == textId; }
    void RepaintStatusNow() override {}
    void ShowCounts() override {}
    void SetBusyCursor(bool) override {}
    void SetUndoEnabled(bool) override {}
    void SetFieldTooltips(bool) override {}
    void ShowCountDownWindow() override {}
    void ShowSeconds(int) override {}
    void PlaySound(const char*) override {}
    void Beep() override {}
    void Notify(std::string_view) override {}
    bool ConfirmUndoAfterEnd() override { return true; }
    void FailAndQuit(int) override {}
    bool HintsShown() const override { return false; }
    void ShowHints(int) override {}
    void DescribeHint(int) override {}
    void ReportMovePoints(int) override {}
    void RegisterGameResult(bool) override { ++Results; }
    void FindHint(const Board&) override {}
    void FollowSavedConfiguration(const GameSettings&, const SaveEffects&) override {}
    void EndForRestart() override {}
    bool ShowLook(const GameSettings&, const GameSettings&) override { return true; }
    void SetUpNewGame() override {}
    void GameProgressed() override { ++Progressed; }
};

struct Director {
    CountingView View;
    ManualTicker Animation;
    ManualTicker Seconds;
    ManualTicker Drops;
    GameDirector Play{View, Animation, Seconds, Drops};

    // The first cell, from the given one on, whose group a click takes.
    int AGroup(int from = 0) const {
        const Game& game = *Play.CurrentGame();
        for (int i = 0; i < game.GetBoard().TotalStones; ++i) {
            const int cell = (from + i) % game.GetBoard().TotalStones;
            if (!game.PreviewClick(cell).Cells.empty()) {
                return cell;
            }
        }
        return -1;
    }
};

GameSettings Settings(bool animations, bool autoDrop = false) {
    GameSettings settings;
    settings.Animations = animations;
    settings.Sounds = false;
    settings.AutoDrop = autoDrop;
    settings.PlayTime = 30;
    return settings;
}

TEST(DirectorRedo, WaitsForTheMoveBeingShownAndTellsTheViewOncePerChange) {
    Director d;
    d.Play.Start(Settings(true), 10, 10, std::make_unique<NumberedRandom>(99));
    EXPECT_EQ(d.View.Progressed, 1) << "a new game";
    d.Play.FieldReleased(MouseButton::Left, d.AGroup());
    d.Animation.RunOut();
    d.Play.UndoPressed(false);
    d.Animation.RunOut();
    const int afterUndo = d.View.Progressed;
    EXPECT_EQ(afterUndo, 3);
    ASSERT_TRUE(d.Play.CurrentGame()->CanRedo());

    // A second move is being shown: the redo waits for it, and comes to nothing, as the move
    // forgot what could be redone.
    d.Play.FieldReleased(MouseButton::Left, d.AGroup(50));
    ASSERT_TRUE(d.Play.Busy());
    d.Play.RedoPressed();
    d.Animation.RunOut();
    EXPECT_FALSE(d.Play.Busy());
    EXPECT_EQ(d.View.Message, TextId::NothingToRedo);
    EXPECT_EQ(d.View.Progressed, afterUndo + 1) << "the move, not the refused redo";
    EXPECT_EQ(d.Play.CurrentGame()->HistoryLength(), 1u);

    // Two moves taken back, two redos pressed at once: the second waits for the frames of the
    // first, and the game stands where it stood.
    d.Play.FieldReleased(MouseButton::Left, d.AGroup(20));
    d.Animation.RunOut();
    const std::vector<Stone> twoMoves = d.Play.CurrentGame()->GetBoard().Stones;
    d.Play.UndoPressed(false);
    d.Play.UndoPressed(false);
    ASSERT_EQ(d.Play.CurrentGame()->RedoCells().size(), 2u);
    d.Play.RedoPressed();
    ASSERT_TRUE(d.Play.Busy());
    d.Play.RedoPressed();
    EXPECT_EQ(d.Play.CurrentGame()->HistoryLength(), 1u);
    d.Animation.RunOut();
    EXPECT_EQ(d.Play.CurrentGame()->HistoryLength(), 2u);
    EXPECT_EQ(d.Play.CurrentGame()->GetBoard().Stones, twoMoves);
    EXPECT_FALSE(d.Play.CurrentGame()->CanRedo());
}

TEST(DirectorRedo, AKeptAutoDropGameGoesOnPausedWithItsSeconds) {
    Director d;
    const GameSettings settings = Settings(false, true);
    d.Play.Start(settings, 8, 8, std::make_unique<NumberedRandom>(7));
    d.Play.FieldPainted();
    ASSERT_TRUE(d.Seconds.Tick());
    ASSERT_TRUE(d.Seconds.Tick());
    d.Play.FieldReleased(MouseButton::Left, d.AGroup());
    const std::optional<KeptGame> kept = d.Play.Kept("080850030000");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->SecondsLeft, 28);

    Director again;
    ContinuedGame continued = ContinueGame(*kept, settings, "080850030000", 8, 8);
    ASSERT_EQ(continued.Fault, KeptGameFault::None);
    again.Play.StartKept(std::move(continued), std::make_unique<NumberedRandom>(kept->Number));
    EXPECT_EQ(again.View.Progressed, 0) << "the value in the store is this game already";
    // Before its first paint the game has the seconds it was kept with.
    EXPECT_EQ(again.Play.Kept("080850030000")->SecondsLeft, 28);
    again.Play.FieldPainted();
    EXPECT_TRUE(again.Play.GamePaused());
    EXPECT_FALSE(again.Seconds.Due());
    again.Play.Suspend();
    ASSERT_TRUE(again.Seconds.Tick());
    EXPECT_EQ(again.Play.Kept("080850030000")->SecondsLeft, 27);
}

} // namespace

#pragma once

#include "core/game_view.h"

class FieldRenderer;
class Game;
class TfrmGame;

// The rules' window: drawing goes into the field's canvas through the game's renderer, the rest
// to the game window's parts, the sound output and the side windows.
class QtGameView final : public GameView {
public:
    QtGameView(TfrmGame& window, FieldRenderer& renderer) : window_(window), renderer_(renderer) {}

    // The game being played; drawing needs its board and flags.
    void SetGame(Game* game) { game_ = game; }

    void DrawStone(const Stone& stone, int dx, int dy) override;
    void CopyGround(int x, int y, int width, int height) override;
    void DrawBreakFrame(int frame, int x, int y) override;
    void RepaintField() override;
    bool WaitForTick(int intervalMs) override;

    void SetMessage(int textId) override;
    void RepaintStatusNow() override;
    void UpdateStatusCounts() override;
    void SetBusyCursor(bool busy) override;
    void SetFieldTooltips(bool on) override;
    void SetUndoEnabled(bool enabled) override;

    void PlaySound(const char* name) override;
    void Beep() override;
    bool ShiftHeld() override;

    bool ConfirmUndoAfterEnd() override;
    void FailAndQuit(int textId) override;

    bool HintsVisible() override;
    void ShowHintsFor(int index) override;
    void ShowStoneInfo(int index) override;
    bool CountDownPresent() override;
    void StopCountDown() override;
    void ResumeCountDown() override;
    void RepaintRamp() override;
    void ReportMovePoints(int points) override;
    void RegisterGameResult() override;

private:
    TfrmGame& window_;
    FieldRenderer& renderer_;
    Game* game_ = nullptr;
};

/*
 * Overrides GameView with empty bodies and fixed answers, so game logic written against that
 * interface runs with no drawing, sound or waiting. The class keeps no state, and a subclass
 * replaces single methods where a measurement has to see a call or change an answer.
 */
#pragma once

#include "core/game_view.h"

// A window that shows nothing and answers every question with No: the rules alone, for
// measuring. Override what a benchmark wants to see.
class NullView : public GameView {
public:
    void DrawStone(const Stone&, int, int) override {}
    void CopyGround(int, int, int, int) override {}
    void DrawBreakFrame(int, int, int) override {}
    void RepaintField() override {}
    // Comes back at once and is the one question answered with true, so a loop of ticks costs no
    // waiting time.
    bool WaitForTick(int) override { return true; }
    void SetMessage(int) override {}
    void RepaintStatusNow() override {}
    void UpdateStatusCounts() override {}
    void SetBusyCursor(bool) override {}
    void SetFieldTooltips(bool) override {}
    void SetUndoEnabled(bool) override {}
    void PlaySound(const char*) override {}
    void Beep() override {}
    bool ShiftHeld() override { return false; }
    bool ConfirmUndoAfterEnd() override { return false; }
    void FailAndQuit(int) override {}
    bool HintsVisible() override { return false; }
    void ShowHintsFor(int) override {}
    void ShowStoneInfo(int) override {}
    bool CountDownPresent() override { return false; }
    void StopCountDown() override {}
    void ResumeCountDown() override {}
    void RepaintRamp() override {}
    void ReportMovePoints(int) override {}
    void RegisterGameResult() override {}
};

#pragma once

#include "core/game_view.h"

#include <functional>
#include <string>
#include <vector>

// A GameView that writes every call down as one line ("draw 12 dx=0 dy=5", "tick 50",
// "sound SND_HIT", "msg 53", ...) and answers the questions of the rules from its fields.
class FakeView : public GameView {
public:
    // --- answers ---
    bool Shift = false;
    bool ConfirmAnswer = true;
    bool HintsOpen = false;
    bool CountDownShown = false;
    bool TickResult = true;
    // Called inside every WaitForTick, after it was written down: a test clicks from here.
    std::function<void()> OnTick;
    // PlaySound throws for this sound name.
    std::string ThrowOnSound;
    // Drawing calls are written down only while this is set (stress runs switch it off).
    bool RecordDrawing = true;

    // --- what happened ---
    std::vector<std::string> Events;
    std::vector<int> ReportedPoints;
    bool UndoEnabled = false;
    int Registrations = 0;
    int Ticks = 0;

    // The events that begin with any of the prefixes, in order.
    std::vector<std::string> Matching(const std::vector<std::string>& prefixes) const;
    void Clear();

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
    void Add(std::string event) { Events.push_back(std::move(event)); }
};

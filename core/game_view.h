#pragma once

#include "core/stone.h"

// Everything the rules need from the window: drawing onto the field, the status bar, sounds,
// the keyboard, the side windows and the statistics. The game window implements it with Qt;
// the tests implement it with a recorder.
class GameView {
public:
    virtual ~GameView() = default;

    // --- the field ---
    // Draws one cell at its place on the field, shifted by (dx, dy) pixels.
    virtual void DrawStone(const Stone& stone, int dx, int dy) = 0;
    // Copies the rectangle at (x, y) of the background picture to the same place on the field.
    virtual void CopyGround(int x, int y, int width, int height) = 0;
    // Draws break frame 0..3 transparently with its top-left corner at (x, y).
    virtual void DrawBreakFrame(int frame, int x, int y) = 0;
    // Repaints the whole field (every cell).
    virtual void RepaintField() = 0;
    // Shows what has been drawn, then waits one animation tick of intervalMs while the window
    // keeps handling clicks, keys, paints and timers. Returns false when the window is closing:
    // the caller then finishes the move without waiting any more.
    virtual bool WaitForTick(int intervalMs) = 0;

    // --- status bar and pointer ---
    // Sets the message line to the text of textId (in the current language); 0 clears it.
    virtual void SetMessage(int textId) = 0;
    // Repaints the status bar now, not at the next paint cycle.
    virtual void RepaintStatusNow() = 0;
    virtual void UpdateStatusCounts() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void SetFieldTooltips(bool on) = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;

    // --- sound and keyboard ---
    // Plays the wave resource of that name ("SND_HIT", ...). The rules only call it with Sounds on.
    virtual void PlaySound(const char* name) = 0;
    virtual void Beep() = 0;
    // The Shift key as the keyboard has it now.
    virtual bool ShiftHeld() = 0;

    // --- dialogs ---
    // Asks whether to take back a move of a finished game (texts 104 and 158). True for Yes.
    virtual bool ConfirmUndoAfterEnd() = 0;
    // Shows textId in an error box and ends the program.
    virtual void FailAndQuit(int textId) = 0;

    // --- side windows and statistics ---
    virtual bool HintsVisible() = 0;
    // Right button: creates and shows the hints window if needed, then describes the cell.
    virtual void ShowHintsFor(int index) = 0;
    // Describes the cell in the open hints window.
    virtual void ShowStoneInfo(int index) = 0;
    virtual bool CountDownPresent() = 0;
    virtual void StopCountDown() = 0;
    // Lets count-down and ramp go on after a finished auto-drop game was re-opened by undo.
    virtual void ResumeCountDown() = 0;
    virtual void RepaintRamp() = 0;
    // The points of one resolution: raises MaxPoints when higher, and refreshes the statistics.
    virtual void ReportMovePoints(int points) = 0;
    // Records the finished game in the statistics and the best list.
    virtual void RegisterGameResult() = 0;
};

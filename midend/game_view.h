// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "core/move.h"
#include "settings/settings_table.h"

#include <string_view>

namespace tessalume {

class Board;

// What the mid end asks of the screen. The game window implements it; the mid end's tests put a
// recording fake in its place.
class GameView {
public:
    virtual ~GameView() = default;

    // The field: one drawing step of a move (a cell, all cells, a block of ground, a break
    // frame), drawn from the board of its stage; then everything drawn since the last frame goes
    // to the screen at once.
    virtual void Draw(const Step& drawing, const Board& board) = 0;
    virtual void PresentFrame() = 0;
    // The field and the ramp are shown, or hidden while the game is paused.
    virtual void ShowField(bool shown) = 0;
    // The ramp shows the game's ramp stones as they are now.
    virtual void RefreshRamp() = 0;
    // The group preview and the keyboard cursor follow what is shown.
    virtual void RefreshPreview() = 0;

    // The message line: text textId; 0 clears it. MessageShows tells whether it shows textId.
    virtual void SetMessage(int textId) = 0;
    virtual bool MessageShows(int textId) const = 0;
    // The status bar is painted now, before a long command.
    virtual void RepaintStatusNow() = 0;
    // The counters follow the game's board.
    virtual void ShowCounts() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void SetUndoEnabled(bool enabled) = 0;
    // The beginner's tooltips of field and ramp.
    virtual void SetFieldTooltips(bool on) = 0;
    // The count-down window of an auto-drop game comes up beside the game window, and shows this
    // many seconds.
    virtual void ShowCountDownWindow() = 0;
    virtual void ShowSeconds(int seconds) = 0;

    virtual void PlaySound(const char* name) = 0;
    virtual void Beep() = 0;
    // A box with a text the game has in English only; the game goes on after it.
    virtual void Notify(std::string_view text) = 0;
    // Asks whether to take back a move of a finished game. True for Yes.
    virtual bool ConfirmUndoAfterEnd() = 0;
    // Shows textId in an error box and ends the program.
    virtual void FailAndQuit(int textId) = 0;

    // The hints window: whether it is open, open it (with the game window back in front) and
    // describe the cell, or describe the cell in the open window.
    virtual bool HintsShown() const = 0;
    virtual void ShowHints(int cell) = 0;
    virtual void DescribeHint(int cell) = 0;

    // The statistics: the points of one resolution, and the result of the game just ended;
    // without bestListPlace the game is counted but takes no place in the best list.
    virtual void ReportMovePoints(int points) = 0;
    virtual void RegisterGameResult(bool bestListPlace) = 0;

    // The search looks for the best move from this board (a copy is taken) and outlines it on
    // the field once found, if the field still shows that board.
    virtual void FindHint(const Board& board) = 0;

    // A saved configuration: the statistics follow it (another configuration key, the other
    // count mode) and the count-down window goes when it has no auto-drop.
    virtual void FollowSavedConfiguration(const GameSettings& saved,
                                          const SaveEffects& effects) = 0;
    // A changed value only a new start reads: the program says so and ends.
    virtual void EndForRestart() = 0;
    // The running game went on from before to now, whose field draws another look: the field
    // shows it, or answers false when it cannot make its pictures (a picture missing) and keeps
    // drawing the look of before.
    virtual bool ShowLook(const GameSettings& before, const GameSettings& now) = 0;

    // A new game is set up now: the window reads the store, makes the pictures and hands the
    // game to the mid end (GameDirector::Start).
    virtual void SetUpNewGame() = 0;
    // The game changed (a move, an undo or redo, a throw, a new start, its end): what is kept
    // across a restart follows (GameDirector::Kept).
    virtual void GameProgressed() {}
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/draw_flags.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/kept_game.h"
#include "core/move.h"
#include "core/random_source.h"
#include "midend/count_down.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace tessalume {

class GameView;
class Ticker;

enum class MouseButton { Left, Right, Middle };

// The life of the game of the moment, apart from any window: it owns the game, its random source
// and its clock, takes the player's commands and shows what they did through the view, frame by
// frame on the ticks of the animation clock. Clicks on the field that arrive while a move is
// shown wait in a queue; undo, a new game and a saved configuration wait until it has been shown.
// Every way to give a command (mouse, keys, menu) calls the same entry point.
class GameDirector {
public:
    GameDirector(GameView& view, Ticker& animation, Ticker& seconds, Ticker& drops);
    ~GameDirector();
    GameDirector(const GameDirector&) = delete;
    GameDirector& operator=(const GameDirector&) = delete;

    // A new game of columns x rows with these settings (the one copy of them the game keeps);
    // random has drawn what the pictures needed and lays out the board.
    void Start(const GameSettings& settings, int columns, int rows,
               std::unique_ptr<RandomSource> random);
    // Goes on with a game kept across a restart; an auto-drop game starts paused, with the
    // seconds it had left, once the field has been painted.
    void StartKept(ContinuedGame kept, std::unique_ptr<RandomSource> random);
    // The game ends and is freed; a move still being shown is finished at once.
    void End();
    // The field has been painted in full; the first paint of an auto-drop game starts its clock.
    void FieldPainted();

    // The player's commands. A click on the field: the cell under it, none outside the field.
    void FieldReleased(MouseButton button, std::optional<int> cell);
    // Shift restores the start.
    void UndoPressed(bool shift);
    // Makes the move taken back last once more; the message line says why when it cannot.
    void RedoPressed();
    void NewGamePressed();
    // A press on the ramp at x; inside is false when the press lies outside the ramp.
    void RampPressed(int x, bool inside);
    // Pauses or resumes a running auto-drop game.
    void Suspend();
    // The player asks for the move the search recommends. The game that used one is counted in
    // the statistics but takes no place in the best list. A game with auto-drop has no hint: the
    // search knows nothing of the ramp.
    void HintPressed();
    // The configuration dialog has stored these settings. They take effect between moves: now,
    // or once the move being shown and the clicks waiting behind it are done, so that a move
    // ends with the settings it began with and its result goes to the best list it was played
    // for. A later save replaces one still waiting.
    void Saved(const GameSettings& saved);
    // The window closes: what is left of the move is carried out at once, without frames, and
    // nothing waiting is run any more.
    void Closing();

    // What the game of the moment keeps across a restart, with the seconds its count-down has
    // left; none for a game that cannot be continued (see KeepGame).
    std::optional<KeptGame> Kept(std::string_view configKey) const;

    // The game of the moment; null before the first start, after End and after a failed start.
    const Game* CurrentGame() const { return game_.get(); }
    Game* CurrentGame() { return game_.get(); }
    RandomSource* Random() { return random_.get(); }
    // The board the game of the moment began with; null when there is none.
    const Board* StartingBoard() const { return game_ ? &start_ : nullptr; }
    bool HintUsed() const { return hintUsed_; }
    bool GamePaused() const { return paused_; }
    // A move (or an undo, or the question before it) is being shown.
    bool Busy() const { return busy_; }
    std::size_t WaitingClicks() const { return queue_.size(); }
    // The board the field shows at this moment, and how its cells are drawn: a full paint in the
    // middle of a move paints the stage the frames have reached.
    const Board* ShownBoard() const;
    DrawFlags ShownFlags() const;

private:
    struct WaitingClick {
        MouseButton Button = MouseButton::Left;
        std::optional<int> Cell;
    };
    enum class Showing { Click, Undo, Throw };

    void Click(MouseButton button, std::optional<int> cell);
    void Undo(bool shift);
    void Redo();
    void MakeClock(const GameSettings& settings);
    void DropTick();
    void TimeIsUp();
    // The game's result goes to the statistics, and to the best list unless a hint was used.
    void RecordResult();
    void Show(Move move, Showing what);
    // A stone thrown in from the ramp: shown now, or after what is being shown.
    void Throw(Move move);
    // Carries out the steps up to the next tick, or to the end.
    void Run();
    void Execute(const Step& s);
    void FinishShowing();
    // Replays the waiting clicks, then the waiting commands, while nothing is being shown.
    void Continue();
    // Whatever waits is dropped.
    void ForgetWaiting();
    // What the saved settings set off, by the effect of each value that changed.
    void PutInForce(const GameSettings& saved);
    // The rest of the move at once, without frames.
    void RunOut();

    GameView& view_;
    Ticker& ticker_;
    Ticker& seconds_;
    Ticker& drops_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<Game> game_;
    Board start_;
    bool hintUsed_ = false;
    std::unique_ptr<CountDown> clock_;
    bool clockPending_ = false;

    Move shown_;
    std::size_t next_ = 0;
    Showing showing_ = Showing::Click;
    Stage stage_ = Stage::Final;
    bool busy_ = false;
    bool waiting_ = false; // for a tick
    bool closing_ = false;

    std::deque<WaitingClick> queue_;
    std::deque<Move> throwsWaiting_;
    bool paused_ = false;
    bool replaying_ = false;
    bool continuing_ = false;
    bool newGameDue_ = false;
    std::function<void()> betweenMovesDue_;
    // The Shift state of the undo press that waits.
    std::optional<bool> undoDue_;
    // Redo presses that wait, each for one move.
    int redoDue_ = 0;
    // The seconds a kept auto-drop game had left; its clock starts from them, paused.
    std::optional<std::int32_t> keptSeconds_;
    // The move being shown changed the game: the view hears so once it has been shown.
    bool progressed_ = false;
};

} // namespace tessalume

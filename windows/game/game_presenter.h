#pragma once

#include "core/draw_flags.h"
#include "core/move.h"
#include "windows/game/drawn_area.h"

#include <deque>
#include <functional>
#include <optional>

namespace tessalume {

class Board;
class TfrmGame;
class Ticker;
struct GameSession;

enum class MouseButton { Left, Right, Middle };

// Shows what the game's commands did: plays the steps of a move frame by frame on the ticks of
// the animation clock, and keeps the window's state while it does so. Clicks on the field that
// arrive meanwhile wait in a queue; undo and new game wait until the move has been shown. The
// count-down, the ramp and the hints window act on the game through the session it shows.
class GamePresenter {
public:
    GamePresenter(TfrmGame& window, Ticker& ticker);

    // The game to show from now on; null when it ends. A move still being shown is finished at
    // once.
    void Attach(GameSession* session);

    // A mouse release on the field at (x, y) in field pixels.
    void FieldReleased(MouseButton button, int x, int y);
    // The undo button: Shift as the keyboard has it at this moment restores the start.
    void UndoPressed(bool shift);
    // The new-game button; false when the new game has to wait for the move being shown.
    bool NewGameMayStart();
    // Settings that were saved take effect between moves: now, or once the move being shown and
    // the clicks waiting behind it are done. A later task replaces one still waiting.
    void BetweenMoves(std::function<void()> task);
    // The window closes: what is left of the move is carried out at once, without frames, and
    // nothing waiting is run any more.
    void WindowClosing();

    // The auto-drop game: a tick of the drop timer, a press on the ramp at (x, y), the count-down
    // running out, and the pause (the count-down window's click, later the keys).
    void DropTick();
    void RampPressed(int x, int y);
    void TimeIsUp();
    void Suspend();
    bool GamePaused() const { return paused_; }

    // A move (or an undo, or the question before it) is being shown.
    bool Busy() const { return busy_; }
    std::size_t WaitingClicks() const { return queue_.size(); }
    // The board the field shows at this moment, and how its cells are drawn: a full paint in the
    // middle of a move paints the stage the frames have reached.
    const Board* ShownBoard() const;
    DrawFlags ShownFlags() const;

private:
    struct Point {
        int X = 0;
        int Y = 0;
    };
    enum class Showing { Click, Undo, Throw };

    void Click(MouseButton button, int x, int y);
    void Undo(bool shift);
    void Show(Move move, Showing what);
    // A stone thrown in from the ramp: shown now, or after what is being shown.
    void Throw(Move move);
    // Carries out the steps up to the next tick, or to the end.
    void Run();
    void Execute(const Step& s);
    static bool IsDrawing(const Step& s);
    // The field shows what the steps have drawn so far.
    void ShowDrawn();
    void FinishShowing();
    // Replays the waiting clicks, then the waiting commands, while nothing is being shown.
    void Continue();

    TfrmGame& window_;
    Ticker& ticker_;
    GameSession* session_ = nullptr;

    Move shown_;
    std::size_t next_ = 0;
    Showing showing_ = Showing::Click;
    Stage stage_ = Stage::Final;
    bool busy_ = false;
    bool waiting_ = false; // for a tick
    bool closing_ = false;
    DrawnArea frameDrawn_;

    std::deque<Point> queue_;
    std::deque<Move> throwsWaiting_;
    bool paused_ = false;
    bool replaying_ = false;
    bool continuing_ = false;
    bool newGameDue_ = false;
    std::function<void()> betweenMovesDue_;
    // The Shift state of the undo press that waits.
    std::optional<bool> undoDue_;
};

} // namespace tessalume

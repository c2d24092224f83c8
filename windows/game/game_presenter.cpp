/*
 * Turns the moves of a running game into what the player sees, and keeps input in order while a
 * move is still being shown. Clicks, undo and ramp throws each obtain a Move, whose steps Run
 * executes one by one, parking at each tick until the ticker calls it back. While busy_ is set,
 * what arrives is put aside or refused; FinishShowing then calls Continue, which works off what
 * waited. The game itself is ahead of the screen during a move, so drawing asks for the board of
 * the current stage. Attach must supply a session before anything can be played.
 */
#include "windows/game/game_presenter.h"

#include "core/game.h"
#include "core/sound_names.h"
#include "core/text_ids.h"
#include "sound/play_wave.h"
#include "ui/message_boxes.h"
#include "ui/ticker.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/game_session.h"
#include "windows/game/paint_box.h"

#include <QApplication>
#include <exception>

namespace tessalume {

namespace {

// Inherits the call operator of every lambda given to it, so std::visit in Execute picks the one
// for the step's type. A step type that no lambda accepts fails to compile.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

GamePresenter::GamePresenter(TfrmGame& window, Ticker& ticker) : window_(window), ticker_(ticker) {}

// Takes null to detach. An unfinished move is first run to its end against the old session, which
// is why session_ changes only after Run; then everything that waited for the old game is dropped.
void GamePresenter::Attach(GameSession* session) {
    if (busy_) {
        // Only a closing window ends a game in the middle of a move.
        const bool closing = closing_;
        // With closing_ set, Run skips the ticks and Continue starts nothing more. The former
        // value comes back afterwards, so a window already closing stays so.
        closing_ = true;
        ticker_.Stop();
        Run();
        closing_ = closing;
    }
    queue_.clear();
    throwsWaiting_.clear();
    newGameDue_ = false;
    betweenMovesDue_ = nullptr;
    undoDue_.reset();
    paused_ = false;
    session_ = session;
    window_.RefreshPreview();
}

// Plays a release at once or keeps its position for Continue.
void GamePresenter::FieldReleased(MouseButton button, int x, int y) {
    // The field is hidden while the game is paused.
    if (session_ == nullptr || closing_ || paused_) {
        return;
    }
    if (busy_) {
        // During the replay of the waiting clicks, further clicks are dropped.
        if (!replaying_) {
            queue_.push_back({x, y});
        }
        return;
    }
    Click(button, x, y);
}

// Left clicks become moves, right clicks only open the hints and leave the game as it is. Reached
// from FieldReleased and from the replay in Continue, both only when no move is being shown.
void GamePresenter::Click(MouseButton button, int x, int y) {
    Game& game = *session_->Play;
    window_.SetFieldTooltips(false);
    const std::optional<int> cell = game.CellAt(x, y);
    if (!cell) {
        window_.SetMessage(TextId::ClickOnField);
        return;
    }
    if (!game.GameRunning()) {
        return;
    }
    window_.SetMessage(0);
    if (button == MouseButton::Right) {
        session_->HintsWindow.ShowFor(*cell);
        return;
    }
    // The hints describe the stone as it is before the move.
    if (session_->HintsWindow.Visible()) {
        session_->HintsWindow.Describe(*cell);
    }
    window_.SetMessage(TextId::Thinking);
    // The move is worked out in this same call, before the event loop could paint the message.
    window_.RepaintStatusNow();
    window_.SetBusyCursor(true);
    Move move = game.Click(*cell);
    window_.SetUndoEnabled(game.CanUndo());
    Show(std::move(move), Showing::Click);
}

// During a move only the wish is kept, with its shift state; a second press replaces the first, so
// several presses end in one undo.
void GamePresenter::UndoPressed(bool shift) {
    // A paused game stays as it is until it goes on.
    if (session_ == nullptr || closing_ || paused_) {
        return;
    }
    if (busy_) {
        undoDue_ = shift;
        return;
    }
    Undo(shift);
}

void GamePresenter::Undo(bool shift) {
    Game& game = *session_->Play;
    if (!game.CanUndo()) {
        window_.SetUndoEnabled(false);
        return;
    }
    if (!game.GameRunning()) {
        // The question runs while no move is shown. Setting busy_ meanwhile makes clicks, undo
        // presses and throws wait instead of changing the game beneath it.
        busy_ = true;
        const bool yes = window_.ConfirmUndoAfterEnd();
        busy_ = false;
        if (!yes) {
            // The game stays over: clicks made while the question was open are not played.
            queue_.clear();
            Continue();
            return;
        }
        // The ended game has to run again before moves are taken back; the clock goes on only in
        // games with automatic dropping.
        game.Reopen();
        if (session_->Settings.AutoDrop) {
            session_->Clock->Resume();
        }
    }
    window_.SetBusyCursor(true);
    // Wrapped in a Move, the steps of the undo go through the same Show and Run as any other move.
    Move undo;
    undo.Steps = game.TakeBack(shift);
    window_.SetUndoEnabled(game.CanUndo());
    Show(std::move(undo), Showing::Undo);
}

// On false the caller must give up its start: the request is remembered, and Continue presses the
// start button itself once the move and the waiting input are done.
bool GamePresenter::NewGameMayStart() {
    if (!busy_) {
        return true;
    }
    newGameDue_ = true;
    return false;
}

// There is room for one task; a later one replaces one still waiting.
void GamePresenter::BetweenMoves(std::function<void()> task) {
    if (!busy_) {
        task();
        return;
    }
    betweenMovesDue_ = std::move(task);
}

void GamePresenter::WindowClosing() {
    closing_ = true;
    ticker_.Stop();
    // Only a move parked at a tick needs pushing on. If a step is executing, its own Run is still
    // on the stack and skips the remaining ticks once closing_ is set; a second Run would execute
    // steps out of turn.
    if (busy_ && waiting_) {
        waiting_ = false;
        Run();
    }
    queue_.clear();
    throwsWaiting_.clear();
    newGameDue_ = false;
    betweenMovesDue_ = nullptr;
    undoDue_.reset();
}

namespace {

// The ramp's failures are told in English whatever the language, and a new game follows.
const char* const TimingError =
    "There was a timing error. Try to restart the game. If this happens again please stop "
    "background tasks or reboot your system in order to compact the memory.";
const char* const DropError = "Ooops! There's a problem in dropping the stone.";

} // namespace

// Unlike RampPressed, this goes on during a move: the ramp keeps its pace, and the stones thrown
// meanwhile wait in Throw.
void GamePresenter::DropTick() {
    if (session_ == nullptr || closing_ || paused_ || !session_->Play->GameRunning()) {
        return;
    }
    std::vector<Move> thrown;
    try {
        thrown = session_->Play->DoDropStones(*session_->Random, busy_);
    } catch (const std::exception&) {
        ShowMessage(&window_, QString::fromLatin1(TimingError));
        window_.bttStartClick();
        return;
    }
    window_.imgRamp->update();
    for (Move& move : thrown) {
        Throw(std::move(move));
    }
}

void GamePresenter::RampPressed(int x, int y) {
    if (session_ == nullptr || closing_ || busy_ || paused_ || !session_->Play->GameRunning()) {
        return;
    }
    Game& game = *session_->Play;
    // Both far edges count as inside: with a ramp width of 200, x from 0 to 200 is taken and 201
    // is refused.
    if (x < 0 || y < 0 || x > game.RampWidth() || y > window_.imgRamp->height()) {
        window_.SetMessage(TextId::ClickOnField);
        return;
    }
    Move move;
    try {
        move = game.DropTheStoneAt(x);
    } catch (const std::exception&) {
        ShowMessage(&window_, QString::fromLatin1(DropError));
        window_.bttStartClick();
        return;
    }
    if (move.Outcome == MoveOutcome::Dropped) {
        window_.imgRamp->update();
        Throw(std::move(move));
    }
}

// One tick can throw several stones. The first may make the presenter busy, and the others then
// queue here in their order.
void GamePresenter::Throw(Move move) {
    if (busy_) {
        throwsWaiting_.push_back(std::move(move));
        return;
    }
    Show(std::move(move), Showing::Throw);
}

// Does not look at busy_, so the time can run out while a move is still being shown. Nothing
// happens when the game reports that it was not ended by this call.
void GamePresenter::TimeIsUp() {
    if (session_ == nullptr || !session_->Play->EndByTime()) {
        return;
    }
    session_->Clock->Stop();
    window_.SetMessage(TextId::TimeIsUp);
    window_.SetUndoEnabled(session_->Play->CanUndo());
    if (session_->Settings.Sounds) {
        PlayWave(SoundName::End);
    }
    window_.RegisterGameResult();
    window_.RefreshPreview();
}

// Each call switches between paused and running. Hiding the field and ramp keeps the player from
// studying them, while paused_ turns away clicks, undo and drops.
void GamePresenter::Suspend() {
    if (session_ == nullptr || !session_->Settings.AutoDrop || !session_->Play->GameRunning()) {
        return;
    }
    paused_ = !paused_;
    session_->Clock->Pause(paused_);
    window_.imgMain->setVisible(!paused_);
    window_.imgRamp->setVisible(!paused_ && session_->Settings.AutoDrop);
    window_.SetMessage(paused_ ? TextId::GameSuspended : 0);
    window_.RefreshPreview();
}

// Call only when no move is being shown, since shown_ and next_ are overwritten and the rest of
// the earlier move would be lost.
void GamePresenter::Show(Move move, Showing what) {
    shown_ = std::move(move);
    next_ = 0;
    showing_ = what;
    stage_ = Stage::Final;
    busy_ = true;
    // The outline waits for the end of the move.
    window_.RefreshPreview();
    Run();
}

// Starts a move and also resumes it. With the steps draw, tick, draw, the first call draws and
// parks with next_ at 2; the ticker's call then draws the last step and finishes.
void GamePresenter::Run() {
    waiting_ = false;
    try {
        while (next_ < shown_.Steps.size()) {
            const Step& s = shown_.Steps[next_++];
            if (const auto* tick = std::get_if<step::Tick>(&s)) {
                if (closing_) {
                    continue;
                }
                ShowDrawn();
                // Tells WindowClosing that no Run is on the stack and the move can be driven on
                // from outside.
                waiting_ = true;
                ticker_.Start(tick->IntervalMs, [this] { Run(); });
                return;
            }
            // Whatever comes after a frame's drawing may run the event loop (a question, the
            // statistics' prompt): the field shows the frame first.
            if (!IsDrawing(s)) {
                ShowDrawn();
            }
            Execute(s);
        }
        ShowDrawn();
    } catch (const std::exception&) {
        ShowDrawn();
        // A failed undo ends the program through FailAndQuit; a failure in any other move is
        // passed on to the caller.
        if (showing_ != Showing::Undo) {
            throw;
        }
        next_ = shown_.Steps.size();
        window_.SetBusyCursor(false);
        busy_ = false;
        window_.FailAndQuit(TextId::UndoFailed);
        return;
    }
    FinishShowing();
}

void GamePresenter::Execute(const Step& s) {
    GameSession& session = *session_;
    const Board& final = session.Play->GetBoard();
    TFieldBox& field = *window_.imgMain;
    FieldRenderer& renderer = session.Renderer;
    // The steps speak of the configured stone size; the field may be drawn at another.
    const FieldScale scale = window_.Scale();
    std::visit(Overloaded{
                   [&](const step::DrawCell& d) {
                       // Remembered so that ShownBoard gives the board this drawing came from.
                       stage_ = d.Board;
                       const Board& board = shown_.BoardOf(d.Board, final);
                       frameDrawn_.Add(renderer.DrawStone(
                           field.Canvas(), board.Stones[static_cast<std::size_t>(d.Cell)],
                           scale.X(d.Dx), scale.Y(d.Dy), board, d.Flags));
                   },
                   [&](const step::DrawAll& d) {
                       stage_ = d.Board;
                       renderer.PaintAll(field.Canvas(), shown_.BoardOf(d.Board, final), {});
                       frameDrawn_.Add(field.Canvas().rect());
                   },
                   [&](const step::CopyGround& g) {
                       const QRect ground = scale.Rect(g.X, g.Y, g.Width, g.Height);
                       frameDrawn_.Add(renderer.CopyGround(field.Canvas(), ground.x(), ground.y(),
                                                           ground.width(), ground.height()));
                   },
                   [&](const step::DrawBreak& b) {
                       frameDrawn_.Add(renderer.DrawBreakFrame(field.Canvas(), b.Frame,
                                                               scale.X(b.X), scale.Y(b.Y)));
                   },
                   [&](const step::Tick&) {},
                   [&](const step::Message& m) {
                       window_.SetMessage(m.TextId);
                       if (showing_ == Showing::Throw && m.TextId != 0) {
                           // Run may go through further steps before the event loop gets to paint,
                           // so a throw's message is painted at once.
                           window_.RepaintStatusNow();
                       }
                   },
                   [&](const step::Sound& m) { PlayWave(m.Name); },
                   [&](const step::Beep&) { QApplication::beep(); },
                   [&](const step::Counts&) { window_.UpdateStatusCounts(); },
                   [&](const step::Points& p) { window_.ReportMovePoints(p.Value); },
                   [&](const step::StopCountDown&) { session.Clock->Stop(); },
                   [&](const step::RecordResult&) { window_.RegisterGameResult(); },
                   [&](const step::ClearRamp&) { window_.imgRamp->update(); },
               },
               s);
}

// Drawing steps in a row are gathered into one update. A new kind of drawing step belongs in this
// list, or the frame before it is shown early.
bool GamePresenter::IsDrawing(const Step& s) {
    return std::holds_alternative<step::DrawCell>(s) || std::holds_alternative<step::DrawAll>(s) ||
           std::holds_alternative<step::CopyGround>(s) ||
           std::holds_alternative<step::DrawBreak>(s);
}

void GamePresenter::ShowDrawn() {
    window_.imgMain->MarkDirty(frameDrawn_.Take());
}

void GamePresenter::FinishShowing() {
    // A message written meanwhile (the count-down's, say) stays; only the move's own goes.
    if (showing_ == Showing::Click && window_.MessageShows(TextId::Thinking)) {
        window_.SetMessage(0);
    }
    window_.SetBusyCursor(false);
    shown_ = Move{};
    next_ = 0;
    stage_ = Stage::Final;
    // Must be cleared before Continue, whose loop runs only while idle.
    busy_ = false;
    window_.RefreshPreview();
    Continue();
}

// Order matters: thrown stones first, then clicks, a task between moves, a new game and last an
// undo. A move with ticks makes the loop stop, and FinishShowing calls here again.
void GamePresenter::Continue() {
    // A move without ticks finishes inside the loop and calls back here; returning lets the outer
    // loop take the next item instead of nesting deeper.
    if (continuing_) {
        return;
    }
    continuing_ = true;
    while (!busy_ && session_ != nullptr && !closing_) {
        if (!throwsWaiting_.empty()) {
            Move move = std::move(throwsWaiting_.front());
            throwsWaiting_.pop_front();
            Show(std::move(move), Showing::Throw);
            continue;
        }
        if (!queue_.empty()) {
            // Stays set while a replayed move waits for its ticks, and is cleared only when the
            // queue is empty.
            replaying_ = true;
            const Point click = queue_.front();
            queue_.pop_front();
            // A click that waited is a left click, whatever button made it.
            Click(MouseButton::Left, click.X, click.Y);
            continue;
        }
        replaying_ = false;
        if (betweenMovesDue_) {
            const std::function<void()> task = std::move(betweenMovesDue_);
            // Emptied before the call, so a task that registers another one does not have it wiped
            // out.
            betweenMovesDue_ = nullptr;
            task();
            continue;
        }
        if (newGameDue_) {
            newGameDue_ = false;
            // An undo meant for the old game must not reach the new one.
            undoDue_.reset();
            // Released before the start, so that moves finishing during it can call Continue
            // again.
            continuing_ = false;
            window_.bttStartClick();
            return;
        }
        if (undoDue_) {
            const bool shift = *undoDue_;
            undoDue_.reset();
            Undo(shift);
            continue;
        }
        break;
    }
    continuing_ = false;
}

// Null without a game. During a move this is the board of the last stage drawn, not the game's
// own, which already holds the result.
const Board* GamePresenter::ShownBoard() const {
    if (session_ == nullptr || !session_->Play) {
        return nullptr;
    }
    const Board& final = session_->Play->GetBoard();
    return busy_ ? &shown_.BoardOf(stage_, final) : &final;
}

DrawFlags GamePresenter::ShownFlags() const {
    // The third flag is set only while a move is parked between two frames.
    return {false, false, busy_ && waiting_};
}

} // namespace tessalume

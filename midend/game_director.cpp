// SPDX-License-Identifier: GPL-3.0-or-later
#include "midend/game_director.h"

#include "core/sound_names.h"
#include "midend/game_view.h"
#include "midend/ticker.h"
#include "settings/text_ids.h"

#include <exception>

namespace tessalume {

namespace {

// Joins several lambdas into one visitor for std::visit. Execute has no catch-all among them, so a
// new kind of step does not compile until it gets a handler.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The ramp's failures are told in English whatever the language, and a new game follows.
constexpr std::string_view TimingError =
    "There was a timing error. Try to restart the game. If this happens again please stop "
    "background tasks or reboot your system in order to compact the memory.";
constexpr std::string_view DropError = "Ooops! There's a problem in dropping the stone.";

bool IsDrawing(const Step& s) {
    return std::holds_alternative<step::DrawCell>(s) || std::holds_alternative<step::DrawAll>(s) ||
           std::holds_alternative<step::CopyGround>(s) ||
           std::holds_alternative<step::DrawBreak>(s);
}

} // namespace

GameDirector::GameDirector(GameView& view, Ticker& animation, Ticker& seconds, Ticker& drops)
    : view_(view), ticker_(animation), seconds_(seconds), drops_(drops) {}

// The ticker is only referred to here and its callback holds this object, so it must be stopped
// before the object goes.
GameDirector::~GameDirector() {
    closing_ = true;
    ticker_.Stop();
}

// End comes first: it finishes a move of the old game that is still being shown and clears all
// that waited. The new clock is only made here; it starts with the first FieldPainted.
void GameDirector::Start(const GameSettings& settings, int columns, int rows,
                         std::unique_ptr<RandomSource> random) {
    End();
    random_ = std::move(random);
    game_ = std::make_unique<Game>(settings, columns, rows, *random_);
    start_ = game_->GetBoard();
    hintUsed_ = false;
    MakeClock(settings);
    view_.RefreshPreview();
    view_.GameProgressed();
}

void GameDirector::StartKept(ContinuedGame kept, std::unique_ptr<RandomSource> random) {
    End();
    random_ = std::move(random);
    game_ = std::move(kept.Play);
    start_ = std::move(kept.Start);
    hintUsed_ = kept.HintUsed;
    MakeClock(game_->Settings());
    // Set after End, which clears it. FieldPainted takes a value here as the sign to continue a
    // kept game instead of starting the full time.
    if (game_->Settings().AutoDrop) {
        keptSeconds_ = kept.SecondsLeft;
    }
    view_.SetUndoEnabled(game_->CanUndo());
    view_.RefreshPreview();
}

void GameDirector::MakeClock(const GameSettings& settings) {
    clock_ =
        std::make_unique<CountDown>(seconds_, drops_, settings.PlayTime, settings.DropInterval);
    clock_->OnSeconds = [this](std::int32_t seconds) { view_.ShowSeconds(seconds); };
    clock_->OnDrop = [this] { DropTick(); };
    clock_->OnTimeUp = [this] { TimeIsUp(); };
    clockPending_ = true;
}

// Gives nothing without a game or when KeepGame gives nothing. With a PlayTime of 300 and a game
// kept with 120 seconds left, a call before the first paint reports 120, not 300.
std::optional<KeptGame> GameDirector::Kept(std::string_view configKey) const {
    if (!game_) {
        return std::nullopt;
    }
    // Before its first paint a game's clock has not started: it has all its time, or what it
    // was kept with.
    const std::int32_t seconds =
        clockPending_ ? keptSeconds_.value_or(game_->Settings().PlayTime) : clock_->SecondsLeft();
    std::optional<KeptGame> kept = KeepGame(*game_, configKey, seconds);
    if (kept) {
        kept->HintUsed = hintUsed_;
    }
    return kept;
}

// The move is run out while its game still exists, because its steps read the game's board. The
// clock goes before the game, and its destructor stops both timers, so no drop tick can reach a
// game that is gone.
void GameDirector::End() {
    RunOut();
    ForgetWaiting();
    paused_ = false;
    clockPending_ = false;
    keptSeconds_.reset();
    clock_.reset();
    game_.reset();
    random_.reset();
    view_.RefreshPreview();
}

// Plays the rest of the move at once: with closing_ set, Run passes over each Tick and Continue
// starts nothing that waited. The old value is put back so that another game can follow.
void GameDirector::RunOut() {
    if (!busy_) {
        return;
    }
    // Only a closing window ends a game in the middle of a move.
    const bool closing = closing_;
    closing_ = true;
    ticker_.Stop();
    Run();
    closing_ = closing;
}

void GameDirector::ForgetWaiting() {
    queue_.clear();
    throwsWaiting_.clear();
    newGameDue_ = false;
    betweenMovesDue_ = nullptr;
    undoDue_.reset();
    redoDue_ = 0;
}

void GameDirector::FieldPainted() {
    if (!clockPending_ || !game_) {
        return;
    }
    clockPending_ = false;
    if (!game_->Settings().AutoDrop) {
        return;
    }
    view_.ShowCountDownWindow();
    if (!keptSeconds_) {
        clock_->Start();
        return;
    }
    // A game that was kept goes on only when the player says so.
    clock_->StartFrom(*keptSeconds_);
    keptSeconds_.reset();
    Suspend();
}

void GameDirector::FieldReleased(MouseButton button, std::optional<int> cell) {
    // The field is hidden while the game is paused.
    if (!game_ || closing_ || paused_) {
        return;
    }
    if (busy_) {
        // During the replay of the waiting clicks, further clicks are dropped.
        if (!replaying_) {
            queue_.push_back({button, cell});
        }
        return;
    }
    Click(button, cell);
}

// Called only when no move is being shown, straight from FieldReleased or from Continue for a
// click that waited. A click beside the field gets its message even after the game has ended.
void GameDirector::Click(MouseButton button, std::optional<int> cell) {
    Game& game = *game_;
    view_.SetFieldTooltips(false);
    if (!cell) {
        view_.SetMessage(TextId::ClickOnField);
        return;
    }
    if (!game.GameRunning()) {
        return;
    }
    view_.SetMessage(0);
    if (button == MouseButton::Right) {
        view_.ShowHints(*cell);
        return;
    }
    // The hints describe the stone as it is before the move.
    if (view_.HintsShown()) {
        view_.DescribeHint(*cell);
    }
    // The move is worked out in one call before control returns to the event loop, so the status
    // bar has to be repainted here for the message to be seen.
    view_.SetMessage(TextId::Thinking);
    view_.RepaintStatusNow();
    view_.SetBusyCursor(true);
    Move move = game.Click(*cell);
    view_.SetUndoEnabled(game.CanUndo());
    Show(std::move(move), Showing::Click);
}

void GameDirector::UndoPressed(bool shift) {
    // A paused game stays as it is until it goes on.
    if (!game_ || closing_ || paused_) {
        return;
    }
    if (busy_) {
        // Only one undo waits, and the last press decides about shift; waiting redo presses are
        // counted instead.
        undoDue_ = shift;
        return;
    }
    Undo(shift);
}

void GameDirector::Undo(bool shift) {
    Game& game = *game_;
    if (!game.CanUndo()) {
        view_.SetUndoEnabled(false);
        return;
    }
    if (!game.GameRunning()) {
        // The question may run the event loop. With busy_ set, clicks, throws and button presses
        // made meanwhile wait instead of starting a move underneath it.
        busy_ = true;
        const bool yes = view_.ConfirmUndoAfterEnd();
        busy_ = false;
        if (!yes) {
            // The game stays over: clicks made while the question was open are not played.
            queue_.clear();
            Continue();
            return;
        }
        game.Reopen();
        if (game.Settings().AutoDrop) {
            clock_->Resume();
        }
    }
    view_.SetBusyCursor(true);
    Move undo;
    undo.Steps = game.TakeBack(shift);
    view_.SetUndoEnabled(game.CanUndo());
    Show(std::move(undo), Showing::Undo);
}

void GameDirector::RedoPressed() {
    if (!game_ || closing_ || paused_) {
        return;
    }
    if (busy_) {
        ++redoDue_;
        return;
    }
    Redo();
}

void GameDirector::Redo() {
    Move move = game_->Redo();
    if (move.Changed()) {
        view_.SetBusyCursor(true);
    }
    view_.SetUndoEnabled(game_->CanUndo());
    Show(std::move(move), Showing::Click);
}

void GameDirector::NewGamePressed() {
    if (closing_) {
        return;
    }
    if (busy_) {
        newGameDue_ = true;
        return;
    }
    view_.SetUpNewGame();
}

void GameDirector::Saved(const GameSettings& saved) {
    if (!busy_) {
        PutInForce(saved);
        return;
    }
    // A later save replaces one that still waits, so only the last settings are put in force.
    betweenMovesDue_ = [this, saved] { PutInForce(saved); };
}

void GameDirector::PutInForce(const GameSettings& saved) {
    const GameSettings running = game_ ? game_->Settings() : GameSettings{};
    const SaveEffects effects = EffectsOfSave(running, saved);
    view_.FollowSavedConfiguration(saved, effects);
    if (effects.EndProgram) {
        view_.EndForRestart();
    }
    if (effects.NewGame) {
        NewGamePressed();
        return;
    }
    if (effects.LookChanged) {
        game_->TakeLook(WithLook(running, saved));
        if (effects.FieldLookChanged && !view_.ShowLook(running, game_->Settings())) {
            // The game's settings name the look its field still draws; the rest is taken.
            game_->TakeLook(WithFieldLook(game_->Settings(), running));
        }
    }
}

// A move that waits for its ticker is run to its end here, without pauses, so that its remaining
// steps, such as recording the result, still happen. If busy_ is set but waiting_ is not, the call
// came from inside a step or the undo question; that code is still active and goes on by itself
// when this returns.
void GameDirector::Closing() {
    closing_ = true;
    ticker_.Stop();
    if (busy_ && waiting_) {
        waiting_ = false;
        Run();
    }
    ForgetWaiting();
    if (clock_) {
        clock_->Stop();
    }
}

void GameDirector::DropTick() {
    if (!game_ || closing_ || paused_ || !game_->GameRunning()) {
        return;
    }
    std::vector<Move> thrown;
    try {
        // The throws come back already worked out and are then shown one after the other. If two
        // come and the first pauses at a Tick, the second waits in throwsWaiting_ until Continue
        // takes it.
        thrown = game_->DoDropStones(*random_, busy_);
    } catch (const std::exception&) {
        view_.Notify(TimingError);
        NewGamePressed();
        return;
    }
    view_.RefreshRamp();
    for (Move& move : thrown) {
        Throw(std::move(move));
    }
}

// Unlike a click on the field, a press on the ramp during a move is dropped, not kept for later.
void GameDirector::RampPressed(int x, bool inside) {
    if (!game_ || closing_ || busy_ || paused_ || !game_->GameRunning()) {
        return;
    }
    if (!inside) {
        view_.SetMessage(TextId::ClickOnField);
        return;
    }
    Move move;
    try {
        move = game_->DropTheStoneAt(x);
    } catch (const std::exception&) {
        view_.Notify(DropError);
        NewGamePressed();
        return;
    }
    if (move.Outcome == MoveOutcome::Dropped) {
        view_.RefreshRamp();
        Throw(std::move(move));
    }
}

void GameDirector::Throw(Move move) {
    if (busy_) {
        throwsWaiting_.push_back(std::move(move));
        return;
    }
    Show(std::move(move), Showing::Throw);
}

// This end does not come from a move, so the message, the sound and the result are handled here
// directly and not as steps. If EndByTime returns false, nothing happens.
void GameDirector::TimeIsUp() {
    if (!game_ || !game_->EndByTime()) {
        return;
    }
    clock_->Stop();
    view_.SetMessage(TextId::TimeIsUp);
    view_.SetUndoEnabled(game_->CanUndo());
    if (game_->Settings().Sounds) {
        view_.PlaySound(SoundName::End);
    }
    RecordResult();
    view_.RefreshPreview();
    view_.GameProgressed();
}

void GameDirector::RecordResult() {
    view_.RegisterGameResult(!hintUsed_);
    if (hintUsed_) {
        view_.SetMessage(TextId::HintNoBestList);
    }
}

void GameDirector::HintPressed() {
    if (!game_ || closing_ || paused_ || busy_ || !game_->GameRunning()) {
        return;
    }
    if (game_->Settings().AutoDrop) {
        view_.SetMessage(TextId::HintNotOffered);
        return;
    }
    hintUsed_ = true;
    // A game continued after a restart keeps it from the best list too.
    view_.GameProgressed();
    view_.FindHint(game_->GetBoard());
}

// Works as a toggle: the same call pauses the game and lets it go on. While paused_ is set,
// clicks, undo, redo, hints and drop ticks are turned away.
void GameDirector::Suspend() {
    if (!game_ || !game_->Settings().AutoDrop || !game_->GameRunning()) {
        return;
    }
    paused_ = !paused_;
    clock_->Pause(paused_);
    view_.ShowField(!paused_);
    view_.SetMessage(paused_ ? TextId::GameSuspended : 0);
    view_.RefreshPreview();
}

// The game itself has already made the move; the steps only show how it came about. Must not be
// called while busy_ is set, because Run reads shown_ and next_ across several ticks. An earlier
// progressed_ is kept until FinishShowing reports it.
void GameDirector::Show(Move move, Showing what) {
    shown_ = std::move(move);
    next_ = 0;
    showing_ = what;
    stage_ = Stage::Final;
    busy_ = true;
    progressed_ = progressed_ || what == Showing::Undo || shown_.Changed();
    // The outline waits for the end of the move.
    view_.RefreshPreview();
    Run();
}

// Shows steps up to the next Tick, then leaves and is called again by the ticker. Take the steps
// DrawCell, Tick, DrawCell, Counts: the first call draws, presents the frame and leaves with next_
// at 2; the second draws, presents before Counts, and finishes the move. next_ moves on before a
// step is executed, so the second call does not meet the same Tick again.
void GameDirector::Run() {
    waiting_ = false;
    try {
        while (next_ < shown_.Steps.size()) {
            const Step& s = shown_.Steps[next_++];
            if (const auto* tick = std::get_if<step::Tick>(&s)) {
                if (closing_) {
                    continue;
                }
                view_.PresentFrame();
                waiting_ = true;
                ticker_.Start(tick->IntervalMs, [this] { Run(); });
                return;
            }
            // Whatever comes after a frame's drawing may run the event loop (a question, the
            // statistics' prompt): the field shows the frame first.
            if (!IsDrawing(s)) {
                view_.PresentFrame();
            }
            Execute(s);
        }
        view_.PresentFrame();
    } catch (const std::exception&) {
        view_.PresentFrame();
        // A failed undo is abandoned and ends in FailAndQuit; FinishShowing is skipped, so the
        // cursor and busy_ are reset here. Failures of other moves go on to the caller.
        if (showing_ != Showing::Undo) {
            throw;
        }
        next_ = shown_.Steps.size();
        view_.SetBusyCursor(false);
        busy_ = false;
        view_.FailAndQuit(TextId::UndoFailed);
        return;
    }
    FinishShowing();
}

// stage_ remembers which board of the move was drawn last, so that a repaint in the middle of the
// move gets the same one through ShownBoard.
void GameDirector::Execute(const Step& s) {
    const Board& final = game_->GetBoard();
    std::visit(Overloaded{
                   [&](const step::DrawCell& d) {
                       stage_ = d.Board;
                       view_.Draw(s, shown_.BoardOf(d.Board, final));
                   },
                   [&](const step::DrawAll& d) {
                       stage_ = d.Board;
                       view_.Draw(s, shown_.BoardOf(d.Board, final));
                   },
                   [&](const step::CopyGround&) { view_.Draw(s, final); },
                   [&](const step::DrawBreak&) { view_.Draw(s, final); },
                   [&](const step::Tick&) {},
                   [&](const step::Message& m) {
                       view_.SetMessage(m.TextId);
                       if (showing_ == Showing::Throw && m.TextId != 0) {
                           view_.RepaintStatusNow();
                       }
                   },
                   [&](const step::Sound& m) { view_.PlaySound(m.Name); },
                   [&](const step::Beep&) { view_.Beep(); },
                   [&](const step::Counts&) { view_.ShowCounts(); },
                   [&](const step::Points& p) { view_.ReportMovePoints(p.Value); },
                   [&](const step::StopCountDown&) { clock_->Stop(); },
                   [&](const step::RecordResult&) { RecordResult(); },
                   [&](const step::ClearRamp&) { view_.RefreshRamp(); },
               },
               s);
}

// busy_ is cleared before the view is told, so that whatever it asks for finds the move over.
// Continue comes last because it may show the next move.
void GameDirector::FinishShowing() {
    // A message written meanwhile (the count-down's, say) stays; only the move's own goes.
    if (showing_ == Showing::Click && view_.MessageShows(TextId::Thinking)) {
        view_.SetMessage(0);
    }
    view_.SetBusyCursor(false);
    shown_ = Move{};
    next_ = 0;
    stage_ = Stage::Final;
    busy_ = false;
    view_.RefreshPreview();
    if (progressed_) {
        progressed_ = false;
        view_.GameProgressed();
    }
    Continue();
}

// Works off what waited, in this order: throws, clicks, saved settings, new game, undo, redo. A
// move without a Tick ends inside Show, and the nested Continue returns at once through
// continuing_, so three such moves take three rounds and not three nested calls. A move with a
// Tick leaves busy_ set and ends the loop; its last Run calls Continue again.
void GameDirector::Continue() {
    if (continuing_) {
        return;
    }
    continuing_ = true;
    while (!busy_ && game_ && !closing_) {
        if (!throwsWaiting_.empty()) {
            Move move = std::move(throwsWaiting_.front());
            throwsWaiting_.pop_front();
            Show(std::move(move), Showing::Throw);
            continue;
        }
        if (!queue_.empty()) {
            // Stays set while the move of a replayed click is animated, so new clicks are dropped
            // until the queue has been emptied.
            replaying_ = true;
            const WaitingClick click = queue_.front();
            queue_.pop_front();
            // A click that waited takes stones as a left click would, whatever button made it;
            // only the right button keeps its meaning and asks for the hints of its cell.
            Click(click.Button == MouseButton::Right ? MouseButton::Right : MouseButton::Left,
                  click.Cell);
            continue;
        }
        replaying_ = false;
        if (betweenMovesDue_) {
            const std::function<void()> task = std::move(betweenMovesDue_);
            betweenMovesDue_ = nullptr;
            task();
            continue;
        }
        if (newGameDue_) {
            newGameDue_ = false;
            undoDue_.reset();
            // Cleared before the call, so that a game set up inside it finds Continue working
            // again.
            continuing_ = false;
            view_.SetUpNewGame();
            return;
        }
        if (undoDue_) {
            const bool shift = *undoDue_;
            undoDue_.reset();
            Undo(shift);
            continue;
        }
        if (redoDue_ > 0) {
            --redoDue_;
            Redo();
            continue;
        }
        break;
    }
    continuing_ = false;
}

// During a move this is the board of the stage drawn last, since the game's own is already ahead;
// without a game it is null. The pointer must not be kept beyond the move or the game.
const Board* GameDirector::ShownBoard() const {
    if (!game_) {
        return nullptr;
    }
    const Board& final = game_->GetBoard();
    return busy_ ? &shown_.BoardOf(stage_, final) : &final;
}

// waiting_ is set only between a Tick and the Run that follows it, so the third flag is on between
// frames and off while Run executes steps.
DrawFlags GameDirector::ShownFlags() const {
    return {false, false, busy_ && waiting_};
}

} // namespace tessalume

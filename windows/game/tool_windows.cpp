// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/tool_windows.h"

#include "midend/game_director.h"
#include "windows/count_down/frm_count_down.h"
#include "windows/hints/frm_hints.h"

#include <QWidget>

namespace tessalume {

// Makes the count-down, hints and analysis windows on demand and feeds them from the director's
// current game. Each show call creates its window if there is none, and after bringing it up hands
// the keyboard back through KeepKeysWithGame. Calls that merely update, such as ShowSeconds,
// DescribeHint and FollowEndedGame, do nothing when their window is missing, and the last two also
// when it is hidden.
ToolWindows::ToolWindows(TSysComp& store, QWidget& gameWindow, const GameDirector& director,
                         AnalysisBudget budget)
    : store_(store), gameWindow_(gameWindow), director_(director), budget_(budget) {}

ToolWindows::~ToolWindows() = default;

void ToolWindows::KeepKeysWithGame() {
    gameWindow_.activateWindow();
    gameWindow_.raise();
}

void ToolWindows::ShowCountDown(std::function<void()> suspend) {
    if (!countDown_) {
        countDown_ = std::make_unique<TfrmCountDown>(store_, gameWindow_, &gameWindow_);
        // The callback is taken only when the window is made; one passed while the window exists
        // is dropped, until ReleaseCountDown clears the way for a new window.
        countDown_->OnSuspend(std::move(suspend));
    }
    countDown_->show();
    KeepKeysWithGame();
}

void ToolWindows::ShowSeconds(int seconds) {
    if (countDown_) {
        countDown_->ShowSeconds(seconds);
    }
}

void ToolWindows::ReleaseCountDown() {
    countDown_.reset();
}

TfrmHints& ToolWindows::Hints() {
    if (!hints_) {
        hints_ = std::make_unique<TfrmHints>(store_, gameWindow_, &gameWindow_);
        // The window asks the director each time instead of keeping a pointer, which would go
        // stale when a new game replaces the old one.
        hints_->FollowGame([this] { return director_.CurrentGame(); });
    }
    return *hints_;
}

bool ToolWindows::HintsShown() const {
    return hints_ && hints_->isVisible();
}

void ToolWindows::ShowHints(int cell) {
    TfrmHints& hints = Hints();
    if (!hints.isVisible()) {
        hints.show();
        KeepKeysWithGame();
    }
    // A current game is required here and in DescribeHint; ShowAnalysis is the one that accepts
    // none.
    hints.ShowStoneInfo(*director_.CurrentGame(), cell);
}

void ToolWindows::DescribeHint(int cell) {
    if (HintsShown()) {
        hints_->ShowStoneInfo(*director_.CurrentGame(), cell);
    }
}

void ToolWindows::ShowAnalysis() {
    const Game* game = director_.CurrentGame();
    if (game == nullptr) {
        return;
    }
    if (!analysis_) {
        analysis_ = std::make_unique<TfrmAnalysis>(store_, gameWindow_, budget_, &gameWindow_);
    }
    if (game->Settings().AutoDrop) {
        analysis_->ShowNotOffered();
    } else {
        // The last argument is true once the game is over, which is why FollowEndedGame runs the
        // analysis again.
        analysis_->Analyse(game->Settings(), *director_.StartingBoard(), game->GetBoard(),
                           !game->GameRunning());
    }
    // A window already on screen gets new contents without any change of focus.
    if (!analysis_->isVisible()) {
        analysis_->show();
        KeepKeysWithGame();
    }
}

void ToolWindows::FollowEndedGame() {
    if (analysis_ && analysis_->isVisible()) {
        ShowAnalysis();
    }
}

void ToolWindows::CloseAll() {
    countDown_.reset();
    hints_.reset();
    analysis_.reset();
}

} // namespace tessalume

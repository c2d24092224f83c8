// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/run_statistics.h"

#include "core/game.h"
#include "settings/settings_table.h"
#include "windows/stats/frm_stats.h"

namespace tessalume {

RunStatistics::RunStatistics(TSysComp& store) : state_(store) {}

// Destroying window_ needs the complete TfrmStats, which is included here.
RunStatistics::~RunStatistics() = default;

// The arguments count only when the window is made; later calls return the same window until
// CloseWindow, which leaves state_ and its figures in place.
TfrmStats& RunStatistics::MakeWindow(const GameSettings& settings, bool versionChanged) {
    if (!window_) {
        window_ = std::make_unique<TfrmStats>(state_, settings, versionChanged);
    }
    return *window_;
}

void RunStatistics::CloseWindow() {
    window_.reset();
}

void RunStatistics::FollowGame(const GameSettings& settings, bool versionChanged) {
    // Loaded before the window is touched, because the window works on this same state_.
    state_.LoadStatistics(settings, versionChanged);
    if (window_) {
        // The window may still show the defaults of a start that failed.
        window_->ApplyCountMode(settings, versionChanged);
    }
}

void RunStatistics::FollowSave(const GameSettings& saved, const SaveEffects& effects,
                               bool versionChanged) {
    // Independent of the key below: a save that changes both runs both blocks.
    if (effects.CountModeChanged && window_) {
        window_->ApplyCountMode(saved, versionChanged);
    }
    if (effects.ConfigKeyChanged) {
        // The key has to be rebuilt before the window loads its best list and figures again.
        // Without a window the new key alone is enough.
        state_.BuildConfigKey(saved);
        if (window_) {
            window_->ApplyCountMode();
            window_->LoadBestList(versionChanged);
            window_->ShowCurrentStats();
        }
    }
}

// The points go one way or the other, through the open window or straight into the state.
void RunStatistics::ReportMovePoints(int points) {
    if (window_) {
        window_->ReportMovePoints(points);
    } else {
        state_.RaiseMaxPoints(points);
    }
}

void RunStatistics::Register(const Game& game, bool versionChanged, bool bestListPlace) {
    const Board& board = game.GetBoard();
    // A game without a number is registered with 0.
    const GameResult result{board.StonesLeft, board.Score, board.TotalStones,
                            game.Number().value_or(0)};
    if (window_) {
        // The window gets the same result and flags but no callback, which only the windowless
        // call has to supply; there it answers with no name.
        window_->RegisterGameResult(game.Settings(), versionChanged, result, bestListPlace);
    } else {
        // Only pieces of the game run without the statistics window; nobody is there to ask.
        state_.RegisterGameResult(
            game.Settings(), versionChanged, result,
            [](const std::string&) { return std::nullopt; }, bestListPlace);
    }
}

void RunStatistics::ShowCurrent() {
    if (window_) {
        window_->ShowCurrentStats();
    }
}

void RunStatistics::ShowBoardNumber(const QString& text) {
    if (window_) {
        window_->ShowBoardNumber(text);
    }
}

} // namespace tessalume

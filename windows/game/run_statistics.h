// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "stats/stats_state.h"

#include <QString>
#include <memory>

namespace tessalume {

class Game;
class TfrmStats;
class TSysComp;
struct SaveEffects;

// The statistics of the run: the counters, best list and ranking of the configuration in play,
// and the statistics window that shows them, made once after the game window and kept (hidden
// until the info button). Pieces of the game that run without the window count all the same.
class RunStatistics {
public:
    // The store must outlive it.
    explicit RunStatistics(TSysComp& store);
    ~RunStatistics();
    RunStatistics(const RunStatistics&) = delete;
    RunStatistics& operator=(const RunStatistics&) = delete;

    StatsState& State() { return state_; }
    const StatsState& State() const { return state_; }
    TfrmStats* Window() const { return window_.get(); }
    // Makes the window for the game of these settings, once.
    TfrmStats& MakeWindow(const GameSettings& settings, bool versionChanged);
    // The window goes before the game window's parts do.
    void CloseWindow();

    // A new game of these settings is being set up.
    void FollowGame(const GameSettings& settings, bool versionChanged);
    // A saved configuration: another configuration key, or the other count mode.
    void FollowSave(const GameSettings& saved, const SaveEffects& effects, bool versionChanged);
    void ReportMovePoints(int points);
    // The game has just ended.
    void Register(const Game& game, bool versionChanged, bool bestListPlace);
    void ShowCurrent();
    void ShowBoardNumber(const QString& text);

private:
    StatsState state_;
    std::unique_ptr<TfrmStats> window_;
};

} // namespace tessalume

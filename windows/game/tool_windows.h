// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/analysis/frm_analysis.h"

#include <functional>
#include <memory>

class QWidget;

namespace tessalume {

class GameDirector;
class TfrmCountDown;
class TfrmHints;
class TSysComp;

// The small windows beside the game window: the count-down of an auto-drop game, the hints and
// the analysis of the director's game. Each is made at its first need and kept; closing one only
// hides it. One that comes up leaves the keys with the game window.
class ToolWindows {
public:
    // All must outlive it; the windows are the game window's children.
    ToolWindows(TSysComp& store, QWidget& gameWindow, const GameDirector& director,
                AnalysisBudget budget);
    ~ToolWindows();
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    TfrmCountDown* CountDown() const { return countDown_.get(); }
    // Made with suspend as the answer to its click.
    void ShowCountDown(std::function<void()> suspend);
    void ShowSeconds(int seconds);
    // A game without auto-drop has no count-down window; the next auto-drop game makes one.
    void ReleaseCountDown();

    TfrmHints& Hints();
    TfrmHints* ExistingHints() const { return hints_.get(); }
    bool HintsShown() const;
    // The hints of the cell, in the window brought up if it was not on screen; Describe only
    // when it is.
    void ShowHints(int cell);
    void DescribeHint(int cell);

    // The analysis of the game of the moment; nothing without one.
    void ShowAnalysis();
    TfrmAnalysis* ExistingAnalysis() const { return analysis_.get(); }
    // An open analysis goes on with the game just ended.
    void FollowEndedGame();

    // The windows go before the game window's parts do.
    void CloseAll();

private:
    void KeepKeysWithGame();

    TSysComp& store_;
    QWidget& gameWindow_;
    const GameDirector& director_;
    AnalysisBudget budget_;
    std::unique_ptr<TfrmCountDown> countDown_;
    std::unique_ptr<TfrmHints> hints_;
    std::unique_ptr<TfrmAnalysis> analysis_;
};

} // namespace tessalume

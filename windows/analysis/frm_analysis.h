// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/game_settings.h"
#include "search/search_result.h"
#include "settings/language_switch.h"
#include "windows/analysis/search_runner.h"

#include <QWidget>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace tessalume {

class AnalysisField;
class TSysComp;

// How long the analysis searches, and on how many threads (0: every core).
struct AnalysisBudget {
    double Seconds = 5.0;
    int Threads = 0;
};

// The analysis of a game: the player's result against the best line the search finds from the
// game's starting board, whether that line is proven best, and the line itself to step through on
// a copy of the field, each move outlined with its stones and points. The search runs on a thread
// of its own while the game window stays playable; the bar shows its progress and Cancel stops it
// with the best line found so far.
class TfrmAnalysis : public QWidget {
    Q_OBJECT
public:
    // Placed where it was last closed, else right of the game window. The store must outlive it.
    TfrmAnalysis(TSysComp& store, const QWidget& gameWindow, AnalysisBudget budget,
                 QWidget* parent = nullptr);
    ~TfrmAnalysis() override;

    // Searches from start, the board the game began with; now is the board the player has
    // reached, finished whether the game is over.
    void Analyse(const GameSettings& settings, const Board& start, const Board& now, bool finished);
    // The game has auto-drop: the window says the analysis is not offered.
    void ShowNotOffered();

    // The board after this many moves of the line, the next one outlined.
    void ShowStep(int moves);
    int ShownStep() const { return step_; }
    const SearchResult& BestLine() const { return best_; }
    bool Searching() const { return runner_.Running(); }
    void RefreshTexts();

    // First, previous, next, last.
    std::array<QToolButton*, 4> stepButtons{};

protected:
    // Remembers the position and stops the search; the window is only hidden.
    void closeEvent(QCloseEvent* event) override;

private:
    // The parts, named as the window's own; tests find them by these object names.
    QLabel* lblGame = nullptr;
    QLabel* lblPlayer = nullptr;
    QLabel* lblBest = nullptr;
    QLabel* lblProven = nullptr;
    AnalysisField* field = nullptr;
    QLabel* lblMove = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* bttCancel = nullptr;

    void Improved(const SearchResult& result);
    void Finished(const SearchResult& result);
    void ShowResults();
    void EnableSteps();

    TSysComp& store_;
    AnalysisBudget budget_;
    SearchRunner runner_;
    GameSettings settings_;
    Board start_;
    Board now_;
    bool offered_ = false;
    bool finished_ = false;
    bool done_ = false;
    SearchResult best_;
    int step_ = 0;
    TextRefresh textRefresh_{TextRefreshOrder::AnalysisWindow, [this] { RefreshTexts(); }};
};

} // namespace tessalume

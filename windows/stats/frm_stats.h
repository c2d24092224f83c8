// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/language_switch.h"
#include "stats/stats_state.h"

#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace tessalume {

class TSpeedButton;
class TTextColumn;

// Client size at design size, and the rows from top to bottom.
namespace StatsLayout {
inline constexpr int ClientWidth = 214;
inline constexpr int ClientHeight = 289;
inline constexpr int Border = 2;
inline constexpr int HeaderHeight = 17;
inline constexpr int ScoreHeight = 70;
inline constexpr int MiddleHeight = 17;
inline constexpr int NamesHeight = 151;
inline constexpr int BottomHeight = 41;
// What hiding the best list takes off the window.
inline constexpr int ListRowsHeight = MiddleHeight + NamesHeight;
} // namespace StatsLayout

// The statistics window: the counters of the configuration in use and its best list. It shows what
// a StatsState holds and lets the player clear it; the game records results through it.
class TfrmStats : public QWidget {
    Q_OBJECT
public:
    // The state must outlive the window. The settings and versionChanged are those of the game that
    // is set up now; the best list of its configuration is read at once.
    TfrmStats(StatsState& state, const GameSettings& settings, bool versionChanged,
              QWidget* parent = nullptr);

    // Puts the counters into the value labels.
    void ShowCurrentStats();
    // Shows the count-mode arrow of the key as last built.
    void ApplyCountMode();
    // After a change of the count mode: also rebuilds the key, the texts and the best list.
    void ApplyCountMode(const GameSettings& settings, bool versionChanged);
    // Reads the best list of the key as last built and shows it.
    void LoadBestList(bool versionChanged);
    void ProcStrings();

    // Records a game that has just ended, asking for a name when it earns a place; without
    // bestListPlace it is only counted.
    void RegisterGameResult(const GameSettings& settings, bool versionChanged,
                            const GameResult& result, bool bestListPlace = true);
    // The points of one move; the shown best move follows a new maximum.
    void ReportMovePoints(int points);
    // "Brett Nr. N" of the game being played, in the tooltip of the header and the results (the
    // window's rows leave no line free); empty for none.
    void ShowBoardNumber(const QString& text);
    // A double click on a best-list entry that knows its board asks to play that board again.
    void OnPlayBoard(std::function<void(BoardNumber)> play) { playBoard_ = std::move(play); }

    // The record prompt and the question before clearing; by default a modal input box and a
    // warning box. Tests answer them.
    void SetNamePrompt(NamePrompt prompt) { namePrompt_ = std::move(prompt); }
    void SetClearConfirm(ClearConfirm confirm) { clearConfirm_ = std::move(confirm); }

    void bttCloseClick();
    void bttAboutClick();
    void bttClearClick();
    // fromButton: the switch itself was clicked, so the choice flips and is stored.
    void bttHideScoreClick(bool fromButton);
    void imgCountModeClick();

signals:
    // The About button, and the count-mode arrow: the configuration dialog at its count-mode page.
    void AboutWanted(QWidget* from);
    void CountModeWanted(QWidget* from);

public:
    bool ShowPlayers() const { return showPlayers_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(BoardNumber)> playBoard_;
    // The parts, named as the window's own; tests find them by these object names.
    QFrame* panelHeader = nullptr;
    QFrame* panelScore = nullptr;
    QFrame* panelMiddle = nullptr;
    QFrame* panelNames = nullptr;
    QFrame* panelBottom = nullptr;
    QLabel* imgCountMode = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTitle2 = nullptr;
    TSpeedButton* bttHideScore = nullptr;
    QLabel* lblInfo1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl3 = nullptr;
    QLabel* lbl4 = nullptr;
    QLabel* lbl5 = nullptr;
    QLabel* lbl6 = nullptr;
    TTextColumn* listNms = nullptr;
    TTextColumn* listNames = nullptr;
    TTextColumn* listPts = nullptr;
    TSpeedButton* bttAbout = nullptr;
    QPushButton* bttClear = nullptr;
    TSpeedButton* bttClose = nullptr;

    void BuildParts();
    void LayOutRows();
    void ShowBestList();
    // The best-list entry under a point of one of its columns, when it knows its board.
    std::optional<BoardNumber> BoardAt(QObject* column, int y) const;
    // Tooltips and double clicks of the list's columns; true when the event was taken.
    bool BestListEvent(QObject* watched, QEvent* event);
    // The configuration dialog at its count-mode page.
    void OpenConfigAtCountModePage();

    StatsState& state_;
    bool showPlayers_ = true;
    NamePrompt namePrompt_;
    ClearConfirm clearConfirm_;
    // Last, so that it leaves the language refresh before the parts go.
    TextRefresh textRefresh_{TextRefreshOrder::StatsWindow, [this] { ProcStrings(); }};
};

} // namespace tessalume

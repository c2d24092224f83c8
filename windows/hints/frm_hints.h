// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/language_switch.h"

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;

namespace tessalume {

class Game;
class TSysComp;

// The small window beside the board that tells what lies at a cell: the stone's number and
// kind, how many stones a click there would take and how many points that would bring. It shows
// either its instruction or the rows of the stone shown last.
class TfrmHints : public QWidget {
    Q_OBJECT
public:
    // Placed where it was last closed, else right of the game window. The store must outlive it.
    TfrmHints(TSysComp& store, const QWidget& gameWindow, QWidget* parent = nullptr);

    // The instruction instead of the rows, and the window shown.
    void ShowHintsWindow();
    // The rows for the cell of the game's board.
    void ShowStoneInfo(const Game& game, int index);
    void RefreshTexts();
    // Texts of the new language; the rows are filled again for the stone shown last while it is a
    // cell of the game (null: no game).
    void LanguageChanged(const Game* game);

    // The board index of the stone shown last.
    std::int32_t ShownStone() const { return shownStone_; }
    // The game whose stone a change of language describes again; null between games.
    void FollowGame(std::function<const Game*()> game) { gameShown_ = std::move(game); }

protected:
    // Remembers the position; the window is only hidden.
    void closeEvent(QCloseEvent* event) override;

private:
    // The parts, named as the window's own; tests find them by these object names.
    QLabel* lblInfo = nullptr;
    QLabel* lblTit1 = nullptr;
    QLabel* lblArt = nullptr;
    QLabel* lblTit2 = nullptr;
    QLabel* lblSize = nullptr;
    QLabel* lblTit3 = nullptr;
    QLabel* lblPoints = nullptr;

    void ClearRows();
    // The window's tooltip, the instruction, shows only while the rows are shown.
    void SetHintDisplay(bool on);

    TSysComp& store_;
    bool hintDisplay_ = false;
    std::int32_t shownStone_ = 0;
    std::function<const Game*()> gameShown_;
    TextRefresh textRefresh_{TextRefreshOrder::HintsWindow,
                             [this] { LanguageChanged(gameShown_ ? gameShown_() : nullptr); }};
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/density_picture.h"

#include <QString>

class QPainter;
class QRect;

namespace tessalume {

class Game;
class TStatusBar;

// The status bar's panels, left to right.
enum StatusPanel {
    PanelTotal = 0,
    PanelLeft = 1,
    PanelGroupsOrScore = 2,
    PanelMessage = 3,
    PanelArrow = 4,
};

// What the game window's status bar says: the counters of the game, the message line (a message
// of the game, else the words of the group preview; the bar's tooltip shows it whole) and the
// arrow of the count mode.
class StatusLine {
public:
    // Lays out the panels of bar, which must outlive it.
    explicit StatusLine(TStatusBar& bar);

    // The message line: the text of textId in the current language; 0 clears it.
    void SetMessage(int textId);
    // Message textId in words that carry its figures.
    void SetMessage(int textId, const QString& words);
    // By its number: a message shown before a change of language keeps its old wording.
    bool MessageShows(int textId) const { return messageId_ == textId; }
    // The words of the group preview; the line shows them while it has no message.
    void SetPreviewText(const QString& text);

    // The stones of the field, those left, and the stones in groups (Low-Score) or the points.
    void ShowCounts(const Game& game);
    // The panels' widths and tooltips for the count mode, in the current language.
    void FollowCountMode(bool lowScore);
    // The pointer over the bar: its tooltip is the message line.
    void ShowWholeMessage();
    // The arrows of the count mode (up: High-Score, down: Low-Score); throws
    // std::runtime_error when one is missing.
    void LoadArrows();
    // The arrow of the count mode inside the rect of its panel.
    void PaintArrow(QPainter& painter, const QRect& rect, bool lowScore) const;

private:
    void ShowMessageLine();

    TStatusBar& bar_;
    // The number of the message the line shows; 0 when it has none.
    int messageId_ = 0;
    // The message's words when they carry figures; empty: the text of messageId_.
    QString messageText_;
    QString previewText_;
    DensityPicture arrowUp_;
    DensityPicture arrowDown_;
};

} // namespace tessalume

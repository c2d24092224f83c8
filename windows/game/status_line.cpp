// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/status_line.h"

#include "core/game.h"
#include "pictures/colour_key.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "windows/game/status_bar.h"

#include <QPainter>

namespace tessalume {

namespace {

// Turns the state of the game into the texts, widths, tooltips and arrow of the status bar's
// panels. The message and the preview are stored apart and meet in ShowMessageLine, which picks
// the one to show, so they may change in any order. The constructor gives widths to all panels but
// the message's; that one gets its width in FollowCountMode, which has to run again when the bar's
// width, the count mode or the language changes. PaintArrow draws the pictures that LoadArrows has
// stored.
constexpr int CountPanelWidth = 27;
constexpr int ScorePanelWidth = 33;
constexpr int ArrowPanelWidth = 15;
// The arrow sits at the panel's left edge, one pixel below its top.
constexpr int ArrowDrop = 1;

} // namespace

StatusLine::StatusLine(TStatusBar& bar) : bar_(bar) {
    bar_.SetOwnerDrawn(PanelArrow, true);
    bar_.SetPanelWidth(PanelTotal, CountPanelWidth);
    bar_.SetPanelWidth(PanelLeft, CountPanelWidth);
    bar_.SetPanelWidth(PanelGroupsOrScore, CountPanelWidth);
    bar_.SetPanelWidth(PanelArrow, ArrowPanelWidth);
}

void StatusLine::SetMessage(int textId) {
    messageId_ = textId;
    // Words left from an earlier message would win over the text of the new number.
    messageText_.clear();
    ShowMessageLine();
}

void StatusLine::SetMessage(int textId, const QString& words) {
    messageId_ = textId;
    messageText_ = words;
    ShowMessageLine();
}

void StatusLine::SetPreviewText(const QString& text) {
    if (text == previewText_) {
        return;
    }
    previewText_ = text;
    // While a message shows, the preview is only kept; it appears when the message is set to 0.
    if (messageId_ == 0) {
        ShowMessageLine();
    }
}

void StatusLine::ShowMessageLine() {
    // Any message of the game wins over the preview.
    bar_.SetPanelText(PanelMessage, messageId_ == 0          ? previewText_
                                    : messageText_.isEmpty() ? Text(messageId_)
                                                             : messageText_);
}

void StatusLine::ShowCounts(const Game& game) {
    const Board& board = game.GetBoard();
    bar_.SetPanelText(PanelTotal, QString::number(board.TotalStones));
    bar_.SetPanelText(PanelLeft, QString::number(board.StonesLeft));
    bar_.SetPanelText(PanelGroupsOrScore,
                      QString::number(game.Settings().LowScore ? board.GroupStones : board.Score));
}

void StatusLine::FollowCountMode(bool lowScore) {
    bar_.SetPanelWidth(PanelGroupsOrScore, lowScore ? CountPanelWidth : ScorePanelWidth);
    bar_.SetPanelToolTip(PanelTotal, Text(TextId::StatusTotalHint));
    bar_.SetPanelToolTip(PanelLeft, Text(TextId::StatusLeftHint));
    bar_.SetPanelToolTip(PanelGroupsOrScore,
                         Text(lowScore ? TextId::StatusGroupsHint : TextId::StatusPointsHint));
    // The message takes what the others leave, which puts the arrow at the right end. In a bar of
    // 300 pixels that is 300 - 96 = 204 with Low-Score and 300 - 102 = 198 with the wider score
    // panel. The score panel's width must therefore be set before this sum.
    int fixed = 0;
    for (int panel : {PanelTotal, PanelLeft, PanelGroupsOrScore, PanelArrow}) {
        fixed += bar_.PanelWidth(panel);
    }
    bar_.SetPanelWidth(PanelMessage, bar_.width() - fixed);
}

void StatusLine::ShowWholeMessage() {
    // PanelText is the uncut text, unlike ShownText.
    bar_.setToolTip(bar_.PanelText(PanelMessage));
}

void StatusLine::LoadArrows() {
    for (auto [arrow, name] : {std::pair{&arrowUp_, PictureName::ArrowUp},
                               std::pair{&arrowDown_, PictureName::ArrowDown}}) {
        *arrow = DensityPicture(TransparentByBottomLeft(RequiredImage(QString::fromLatin1(name))),
                                TransparentByBottomLeft(DoubleSizeImage(name)));
    }
}

void StatusLine::PaintArrow(QPainter& painter, const QRect& rect, bool lowScore) const {
    const DensityPicture& arrow = lowScore ? arrowDown_ : arrowUp_;
    // The target takes its size from Size() and not from the pixmap, so whichever pixmap is chosen
    // for the screen's pixel ratio fills the same place.
    painter.drawPixmap(QRect(QPoint(rect.left(), rect.top() + ArrowDrop), arrow.Size()),
                       arrow.For(painter.device()->devicePixelRatioF()));
}

} // namespace tessalume

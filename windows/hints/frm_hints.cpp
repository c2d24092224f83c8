// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/hints/frm_hints.h"

#include "core/game.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/title_bar.h"
#include "ui/window_pos.h"

#include <QCloseEvent>
#include <QLabel>
#include <algorithm>

namespace tessalume {

namespace {

// The inside of a tool window 137 x 87 pixels outside, with its small caption.
constexpr QSize ClientSize(131, 65);
// Where the window first appears: this far right of the game window, this far from the top.
constexpr int GapToGameWindow = 10;
constexpr int DefaultTop = 150;
constexpr int WindowFontPixels = 11;
constexpr int InfoFontPixels = 9;
// The kind of the stone shown, right of its caption.
constexpr QRect KindPlace(68, 4, 60, 13);

// The vertical centring is added here, so callers pass only the horizontal alignment. The parent
// owns the label and deletes it.
QLabel* MakeLabel(QWidget* parent, const QRect& place, Qt::Alignment alignment, bool bold) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Gives the text id of the word for a kind. The three rocket directions share one word; 0 means
// that no case matched, and ShowStoneInfo then leaves the kind blank instead of looking up a text.
int KindText(StoneKind kind) {
    switch (kind) {
    case StoneKind::Normal:
        return TextId::InfoNormal;
    case StoneKind::Bomb:
        return TextId::InfoBomb;
    case StoneKind::RocketRight:
    case StoneKind::RocketDown:
    case StoneKind::RocketLeft:
        return TextId::InfoRocket;
    case StoneKind::Rock:
        return TextId::InfoRock;
    }
    return 0;
}

} // namespace

TfrmHints::TfrmHints(TSysComp& store, const QWidget& gameWindow, QWidget* parent)
    : QWidget(parent, ToolWindowFlags), store_(store) {
    setObjectName(QStringLiteral("frmHints"));
    // The window font is set before any label is made, because the labels start from it: the row
    // labels keep its 11 pixels, and only lblInfo is reduced below.
    QFont windowFont = font();
    windowFont.setPixelSize(WindowFontPixels);
    setFont(windowFont);

    lblInfo = new QLabel(this);

    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(4, 0, 125, 61);
    lblInfo->setAlignment(Qt::AlignCenter);
    lblInfo->setWordWrap(true);
    QFont small = lblInfo->font();
    small.setPixelSize(InfoFontPixels);
    lblInfo->setFont(small);

    lblTit1 = MakeLabel(this, QRect(4, 4, 60, 13), Qt::AlignRight, false);

    lblTit1->setObjectName(QStringLiteral("lblTit1"));
    lblArt = MakeLabel(this, KindPlace, Qt::AlignLeft, true);
    lblArt->setObjectName(QStringLiteral("lblArt"));
    lblTit2 = MakeLabel(this, QRect(4, 24, 60, 13), Qt::AlignRight, false);
    lblTit2->setObjectName(QStringLiteral("lblTit2"));
    lblSize = MakeLabel(this, QRect(68, 24, 60, 13), Qt::AlignLeft, true);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    lblTit3 = MakeLabel(this, QRect(4, 44, 60, 13), Qt::AlignRight, false);
    lblTit3->setObjectName(QStringLiteral("lblTit3"));
    lblPoints = MakeLabel(this, QRect(68, 44, 60, 13), Qt::AlignLeft, true);
    lblPoints->setObjectName(QStringLiteral("lblPoints"));
    // Hidden explicitly before RefreshTexts, whose isVisibleTo test would otherwise count the
    // label as shown and fill in the instruction.
    lblInfo->hide();

    RefreshTexts();
    const QRect game = gameWindow.frameGeometry();
    setWindowPos(store_, *this,
                 QRect(game.x() + game.width() + GapToGameWindow, DefaultTop, ClientSize.width(),
                       ClientSize.height()));
    // Whatever size was stored, the window keeps its own.
    setFixedSize(ClientSize);
}

void TfrmHints::ShowHintsWindow() {
    ClearRows();
    SetHintDisplay(false);
    lblInfo->setText(Text(TextId::HintsInfo));
    lblInfo->show();
    // lblInfo was created before the row labels and so lies beneath them; raising it puts the
    // instruction on top of the area they share.
    lblInfo->raise();
    show();
}

// Fills the rows but does not show the window itself. An index outside the board changes nothing,
// so the previous stone and its rows stay.
void TfrmHints::ShowStoneInfo(const Game& game, int index) {
    const Board& board = game.GetBoard();
    if (!board.Contains(index)) {
        return;
    }
    shownStone_ = index;
    lblInfo->hide();
    SetHintDisplay(true);
    // Clearing first matters for an empty cell: that path writes only lblArt and returns, so the
    // other rows must already be blank.
    ClearRows();
    // With LowScore set, the points row is greyed but still filled in below.
    const bool highScore = !game.Settings().LowScore;
    lblTit3->setEnabled(highScore);
    lblPoints->setEnabled(highScore);

    const Stone& stone = board.Stones[static_cast<std::size_t>(index)];
    // Undoes the widening that an empty cell shown earlier may have left.
    lblArt->setGeometry(KindPlace);
    if (!stone.Present) {
        // The one word of an empty cell takes from the empty caption beside it what it needs
        // beyond its own column.
        const QString background = Text(TextId::InfoBackground);
        const int needed = lblArt->fontMetrics().horizontalAdvance(background) + 1;
        // KindPlace ends at pixel 127. A word needing 81 pixels starts at 128 - 81 = 47, left of
        // the usual 68; one needing 41 would start at 87, so the min below keeps it at 68. The
        // left edge never goes past that of lblTit1, 4, so a longer word gets no more room.
        const int left = std::max(lblTit1->x(), KindPlace.right() + 1 - needed);
        lblArt->setGeometry(QRect(QPoint(std::min(left, KindPlace.left()), KindPlace.top()),
                                  QPoint(KindPlace.right(), KindPlace.bottom())));
        lblArt->setText(background);
        return;
    }
    // Board indices start at 0, the numbers shown at 1: index 0 reads as stone 1.
    lblTit1->setText(Text(TextId::InfoStone) + QLatin1Char(' ') + QString::number(index + 1));
    const int kind = KindText(stone.Kind);
    lblArt->setText(kind == 0 ? QString() : Text(kind));
    const std::int32_t n = game.CountGroup(index);
    lblTit2->setText(Text(TextId::InfoGroup));
    lblSize->setText(QString::number(n));
    lblTit3->setText(Text(TextId::InfoPoints));
    // A group of one shows 0 points without asking PointsForGroup.
    lblPoints->setText(QString::number(n > 1 ? Game::PointsForGroup(n) : 0));
}

void TfrmHints::RefreshTexts() {
    setWindowTitle(Text(TextId::HintsCaption));
    SetHintDisplay(hintDisplay_);
    // isVisibleTo ignores whether the window itself is open, so the instruction is also translated
    // while the window is closed.
    if (lblInfo->isVisibleTo(this)) {
        lblInfo->setText(Text(TextId::HintsInfo));
    }
}

void TfrmHints::LanguageChanged(const Game* game) {
    RefreshTexts();
    // The index is checked again because the game may now have another board than when the stone
    // was shown. Without a matching game the filled rows keep their old words.
    if (hintDisplay_ && game != nullptr && game->GetBoard().Contains(shownStone_)) {
        ShowStoneInfo(*game, shownStone_);
    }
}

void TfrmHints::ClearRows() {
    for (QLabel* label : {lblTit1, lblArt, lblTit2, lblSize, lblTit3, lblPoints}) {
        label->clear();
    }
}

void TfrmHints::SetHintDisplay(bool on) {
    hintDisplay_ = on;
    setToolTip(on ? Text(TextId::HintsInfo) : QString());
}

void TfrmHints::closeEvent(QCloseEvent* event) {
    saveWindowPos(store_, *this);
    // Accepted without WA_DeleteOnClose: the window is hidden, not destroyed.
    event->accept();
}

} // namespace tessalume

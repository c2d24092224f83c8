// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/count_down/frm_count_down.h"

#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/title_bar.h"
#include "ui/window_pos.h"
#include "windows/count_down/digit.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPalette>

namespace tessalume {

namespace {

constexpr int FigureCount = 5;
// Black round the figures on every side.
constexpr int Margin = 10;
// Where the window first appears: this far right of the game window, this far from the top.
constexpr int GapToGameWindow = 10;
constexpr int DefaultTop = 10;
constexpr const char* Caption = "Count down";

} // namespace

TfrmCountDown::TfrmCountDown(TSysComp& store, const QWidget& gameWindow, QWidget* parent)
    : QWidget(parent, ToolWindowFlags), store_(store) {
    setObjectName(QStringLiteral("frmCountDown"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    RefreshTexts();

    Figures = new TDigit(this);

    Figures->setObjectName(QStringLiteral("Figures"));
    Figures->SetDisplayOn(false);
    Figures->move(Margin, Margin);
    Figures->SetDigits(FigureCount);
    Figures->OnClick([this] { ClickToSuspend(); });

    const QRect game = gameWindow.frameGeometry();
    setWindowPos(store_, *this,
                 QRect(game.x() + game.width() + GapToGameWindow, DefaultTop, gameWindow.width(),
                       gameWindow.height()));
    // Whatever size was stored, the window fits the figures.
    setFixedSize(Figures->width() + 2 * Margin, Figures->height() + 2 * Margin);
}

void TfrmCountDown::ShowSeconds(std::int32_t value) {
    Figures->SetDisplayOn(true);
    Figures->SetValue(value);
}

void TfrmCountDown::RefreshTexts() {
    setWindowTitle(QString::fromLatin1(Caption));
    setToolTip(Text(TextId::CountDownHint));
}

void TfrmCountDown::closeEvent(QCloseEvent* event) {
    saveWindowPos(store_, *this);
    // Accepted without WA_DeleteOnClose: the window is hidden, not destroyed.
    event->accept();
}

void TfrmCountDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ClickToSuspend();
}

void TfrmCountDown::ClickToSuspend() {
    if (suspend_)
        suspend_();
}

} // namespace tessalume

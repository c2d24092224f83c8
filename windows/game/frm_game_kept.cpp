// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's part in redo, board numbers and the game kept across a restart.
#include "settings/kept_game_store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/message_boxes.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QClipboard>
#include <QSessionManager>

namespace tessalume {

void TfrmGame::KeepAtSessionEnd() {
    // Logging out ends the program without a close: the session manager asks first.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { keeper_.Keep(true); });
}

void TfrmGame::RedoPressed() {
    director_.RedoPressed();
}

void TfrmGame::CopyBoardNumber() {
    const Game* game = CurrentGame();
    if (game == nullptr || !game->Number()) {
        return;
    }
    QGuiApplication::clipboard()->setText(QString::number(*game->Number()));
    SetMessage(TextId::BoardNumberCopied);
}

void TfrmGame::AskBoardNumber() {
    // Room for every number of the range and a few blanks around it.
    constexpr int TypedLength = 20;
    const std::optional<QString> typed =
        AskForText(this, Text(TextId::PlayBoardCaption), Text(TextId::PlayBoardPrompt), QString(),
                   TypedLength);
    if (!typed) {
        return;
    }
    const std::optional<BoardNumber> number = ParseBoardNumber(typed->toStdString());
    if (!number) {
        ShowError(this, Text(TextId::BadBoardNumber).arg(*typed));
        return;
    }
    PlayBoard(*number);
}

void TfrmGame::PlayBoard(BoardNumber number) {
    askedBoard_ = number;
    bttStartClick();
}

void TfrmGame::ShowBoardNumber() {
    SetFieldTooltips(fieldTooltips_);
    statistics_.ShowBoardNumber(BoardNumberText());
}

QString TfrmGame::BoardNumberText() const {
    const Game* game = CurrentGame();
    if (game == nullptr || !game->Number()) {
        return QString();
    }
    return Text(TextId::BoardNumberShown).arg(*game->Number());
}

} // namespace tessalume

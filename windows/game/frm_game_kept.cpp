// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's part in redo, board numbers and the game kept across a restart.
#include "settings/kept_game_store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "ui/message_boxes.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QClipboard>
#include <QSessionManager>

namespace tessalume {

void TfrmGame::KeepGameInStore(bool surely) {
    const GameSettings* settings = CurrentSettings();
    std::optional<KeptGame> kept;
    if (settings != nullptr && settings->ResumeGame) {
        kept = director_.Kept(stats_->Key);
    }
    // A board nobody has played on yet is not worth a write: a new one is as good.
    if (kept && kept->Played.empty() && kept->Redo.empty()) {
        kept.reset();
    }
    if (kept) {
        SaveKeptGame(sysComp_, *kept, surely);
        keptInStore_ = true;
    } else if (keptInStore_) {
        DiscardKeptGame(sysComp_, surely);
        // A discard the store dropped is tried again the next time.
        keptInStore_ = !surely && sysComp_.SectionExists(KeptGameSection);
    }
}

void TfrmGame::KeepAtSessionEnd() {
    // Logging out ends the program without a close: the session manager asks first.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { KeepGameInStore(true); });
}

TfrmGame::Continued TfrmGame::ContinueKeptGame(const GameSettings& settings, int columns, int rows,
                                               std::unique_ptr<RandomSource>& random) {
    if (!settings.ResumeGame) {
        return Continued::No;
    }
    const StoredKeptGame stored = ReadKeptGame(sysComp_);
    if (stored.Found == StoredKeptGame::State::None) {
        keptInStore_ = false;
        return Continued::No;
    }
    if (stored.Found == StoredKeptGame::State::Read) {
        ContinuedGame continued = ContinueGame(stored.Game, settings, stats_->Key, columns, rows);
        if (continued.Fault == KeptGameFault::None) {
            director_.StartKept(std::move(continued), std::move(random));
            return Continued::Yes;
        }
    }
    return Continued::Refused;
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
    if (statsWindow_) {
        statsWindow_->ShowBoardNumber(BoardNumberText());
    }
}

QString TfrmGame::BoardNumberText() const {
    const Game* game = CurrentGame();
    if (game == nullptr || !game->Number()) {
        return QString();
    }
    return Text(TextId::BoardNumberShown).arg(*game->Number());
}

} // namespace tessalume

/*
 * Passes the rules' calls on to the game window and its parts. The three drawing calls let the
 * renderer change the field's canvas and hand its return value to MarkDirty, so each change is
 * announced together with the drawing. Points and results go to the statistics window when there
 * is one, otherwise straight to the statistics state the game window holds. The game pointer
 * starts null, so SetGame must come before a call that needs the board, namely drawing a stone or
 * registering a result; until then those two do nothing.
 */
#include "game_window/qt_game_view.h"

#include "core/game.h"
#include "core/text_ids.h"
#include "game_window/field_box.h"
#include "game_window/field_renderer.h"
#include "game_window/frm_game.h"
#include "game_window/game_session.h"
#include "game_window/paint_box.h"
#include "game_window/speed_button.h"
#include "game_window/window_hooks.h"
#include "settings/play_wave.h"
#include "settings/strings.h"
#include "stats/stats_state.h"
#include "stats/ui/frm_stats.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

void QtGameView::DrawStone(const Stone& stone, int dx, int dy) {
    if (game_ == nullptr) {
        return;
    }
    TFieldBox& field = *window_.imgMain;
    field.MarkDirty(
        renderer_.DrawStone(field.Canvas(), stone, dx, dy, game_->GetBoard(), DrawFlagsOf(*game_)));
}

void QtGameView::CopyGround(int x, int y, int width, int height) {
    TFieldBox& field = *window_.imgMain;
    field.MarkDirty(renderer_.CopyGround(field.Canvas(), x, y, width, height));
}

void QtGameView::DrawBreakFrame(int frame, int x, int y) {
    TFieldBox& field = *window_.imgMain;
    field.MarkDirty(renderer_.DrawBreakFrame(field.Canvas(), frame, x, y));
}

void QtGameView::RepaintField() {
    window_.imgMain->RequestFullPaint();
}

bool QtGameView::WaitForTick(int intervalMs) {
    return window_.WaitForTick(intervalMs);
}

void QtGameView::SetMessage(int textId) {
    window_.SetMessage(textId);
}

void QtGameView::RepaintStatusNow() {
    window_.RepaintStatusNow();
}

void QtGameView::UpdateStatusCounts() {
    window_.UpdateStatusCounts();
}

void QtGameView::SetBusyCursor(bool busy) {
    window_.SetBusyCursor(busy);
}

void QtGameView::SetFieldTooltips(bool on) {
    window_.SetFieldTooltips(on);
}

void QtGameView::SetUndoEnabled(bool enabled) {
    window_.bttUndo->setEnabled(enabled);
}

void QtGameView::PlaySound(const char* name) {
    PlayWave(name);
}

void QtGameView::Beep() {
    QApplication::beep();
}

// Asks the platform for the keys held right now. keyboardModifiers() would give the state as of
// the last event delivered.
bool QtGameView::ShiftHeld() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtGameView::ConfirmUndoAfterEnd() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"),
                    Text(TextId::CheatAlarm) + QStringLiteral("\n\r") +
                        Text(TextId::ContinueQuestion),
                    QMessageBox::NoButton, &window_);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.exec();
    // Only a click on "Ja" counts as consent; leaving the box in another way gives false.
    return box.clickedButton() == yes;
}

// The box is modal, so the window closes only after the player has dismissed it. exit() merely
// tells the event loop to end with a failure code: this call returns, and the caller's remaining
// code still runs.
void QtGameView::FailAndQuit(int textId) {
    QMessageBox::critical(&window_, QStringLiteral("Fehler"), Text(textId));
    window_.close();
    QCoreApplication::exit(EXIT_FAILURE);
}

bool QtGameView::HintsVisible() {
    // The leading :: reaches the free function of the same name; without it this method would call
    // itself without end.
    return ::HintsVisible();
}

void QtGameView::ShowHintsFor(int index) {
    ::ShowHintsFor(&window_, index);
}

void QtGameView::ShowStoneInfo(int index) {
    ::ShowStoneInfo(index);
}

bool QtGameView::CountDownPresent() {
    // Needs the :: for the same reason as HintsVisible.
    return ::CountDownPresent();
}

void QtGameView::StopCountDown() {
    ::StopCountDown();
}

void QtGameView::ResumeCountDown() {
    ::ResumeCountDown();
}

void QtGameView::RepaintRamp() {
    window_.imgRamp->update();
}

// Exactly one of the two places gets the points, so a move is not reported twice.
void QtGameView::ReportMovePoints(int points) {
    if (TfrmStats* stats = window_.StatsWindow()) {
        stats->ReportMovePoints(points);
    } else {
        window_.Stats().RaiseMaxPoints(points);
    }
}

void QtGameView::RegisterGameResult() {
    if (game_ == nullptr) {
        return;
    }
    const Board& board = game_->GetBoard();
    // The figures are taken from the board at this moment, so the call must come while the board
    // still holds the finished game.
    const GameResult result{board.StonesLeft, board.Score, board.TotalStones};
    if (TfrmStats* stats = window_.StatsWindow()) {
        stats->RegisterGameResult(game_->Settings(), window_.VersionChanged, result);
        return;
    }
    // Only pieces of the game run without the statistics window; nobody is there to ask.
    window_.Stats().RegisterGameResult(game_->Settings(), window_.VersionChanged, result,
                                       [](const std::string&) { return std::nullopt; });
}

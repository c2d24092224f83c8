// SPDX-License-Identifier: GPL-3.0-or-later
// An auto-drop game through the window: the ramp fills, a press throws a stone, the pause hides
// field and ramp and stops both clocks, the time runs out and the game is recorded once. Every
// clock is wound by hand. With TESSALUME_SHOTS set, the ramp and the paused game are saved there.
#include "core/game.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "windows/count_down/digit.h"
#include "windows/count_down/frm_count_down.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"

#include <QApplication>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

struct Clocks {
    ManualTicker* Animation = nullptr;
    ManualTicker* Drops = nullptr;
    ManualTicker* Seconds = nullptr;
};

// A 6 x 6 board whose first column is one group; the rest are stripes without any.
std::vector<int> Board6x6() {
    std::vector<int> pattern;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 6; ++column) {
            pattern.push_back(column == 1 ? 4 : (row + column) % 4);
        }
    }
    return pattern;
}

std::unique_ptr<TfrmGame> Start(GameHome& home, Clocks& clocks, std::vector<int> board) {
    GameSources sources;
    auto animation = std::make_unique<ManualTicker>();
    auto drops = std::make_unique<ManualTicker>();
    auto seconds = std::make_unique<ManualTicker>();
    clocks = {animation.get(), drops.get(), seconds.get()};
    sources.AnimationTicks = std::move(animation);
    sources.DropTicks = std::move(drops);
    sources.SecondTicks = std::move(seconds);
    sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
    auto frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*frm);
    frm->show();
    return frm;
}

ConfigValues AutoDrop(int playTime) {
    return {{"Auto-Drop", true},   {"Spielzeit", playTime}, {"Neuer Stein alle", 1},
            {"Klänge", false},     {"Animationen", false},  {"Fenster anpassen", false},
            {"Anzahl Spalten", 6}, {"Anzahl Zeilen", 6}};
}

void Save(QWidget& window, const QString& name) {
    SaveWindowShot(window, QStringLiteral("auto-drop-%1.png").arg(name));
}

QString Message(const TfrmGame& frm) {
    return frm.StatusBar()->PanelText(PanelMessage);
}

} // namespace

class AutoDropTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void AWholeGameAgainstTheClock() {
        GameHome home(AutoDrop(3));
        Clocks clocks;
        const auto frm = Start(home, clocks, Board6x6());
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QCOMPARE(frm->size(), QSize(123, 181 + 23));
        // The first paint shows the count-down window and starts it and the drop timer.
        QVERIFY(clocks.Seconds->Due());
        QVERIFY(clocks.Drops->Due());
        TfrmCountDown* countDown = frm->CountDownWindow();
        QVERIFY(countDown != nullptr);
        QVERIFY(countDown->isVisible());
        QCOMPARE(countDown->findChild<TDigit*>(QStringLiteral("Figures"))->ShownText(),
                 QStringLiteral("         3"));
        const Game& game = *frm->CurrentGame();
        const Board& board = game.GetBoard();

        // A stone enters at every tick, by turns at the left and right end while there is room.
        for (int tick = 0; tick < 6; ++tick) {
            QVERIFY(clocks.Drops->Tick());
        }
        QVERIFY(game.RampStones().size() >= 2);
        // The ramp: the picture's colour, a black bottom line, the stones on it.
        const QImage ramp = frm->RampBox()->grab().toImage();
        QCOMPARE(ramp.size(), QSize(game.RampWidth(), game.Settings().StoneHeight + 2));
        for (int x = 0; x < ramp.width(); ++x) {
            QCOMPARE(ramp.pixel(x, ramp.height() - 1), qRgb(0, 0, 0));
        }
        for (const RampStone& stone : game.RampStones()) {
            const int middle = stone.Left + game.RampStoneWidth() / 2;
            if (middle >= 0 && middle < ramp.width()) {
                QVERIFY(ramp.pixel(middle, game.Settings().StoneHeight / 2) !=
                        ramp.pixel(middle, 0));
            }
        }
        Save(*frm, QStringLiteral("ramp"));

        // Column 1 leaves the field; a stone pressed over the empty column 6 falls into it.
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*frm->CurrentGame(), 30));
        QCOMPARE(board.StonesLeft, 30);
        int pressX = -1;
        for (const RampStone& stone : game.RampStones()) {
            const int width = game.RampStoneWidth();
            if ((stone.Left + width / 2 - 1) / width + 1 == 6) {
                pressX = stone.Left + 1;
            }
        }
        QVERIFY2(pressX >= 0, "a stone has come in over the last column");
        const std::size_t before = game.RampStones().size();
        QTest::mouseClick(frm->RampBox(), Qt::LeftButton, {}, QPoint(pressX, 5));
        QCOMPARE(game.RampStones().size(), before - 1);
        QCOMPARE(board.StonesLeft, 31);
        QVERIFY(board.Stones[board.IndexOfCell(6, 6)].Present);
        QCOMPARE(Message(*frm), QString());
        QCOMPARE(Inconsistency(board), QString());

        // Paused by a click on the count-down: field and ramp hidden, both clocks still; resumed
        // with the same seconds.
        QVERIFY(clocks.Seconds->Tick());
        QCOMPARE(countDown->findChild<TDigit*>(QStringLiteral("Figures"))->Value(), 2);
        QTest::mouseClick(countDown, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(Message(*frm), LoadStr(TextId::GameSuspended));
        QVERIFY(!frm->FieldBox()->isVisible());
        QVERIFY(!frm->RampBox()->isVisible());
        QVERIFY(!clocks.Seconds->Due());
        QVERIFY(!clocks.Drops->Due());
        Save(*frm, QStringLiteral("paused"));
        QTest::mouseClick(countDown->findChild<TDigit*>(QStringLiteral("Figures")), Qt::LeftButton,
                          {}, QPoint(5, 5));
        QCOMPARE(countDown->findChild<TDigit*>(QStringLiteral("Figures"))->Value(), 2);
        QCOMPARE(Message(*frm), QString());
        QVERIFY(frm->FieldBox()->isVisible());
        QVERIFY(frm->RampBox()->isVisible());
        QVERIFY(clocks.Seconds->Due());
        QVERIFY(clocks.Drops->Due());

        // The last two seconds: time is up, the game is over and recorded once.
        QVERIFY(clocks.Seconds->Tick());
        QVERIFY(game.GameRunning());
        QVERIFY(clocks.Seconds->Tick());
        QVERIFY(!game.GameRunning());
        QCOMPARE(countDown->findChild<TDigit*>(QStringLiteral("Figures"))->Value(), 0);
        QCOMPARE(Message(*frm), LoadStr(TextId::TimeIsUp));
        QVERIFY(!frm->UndoButton()->isEnabled());
        QVERIFY(!clocks.Seconds->Due());
        QVERIFY(!clocks.Drops->Due());
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 1);
        // Nothing moves any more, and a pause of a finished game does nothing.
        frm->Suspend();
        QCOMPARE(Message(*frm), LoadStr(TextId::TimeIsUp));
        QVERIFY(frm->FieldBox()->isVisible());
    }

    // In a grown window the ramp is drawn with the field's larger stones, and a press on a stone
    // where it is drawn throws that stone into the column below it.
    void GrownWindowThrowsTheStoneDrawnThere() {
        GameHome home(AutoDrop(30));
        Clocks clocks;
        const auto frm = Start(home, clocks, Board6x6());
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        frm->resize(400, 500);
        QCoreApplication::processEvents();
        const FieldScale scale = frm->Scale();
        QVERIFY(scale.Drawn.height() > 2 * scale.Configured.height());
        const Game& game = *frm->CurrentGame();
        const Board& board = game.GetBoard();
        for (int tick = 0; tick < 6; ++tick) {
            QVERIFY(clocks.Drops->Tick());
        }
        QCOMPARE(frm->RampBox()->height(), scale.Drawn.height() + 2);
        QCOMPARE(frm->RampBox()->width(), frm->FieldBox()->width());
        const QImage ramp = frm->RampBox()->grab().toImage();
        for (const RampStone& stone : game.RampStones()) {
            const int middle = scale.X(stone.Left) + scale.Drawn.width() / 2;
            if (middle >= 0 && middle < ramp.width()) {
                QVERIFY(ramp.pixel(middle, scale.Drawn.height() / 2) != ramp.pixel(middle, 0));
            }
        }

        // Column 1 leaves the field; the stone drawn over the empty column 6 falls into it.
        const FieldGeometry& field = *frm->CurrentField();
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {},
                          QPoint(field.CellLeft(30) + field.StoneWidth / 2,
                                 field.CellTop(30) + field.StoneHeight / 2));
        QCOMPARE(board.StonesLeft, 30);
        int pressX = -1;
        for (const RampStone& stone : game.RampStones()) {
            const int width = game.RampStoneWidth();
            if ((stone.Left + width / 2 - 1) / width + 1 == 6) {
                pressX = scale.X(stone.Left) + scale.Drawn.width() / 2;
            }
        }
        QVERIFY2(pressX >= 0, "a stone has come in over the last column");
        const std::size_t before = game.RampStones().size();
        QTest::mouseClick(frm->RampBox(), Qt::LeftButton, {}, QPoint(pressX, 5));
        QCOMPARE(game.RampStones().size(), before - 1);
        QCOMPARE(board.StonesLeft, 31);
        QVERIFY(board.Stones[board.IndexOfCell(6, 6)].Present);
        QCOMPARE(Inconsistency(board), QString());
    }

    // A cleared field ends the game and stops both clocks; taken back, they go on with the
    // seconds that were left.
    void ClearedFieldStopsTheClockAndUndoResumesIt() {
        GameHome home(AutoDrop(60));
        Clocks clocks;
        const auto frm = Start(home, clocks, {3});
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const Game& game = *frm->CurrentGame();
        QVERIFY(clocks.Seconds->Tick());
        const Board& board = game.GetBoard();
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*frm->CurrentGame(), 0));
        QCOMPARE(board.StonesLeft, 0);
        QVERIFY(!game.GameRunning());
        QCOMPARE(Message(*frm), LoadStr(TextId::YouWon));
        QVERIFY(!clocks.Seconds->Due());
        QVERIFY(!clocks.Drops->Due());
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 1);

        const MessageBoxCatcher box(QStringLiteral("&Ja"));
        QTest::mouseClick(frm->UndoButton(), Qt::LeftButton);
        QVERIFY(box.Seen());
        QVERIFY(game.GameRunning());
        QVERIFY(clocks.Seconds->Due());
        QVERIFY(clocks.Drops->Due());
        // The time runs out with the 59 seconds left; the re-opened game is recorded again.
        for (int second = 0; second < 59; ++second) {
            QVERIFY(clocks.Seconds->Tick());
        }
        QVERIFY(!game.GameRunning());
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 2);
    }
};

QTEST_MAIN(AutoDropTest)
#include "qtest_auto_drop.moc"

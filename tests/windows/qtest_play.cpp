// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "settings/strings.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/game_session.h"
#include "windows/game/status_bar.h"

#include <QApplication>
#include <QTest>
#include <optional>

using namespace tessalume;

using namespace window_test;

// Plays the game through its real window with simulated mouse clicks and checks after each move
// that board, canvas, status bar and tooltips agree. A test builds a GameHome from configuration
// values and starts the window through TickedGame, whose animation clock moves only on Tick or
// RunOut, so a move can be stopped halfway. One test plays games to their end under several
// configurations; the other two break into a running move, with a new game and with closing.
// ConfigValues is declared as a metatype because it is the column type of the test table.
Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// A normal stone of a removable group, or a bomb or rocket; nothing when no move is left.
std::optional<int> PlayableCell(const Board& board) {
    // The first match in the order of Stones is taken, so the board alone decides which move comes
    // next.
    for (const Stone& stone : board.Stones) {
        if (IsPlayable(stone)) {
            return CellOf(board, stone);
        }
    }
    return std::nullopt;
}

// A game window whose animations tick only when the test says so.
struct TickedGame {
    explicit TickedGame(GameHome& home) {
        auto ticker = std::make_unique<ManualTicker>();
        // The pointer is taken before the ticker is moved into the sources; Ticks does not own it.
        Ticks = ticker.get();
        GameSources sources;
        sources.AnimationTicks = std::move(ticker);
        Frm = home.StartGame(std::move(sources));
    }
    ManualTicker* Ticks = nullptr;
    std::unique_ptr<TfrmGame> Frm;
};

// The third panel depends on the count mode: GroupStones with LowScore on, Score otherwise.
QString ShownThird(const Game& game) {
    const Board& board = game.GetBoard();
    return QString::number(game.Settings().LowScore ? board.GroupStones : board.Score);
}

// The animations stay switched on, so moves still run frame by frame.
ConfigValues FastAnimations() {
    return {{"Animationen", true},
            {"Ani-Interval Delete", 1},
            {"Ani-Interval MoveStone", 1},
            {"Ani-Interval MoveRow", 1},
            {"Klänge", false}};
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    // Windows come and go between rows and tests; by default Qt would quit the application when
    // the last one closes.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void PlaysWholeGamesByClicking_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::newRow("no animations") << ConfigValues{{"Animationen", false}, {"Klänge", false}};
        QTest::newRow("animations of 1 ms") << FastAnimations();
        ConfigValues highScore = FastAnimations();
        // FastAnimations leaves this key unset; with it off, ShownThird expects the score.
        highScore.push_back({"Low-Score", false});
        QTest::newRow("high score") << highScore;
        QTest::newRow("special stones, small board") << ConfigValues{
            {"Animationen", false},   {"Klänge", false},           {"Actions", true},
            {"Action-Häufigkeit", 4}, {"Fenster anpassen", false}, {"Anzahl Spalten", 8},
            {"Anzahl Zeilen", 8}};
    }
    void PlaysWholeGamesByClicking() {
        QFETCH(ConfigValues, config);
        GameHome home(config);
        TickedGame ticked(home);
        TfrmGame* frm = ticked.Frm.get();
        QCOMPARE(home.StartMessage(), QString());
        AnswerNamePrompt(*frm);
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        const Game* game = frm->CurrentGame();
        QVERIFY(game != nullptr);
        // A reference to the live board: the loop sees each move's result without fetching it
        // again, as long as the window keeps the same game, which is checked after each click.
        const Board& board = game->GetBoard();
        const TStatusBar& bar = *frm->StatusBar();

        int moves = 0;
        // The loop must end, because every pass has to lower StonesLeft.
        while (const std::optional<int> cell = PlayableCell(board)) {
            const int before = board.StonesLeft;
            QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {},
                              CellCentre(*frm->CurrentGame(), *cell));
            // Without this the animation would still be running and the canvas would lag behind
            // the board in the comparisons below.
            ticked.Ticks->RunOut();
            QVERIFY(!frm->Director().Busy());
            QVERIFY2(frm->CurrentGame() == game, "a click must not start another game");
            ++moves;
            QVERIFY2(board.StonesLeft < before, qPrintable(QStringLiteral("move %1").arg(moves)));
            const QString fault = Inconsistency(board);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            // Only the cells a move changes are redrawn: the field must look as a full repaint.
            QImage repainted = frm->FieldBox()->Canvas();
            // The copy starts with the canvas's size and format, and painting on it leaves the
            // window's own canvas as it was.
            frm->CurrentRenderer()->PaintAll(repainted, board, {});
            const QString drawFault = FirstDifference(frm->FieldBox()->Canvas(), repainted);
            QVERIFY2(drawFault.isEmpty(),
                     qPrintable(QStringLiteral("move %1: %2").arg(moves).arg(drawFault)));
            QCOMPARE(bar.PanelText(PanelTotal), QString::number(board.TotalStones));
            QCOMPARE(bar.PanelText(PanelLeft), QString::number(board.StonesLeft));
            QCOMPARE(bar.PanelText(PanelGroupsOrScore), ShownThird(*game));
            QVERIFY(frm->UndoButton()->isEnabled());
            QVERIFY(!frm->BusyCursor());
            // The first click has taken the beginner's tooltips off the field; the board's
            // number stays.
            QVERIFY(!frm->BoardNumberText().isEmpty());
            QCOMPARE(frm->FieldBox()->toolTip(), frm->BoardNumberText());
            // Each move takes at least one stone, so there cannot be more moves than stones.
            QVERIFY(moves <= board.TotalStones);
        }
        // Guards against an empty pass: a board with no playable cell would skip every check in
        // the loop.
        QVERIFY(moves > 0);
        // Refreshing the texts (a change of language) keeps them off.
        frm->ProcStrings();
        QCOMPARE(frm->FieldBox()->toolTip(), frm->BoardNumberText());
        QCOMPARE(frm->RampBox()->toolTip(), QString());
        QVERIFY(game->IsGameOver());
        QVERIFY(!game->GameRunning());
        const QString end = bar.PanelText(PanelMessage);
        QVERIFY2(end == LoadStr(54) || end == LoadStr(55), qPrintable(end));
        // Text 55 belongs to a cleared field only; with even one stone left the message has to be
        // text 54.
        QCOMPARE(end == LoadStr(55), board.StonesLeft == 0);
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 1);

        // A click on the finished game changes nothing.
        const std::vector<Stone> after = board.Stones;
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(board.Stones == after);
    }

    void NewGameDuringAMoveWaitsForItsEnd() {
        GameHome home(FastAnimations());
        TickedGame ticked(home);
        TfrmGame* frm = ticked.Frm.get();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        const Game* first = frm->CurrentGame();
        const std::optional<int> cell = PlayableCell(first->GetBoard());
        QVERIFY(cell.has_value());
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*first, *cell));
        QVERIFY(frm->Director().Busy());
        // One tick puts the move under way without ending it, so both button presses below meet a
        // busy window.
        ticked.Ticks->Tick();
        QTest::mouseClick(frm->NewButton(), Qt::LeftButton);
        QTest::mouseClick(frm->UndoButton(), Qt::LeftButton);
        QVERIFY2(frm->CurrentGame() == first, "the new game waits for the move");
        QVERIFY(frm->BusyCursor());
        ticked.Ticks->RunOut();
        // Fetched anew, because the waiting command replaces the game once the move has run out;
        // first must not be read from here on.
        const Game* second = frm->CurrentGame();
        QVERIFY(second != nullptr);
        const Board& board = second->GetBoard();
        // A full count shows that this is a fresh board, as the clicked move had already taken
        // stones from the old one.
        QCOMPARE(board.StonesLeft, board.TotalStones);
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), QStringLiteral("Lege los!"));
        // Undo was pressed during the old move, yet the new game has nothing to take back.
        QVERIFY(!frm->UndoButton()->isEnabled());
        QVERIFY(!frm->FieldBox()->toolTip().isEmpty());
        QVERIFY(!frm->BusyCursor());
    }

    void ClosingDuringAnAnimationEndsTheMove() {
        GameHome home(FastAnimations());
        TickedGame ticked(home);
        TfrmGame* frm = ticked.Frm.get();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        const Game* game = frm->CurrentGame();
        const Board& board = game->GetBoard();
        const std::optional<int> cell = PlayableCell(board);
        QVERIFY(cell.has_value());
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {},
                          CellCentre(*frm->CurrentGame(), *cell));
        ticked.Ticks->Tick();
        QVERIFY(frm->Director().Busy());
        // No tick follows, so closing itself has to bring the move to its end before the checks
        // below.
        frm->close();
        QVERIFY(frm->Closing());
        QVERIFY(!frm->Director().Busy());
        QVERIFY(!ticked.Ticks->Due());
        QVERIFY(!frm->BusyCursor());
        // The interrupted move counts: its stones are gone and not put back.
        QVERIFY(board.StonesLeft < board.TotalStones);
        const QString fault = Inconsistency(board);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Nothing the window gets after closing starts another move.
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {},
                          CellCentre(*frm->CurrentGame(), *cell));
        QVERIFY(!frm->Director().Busy());
        // Destroys the window while home still exists; Ticks is not to be used after this.
        ticked.Frm.reset();
    }
};

// The generated main runs the private slots as tests, initTestCase first, and a slot ending in
// _data fills the rows for its namesake.
QTEST_MAIN(PlayTest)
#include "qtest_play.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Redo, board numbers and the game kept across a restart, through the real window: the game is
// closed at every kind of moment and started again on the same store, and goes on where it was.
#include "core/game.h"
#include "settings/kept_game_store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support/board_check.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/modal_answer.h"
#include "ui/speed_button.h"
#include "windows/count_down/digit.h"
#include "windows/count_down/frm_count_down.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/stats/frm_stats.h"
#include "windows/stats/text_column.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QSessionManager>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

// Plain pointers that own nothing: the tickers belong to the game window, so a Clocks is good only
// while that window lives. Start fills it anew, and after a restart the same variable winds the
// clocks of the second window.
struct Clocks {
    ManualTicker* Animation = nullptr;
    ManualTicker* Drops = nullptr;
    ManualTicker* Seconds = nullptr;
};

// Every clock wound by hand; the boards come from their numbers, as in the game: the one asked
// for, or one the clock picks.
std::unique_ptr<TfrmGame> Start(GameHome& home, Clocks& clocks,
                                std::optional<BoardNumber> board = std::nullopt) {
    GameSources sources;
    auto animation = std::make_unique<ManualTicker>();
    auto drops = std::make_unique<ManualTicker>();
    auto seconds = std::make_unique<ManualTicker>();
    // The addresses have to be taken before the moves below, which leave the three local pointers
    // null.
    clocks = {animation.get(), drops.get(), seconds.get()};
    sources.AnimationTicks = std::move(animation);
    sources.DropTicks = std::move(drops);
    sources.SecondTicks = std::move(seconds);
    // Without a number this stays empty. The restarts below pass none, so a board number that
    // comes back was not handed in by the test.
    sources.FirstBoard = board;
    auto frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*frm);
    frm->show();
    return frm;
}

// A board of 8 x 8, which is 64 cells and also the bound of the loops that play a game to its end.
// Animations are off, and no test here winds the animation clock: the tests look at the board
// right after a click.
ConfigValues Small(bool autoDrop) {
    return {{"Auto-Drop", autoDrop}, {"Spielzeit", 50},       {"Neuer Stein alle", 1},
            {"Klänge", false},       {"Animationen", false},  {"Fenster anpassen", false},
            {"Anzahl Spalten", 8},   {"Anzahl Zeilen", 8},    {"Farben", 3},
            {"Actions", true},       {"Action-Häufigkeit", 9}};
}

// With TESSALUME_SHOTS set to a folder, the window's picture is saved there for a person to look
// at.
void SaveShot(QWidget& window, const QString& name) {
    SaveWindowShot(window, QStringLiteral("kept-%1.png").arg(name));
}

QString Message(const TfrmGame& frm) {
    return frm.StatusBar()->PanelText(PanelMessage);
}

// Clicks the first cell, from the given one on, whose group a click takes.
bool ClickAGroup(TfrmGame& frm, int from) {
    // Returns true once a click was sent, and false when no cell on the board has a group. The
    // search goes once round the board and wraps: from 22 with 64 cells it tries 22 to 63 and then
    // 0 to 21. The start must not be negative, as the remainder would then be negative too.
    const Game& game = *frm.CurrentGame();
    const int cells = game.GetBoard().TotalStones;
    for (int i = 0; i < cells; ++i) {
        const int cell = (from + i) % cells;
        if (!game.PreviewClick(cell).Cells.empty()) {
            QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {}, CellCentre(game, cell));
            return true;
        }
    }
    return false;
}

// What a player sees of a game and what undo and redo give back.
struct Seen {
    // The order of these fields is the order in which SeenOf fills them, so a new field needs its
    // place in both, and in toString. The defaulted comparison takes it in by itself.
    std::optional<BoardNumber> Number;
    std::vector<Stone> Stones;
    std::int32_t Score = 0;
    std::size_t History = 0;
    std::vector<std::int32_t> Redo;
    std::vector<RampStone> Ramp;
    bool operator==(const Seen&) const = default;
};

// An empty cell is only empty: what kind and colour its last stone had depends on whether the
// board got there by undo or by a replay of the moves, and nobody sees it.
Seen SeenOf(const Game& game) {
    // A copy, so that blanking the empty cells leaves the running game alone.
    std::vector<Stone> stones = game.GetBoard().Stones;
    for (Stone& stone : stones) {
        if (!stone.Present) {
            stone = Stone{};
        }
    }
    return {game.Number(),        std::move(stones), game.GetBoard().Score,
            game.HistoryLength(), game.RedoCells(),  game.RampStones()};
}

// Every field of what was seen, so that two that differ never print the same.
char* toString(const Seen& seen) {
    // QCOMPARE finds this function through the namespace of Seen and calls it when two values
    // differ. The text must come from QTest::toString, because the test library frees it with
    // delete[].
    QString stones;
    for (const Stone& stone : seen.Stones) {
        // A stone prints as kind, colour and count of like neighbours, such as 0/2/3, and an empty
        // cell as a dash. The blank after each keeps the cells apart.
        stones += stone.Present ? QStringLiteral("%1/%2/%3 ")
                                      .arg(static_cast<int>(stone.Kind))
                                      .arg(stone.Colour)
                                      .arg(stone.SameColourNeighbours)
                                : QStringLiteral("- ");
    }
    QStringList redo;
    for (const std::int32_t cell : seen.Redo) {
        redo << QString::number(cell);
    }
    QStringList ramp;
    for (const RampStone& stone : seen.Ramp) {
        // A ramp stone prints as its left edge, kind, colour and direction: one at 40 of kind 0
        // and colour 2 going right is 40:0/2>.
        ramp << QStringLiteral("%1:%2/%3%4")
                    .arg(stone.Left)
                    .arg(static_cast<int>(stone.Kind))
                    .arg(stone.Colour)
                    .arg(stone.MovingRight ? u'>' : u'<');
    }
    // A game without a number prints as board 0, which is no playable number: the prompt test
    // below has 0 refused.
    return QTest::toString(
        QStringLiteral("board %1, score %2, history %3, redo [%4], ramp [%5], stones [%6]")
            .arg(seen.Number.value_or(0))
            .arg(seen.Score)
            .arg(seen.History)
            .arg(redo.join(u' '), ramp.join(u' '), stones));
}

} // namespace

class KeptGameTest : public QObject {
    Q_OBJECT
private slots:
    // The tests close the game window and go on in the same process. With Qt's default, closing
    // the last window would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void GoesOnAfterARestart_data() {
        // The names and types here must match the QFETCH lines of the test, and the order must
        // match the values streamed into each row.
        QTest::addColumn<bool>("autoDrop");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("undos");
        QTest::addColumn<bool>("paused");
        // The last row's board leaves empty cells with other leftovers after undo than after
        // the replay of its moves.
        QTest::addColumn<BoardNumber>("board");
        QTest::newRow("mid-game") << false << 4 << 0 << false << BoardNumber{4711};
        QTest::newRow("redo pending after undo") << false << 5 << 2 << false << BoardNumber{31337};
        QTest::newRow("auto-drop with stones on the ramp")
            << true << 2 << 0 << false << BoardNumber{271828};
        // In an auto-drop row the undo leaves nothing to redo, so this one comes back with two of
        // its three moves and an empty redo list.
        QTest::newRow("auto-drop paused") << true << 3 << 1 << true << BoardNumber{589144074};
    }
    void GoesOnAfterARestart() {
        QFETCH(bool, autoDrop);
        QFETCH(int, moves);
        QFETCH(int, undos);
        QFETCH(bool, paused);
        QFETCH(BoardNumber, board);
        // Both windows start on this one home and its store, so it has to outlive them. What the
        // first window showed is carried out of the inner block in the two variables below.
        GameHome home(Small(autoDrop));
        Clocks clocks;
        Seen before;
        std::int32_t seconds = 0;
        {
            // The block ends the life of the first window before the second starts, so that the
            // second can learn of the game through the store and not from a window still there.
            const auto frm = Start(home, clocks, board);
            QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
            if (autoDrop) {
                // Winds the ramp and the count-down away from their starting state, so that a game
                // merely started afresh could not pass for the kept one. A clock that is not
                // running fails the test here.
                for (int tick = 0; tick < 5; ++tick) {
                    QVERIFY(clocks.Drops->Tick());
                }
                QVERIFY(clocks.Seconds->Tick());
                QVERIFY(clocks.Seconds->Tick());
            }
            for (int m = 0; m < moves; ++m) {
                // The starting cells are 0, 11, 22, 33 and 44 for up to five moves, which spreads
                // the clicks over the board.
                QVERIFY(ClickAGroup(*frm, m * 11));
            }
            for (int u = 0; u < undos; ++u) {
                QTest::keyClick(frm.get(), Qt::Key_Z);
            }
            if (paused) {
                // The pause comes after the moves because they are clicks on the field, and the
                // field is hidden while a game is paused, as the end of this test checks.
                QTest::keyClick(frm.get(), Qt::Key_P);
                QVERIFY(frm->Director().GamePaused());
            }
            before = SeenOf(*frm->CurrentGame());
            QCOMPARE(before.Number, std::optional<BoardNumber>(board));
            // Two undos leave two cells to redo in a plain game. In an auto-drop game the list is
            // empty whatever was undone.
            QCOMPARE(before.Redo.size(), static_cast<std::size_t>(autoDrop ? 0 : undos));
            if (autoDrop) {
                QVERIFY(!before.Ramp.empty());
                seconds =
                    frm->CountDownWindow()->findChild<TDigit*>(QStringLiteral("Figures"))->Value();
            }
            // close() gives false if the window refuses to close, and the test stops there instead
            // of restarting beside an open window.
            QVERIFY(frm->close());
        }

        // Started without a board number, so the number compared below has to come from the store.
        // The clocks now point to the tickers of this window.
        const auto again = Start(home, clocks);
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        const Game& game = *again->CurrentGame();
        QCOMPARE(SeenOf(game), before);
        // The comparison above skips what empty cells hold; this one checks that the replayed
        // board also agrees with itself.
        QCOMPARE(Inconsistency(game.GetBoard()), QString());
        QCOMPARE(again->UndoButton()->isEnabled(), game.CanUndo());
        // The row's name goes into the file name with dashes for blanks: "mid-game" gives
        // kept-mid-game.png.
        SaveShot(*again, QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        if (!autoDrop) {
            QCOMPARE(Message(*again), LoadStr(TextId::GameContinued));
            // Redo goes on from where it stood.
            for (int u = 0; u < undos; ++u) {
                QTest::keyClick(again.get(), Qt::Key_Y, Qt::ControlModifier);
            }
            QVERIFY(!game.CanRedo());
            // With five moves and two undos the history came back with three entries, and the two
            // redos bring it to five again, the number of moves made. Rows without undos have the
            // full history from the start.
            QCOMPARE(game.HistoryLength(), static_cast<std::size_t>(moves));
            return;
        }
        // An auto-drop game waits, paused, with the seconds it had left.
        QVERIFY(again->Director().GamePaused());
        QVERIFY(!again->FieldBox()->isVisible());
        // The seconds must stand still until the player goes on, or time would run out behind a
        // hidden field.
        QVERIFY(!clocks.Seconds->Due());
        QCOMPARE(again->CountDownWindow()->findChild<TDigit*>(QStringLiteral("Figures"))->Value(),
                 seconds);
        // P goes on with the game in both auto-drop rows, also in the one that was not paused when
        // its window closed.
        QTest::keyClick(again.get(), Qt::Key_P);
        QVERIFY(!again->Director().GamePaused());
        QVERIFY(again->FieldBox()->isVisible());
        QVERIFY(clocks.Seconds->Due());
        QVERIFY(clocks.Seconds->Tick());
        // One tick takes one second off the kept figure, so the count-down runs on from there and
        // not from the full playing time.
        QCOMPARE(again->CountDownWindow()->findChild<TDigit*>(QStringLiteral("Figures"))->Value(),
                 seconds - 1);
    }

    // After every move the store holds the game as it is: a program killed before its close
    // loses nothing but the move being made.
    void EveryMoveIsKeptAtOnce() {
        GameHome home(Small(false));
        Clocks clocks;
        const auto frm = Start(home, clocks);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // A second reader on the store file of the running window, set to the same root. It sees
        // what was really written and not what the window holds in memory.
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        for (int m = 0; m < 3; ++m) {
            QVERIFY(ClickAGroup(*frm, m * 7));
            const StoredKeptGame stored = ReadKeptGame(store);
            QCOMPARE(stored.Found, StoredKeptGame::State::Read);
            // Compared inside the loop, after the first, second and third move, so a save that
            // came one move late would show.
            QCOMPARE(stored.Game.Played, frm->CurrentGame()->Played());
        }
        QTest::keyClick(frm.get(), Qt::Key_Z);
        // An undo is written at once as well: the stored game now has one move waiting for redo.
        QCOMPARE(ReadKeptGame(store).Game.Redo.size(), std::size_t{1});
        // A new game has nothing to keep yet: the game of before is gone.
        frm->bttStartClick();
        QCOMPARE(ReadKeptGame(store).Found, StoredKeptGame::State::None);
    }

    // Logging out ends the program without a close: the session manager's request keeps the game
    // with the seconds of that moment, which no move wrote.
    void LoggingOutKeepsTheGameOfThisMoment() {
        // The signal sent below takes a session manager by reference, so the one that belongs to
        // the application is looked up.
        auto* manager = qApp->findChild<QSessionManager*>();
        QVERIFY(manager != nullptr);
        GameHome home(Small(true));
        Clocks clocks;
        const auto frm = Start(home, clocks, BoardNumber{271828});
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QVERIFY(ClickAGroup(*frm, 0));
        // The seconds run on after the last move. The stored figure is then out of date, which the
        // check before the request proves; without that the match after it would say nothing.
        QVERIFY(clocks.Seconds->Tick());
        QVERIFY(clocks.Seconds->Tick());
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        const std::int32_t seconds =
            frm->CountDownWindow()->findChild<TDigit*>(QStringLiteral("Figures"))->Value();
        QVERIFY(ReadKeptGame(store).Game.SecondsLeft != seconds);

        // The signal is sent by hand in place of a real logout. The store is read straight after
        // it, so the game has to be written before the emit returns.
        emit qApp->commitDataRequest(*manager);
        const StoredKeptGame stored = ReadKeptGame(store);
        QCOMPARE(stored.Found, StoredKeptGame::State::Read);
        QCOMPARE(stored.Game.SecondsLeft, seconds);
        QCOMPARE(stored.Game.Played, frm->CurrentGame()->Played());
    }

    void NothingIsKeptWhenSwitchedOff() {
        ConfigValues config = Small(false);
        config.push_back({"Spiel fortsetzen", false});
        GameHome home(config);
        Clocks clocks;
        std::optional<BoardNumber> first;
        {
            const auto frm = Start(home, clocks);
            QVERIFY(ClickAGroup(*frm, 0));
            first = frm->CurrentGame()->Number();
            QVERIFY(frm->close());
        }
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        // Neither the move nor the close left a game in the store. The second start then shows the
        // message of an ordinary new game, not the one for a game that goes on.
        QCOMPARE(ReadKeptGame(store).Found, StoredKeptGame::State::None);
        const auto again = Start(home, clocks);
        QCOMPARE(again->CurrentGame()->Played().size(), std::size_t{0});
        QCOMPARE(Message(*again), LoadStr(TextId::GoAhead));
    }

    void AValueThatDoesNotReplayGivesANewGameAndSaysSo_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("not hex") << "nonsense";
        QTest::newRow("cut") << "544b4701";
        QTest::newRow("another board") << "";
    }
    void AValueThatDoesNotReplayGivesANewGameAndSaysSo() {
        QFETCH(QString, value);
        GameHome home(Small(false));
        Clocks clocks;
        {
            const auto frm = Start(home, clocks);
            // One move and a close put a real kept game into the store, which the next block then
            // spoils.
            QVERIFY(ClickAGroup(*frm, 0));
            QVERIFY(frm->close());
        }
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            std::string text = value.toStdString();
            if (text.empty()) {
                // Well formed, but its moves were played on another board.
                KeptGame kept = ReadKeptGame(store).Game;
                // Picks a neighbouring number that is still a valid one: 4711 becomes 4710, and 1
                // becomes 2 because 0 is no board number. The moves stay as they were played.
                kept.Number = kept.Number == 1 ? 2 : kept.Number - 1;
                SaveKeptGame(store, kept);
            } else {
                // Written under the section and name of the kept game, so the next start finds the
                // spoiled text in place of the good one.
                store.SaveRegStr(KeptGameSection, KeptGameName, text);
            }
        }
        const auto again = Start(home, clocks);
        QVERIFY(again->CurrentGame() != nullptr);
        QCOMPARE(again->CurrentGame()->Played().size(), std::size_t{0});
        QCOMPARE(Message(*again), LoadStr(TextId::KeptGameUnreadable));
        // The failure is told in the status bar, and the start message stays empty.
        QVERIFY(home.StartMessage().isEmpty());
    }

    // A game ended, taken back and redone to its end again is counted once.
    void RedoToTheEndCountsTheGameOnce() {
        GameHome home(Small(false));
        Clocks clocks;
        const auto frm = Start(home, clocks);
        int moves = 0;
        // Plays to the end from starting cells 0, 5, 10 and so on. The bound of 64, one move for
        // each cell of the board, stops the loop if the game does not end; the check after it
        // tells the two ways out apart.
        while (frm->CurrentGame()->GameRunning() && moves < 64) {
            QVERIFY(ClickAGroup(*frm, moves * 5));
            ++moves;
        }
        QVERIFY(!frm->CurrentGame()->GameRunning());
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 1);
        {
            // Must exist before the key is sent, since the question is modal and the key press
            // does not return until it is answered. Taking back the last move of an ended game
            // asks first, and the catcher says yes.
            const MessageBoxCatcher box(QStringLiteral("&Ja"));
            QTest::keyClick(frm.get(), Qt::Key_Z);
            QVERIFY(box.Seen());
        }
        // After an end at move n, the first undo went to n - 1 and this one goes to n - 2. The two
        // redo keys, Ctrl+Y and Ctrl+Shift+Z, lead back to n, so the game reaches its end a second
        // time.
        QTest::keyClick(frm.get(), Qt::Key_Z);
        QTest::keyClick(frm.get(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(frm.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!frm->CurrentGame()->GameRunning());
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, 1);
        QCOMPARE(frm->StatsWindow()->findChild<QLabel*>(QStringLiteral("lbl4"))->text(),
                 QStringLiteral("1"));
    }

    void RedoIsRefusedInAutoDropGames() {
        GameHome home(Small(true));
        Clocks clocks;
        const auto frm = Start(home, clocks);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QVERIFY(ClickAGroup(*frm, 0));
        QTest::keyClick(frm.get(), Qt::Key_Z);
        // Taken after the undo, when there is a move that a redo could bring back. No clock is
        // wound in between, so a difference could come only from the redo key.
        const Seen before = SeenOf(*frm->CurrentGame());
        QTest::keyClick(frm.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Message(*frm), LoadStr(TextId::RedoNotInAutoDrop));
        QCOMPARE(SeenOf(*frm->CurrentGame()), before);
    }

    void BoardNumbersAreShownCopiedAndPlayed() {
        GameHome home(Small(false));
        Clocks clocks;
        const auto frm = Start(home, clocks);
        const BoardNumber number = *frm->CurrentGame()->Number();
        const QString shown = LoadStr(TextId::BoardNumberShown).arg(number);
        // The tooltip of the field may say other things first, so only its end is compared; the
        // two in the statistics window hold the number's text alone.
        QVERIFY(frm->FieldBox()->toolTip().endsWith(shown));
        QCOMPARE(frm->StatsWindow()->findChild<QLabel*>(QStringLiteral("lblTitle"))->toolTip(),
                 shown);
        QCOMPARE(frm->StatsWindow()->findChild<QFrame*>(QStringLiteral("panelScore"))->toolTip(),
                 shown);

        QTest::keyClick(frm.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(number));
        QCOMPARE(Message(*frm), LoadStr(TextId::BoardNumberCopied));

        // A typed number that is none is told and changes nothing.
        const std::vector<Stone> board = frm->CurrentGame()->GetBoard().Stones;
        // Zero lies below the range, 2147483648 is one more than a signed 32-bit number can hold,
        // and the third begins with digits but is not a number.
        for (const QString& typed :
             {QStringLiteral("0"), QStringLiteral("2147483648"), QStringLiteral("12 Affen")}) {
            // Both must stand ready before the key is sent: the prompt is modal and the error
            // follows from its answer, all within the one key press. They are made anew for each
            // typed text.
            const ModalAnswer prompt(QStringLiteral("OK"), typed);
            const MessageBoxCatcher error;
            QTest::keyClick(frm.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(prompt.Seen);
            QCOMPARE(prompt.Text, LoadStr(TextId::PlayBoardPrompt));
            QVERIFY(error.Seen());
            QCOMPARE(error.Text, LoadStr(TextId::BadBoardNumber).arg(typed));
            QCOMPARE(*frm->CurrentGame()->Number(), number);
            // The stones are compared too, since an unchanged number alone would not show that the
            // board was left as it was.
            QCOMPARE(frm->CurrentGame()->GetBoard().Stones, board);
        }
        // A good one starts its board, the same board each time.
        std::vector<Stone> first;
        for (int i = 0; i < 2; ++i) {
            // Blanks around the number are accepted. In the second round board 31337 is already
            // the current one, and asking for it again must deal the same stones.
            const ModalAnswer prompt(QStringLiteral("OK"), QStringLiteral(" 31337 "));
            QTest::keyClick(frm.get(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(prompt.Seen);
            QCOMPARE(*frm->CurrentGame()->Number(), BoardNumber{31337});
            if (i == 0) {
                first = frm->CurrentGame()->GetBoard().Stones;
            } else {
                QCOMPARE(frm->CurrentGame()->GetBoard().Stones, first);
            }
        }
        QCOMPARE(frm->StatsWindow()->findChild<QLabel*>(QStringLiteral("lblTitle"))->toolTip(),
                 LoadStr(TextId::BoardNumberShown).arg(31337));
    }

    // A best-list entry keeps the number of its board: its tooltip says it, a double click plays
    // that board again.
    void ABestListEntryPlaysItsBoardAgain() {
        GameHome home(Small(false));
        Clocks clocks;
        const auto frm = Start(home, clocks);
        const BoardNumber number = *frm->CurrentGame()->Number();
        int moves = 0;
        // Ends a game so that it enters the best list, with starting cells 0, 3, 6 and so on.
        while (frm->CurrentGame()->GameRunning() && moves < 64) {
            QVERIFY(ClickAGroup(*frm, moves * 3));
            ++moves;
        }
        TfrmStats& stats = *frm->StatsWindow();
        QCOMPARE(stats.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().front(),
                 QStringLiteral("Tester"));
        QCOMPARE(frm->Stats().List.front().Board, number);
        // Moves on to another board first. Without that the number after the double click would
        // match even if the click did nothing.
        frm->bttStartClick();
        QVERIFY(*frm->CurrentGame()->Number() != number);
        // The point lies 3 pixels down, in the first line. Adding one line height, as the next
        // double click does, reaches the second line.
        QTest::mouseDClick(stats.findChild<TTextColumn*>(QStringLiteral("listNames")),
                           Qt::LeftButton, {}, QPoint(5, 3));
        QCOMPARE(*frm->CurrentGame()->Number(), number);
        // An entry without a board does nothing.
        QTest::mouseDClick(
            stats.findChild<TTextColumn*>(QStringLiteral("listNames")), Qt::LeftButton, {},
            QPoint(5,
                   3 + stats.findChild<TTextColumn*>(QStringLiteral("listNames"))->LineHeight()));
        QCOMPARE(*frm->CurrentGame()->Number(), number);
    }
};

// Supplies main with a QApplication. The moc file is included below because the test class is
// declared in this source file and not in a header.
QTEST_MAIN(KeptGameTest)
#include "qtest_kept_game.moc"

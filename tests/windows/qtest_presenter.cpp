// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a click and of an undo through the window: what the message line, the pointer and
// the buttons show while a move is played frame by frame, the clicks that wait for it, and the
// commands that wait for its end. The animation clock is wound by hand.
#include "core/game.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/hints/frm_hints.h"

#include <QApplication>
#include <QTest>

using namespace tessalume;

using namespace window_test;

namespace {

// Four columns of one colour pair each above a row of lone stones: every pair is a move of its
// own, nothing falls and no column empties, so waiting clicks land where they were aimed.
//   0 1 2 3
//   0 1 2 3
//   1 2 3 4
const std::vector<int> PairsBoard{0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 4};

ConfigValues PairsConfig(bool animations) {
    return {{"Fenster anpassen", false}, {"Anzahl Spalten", 4},
            {"Anzahl Zeilen", 3},        {"Farben", 5},
            {"Klänge", false},           {"Animationen", animations},
            {"Ani-Interval Delete", 7},  {"Ani-Interval MoveRow", 8}};
}

struct PairsGame {
    explicit PairsGame(bool animations) : Home(PairsConfig(animations)) {
        auto ticker = std::make_unique<ManualTicker>();
        Ticks = ticker.get();
        GameSources sources;
        sources.AnimationTicks = std::move(ticker);
        sources.NewRandom = [] { return std::make_unique<PatternRandom>(PairsBoard); };
        Frm = Home.StartGame(std::move(sources));
        AnswerNamePrompt(*Frm);
        Frm->show();
    }
    const Board& B() const { return Frm->CurrentGame()->GetBoard(); }
    void Click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(Frm->FieldBox(), button, {},
                          CellCentre(*Frm->CurrentGame(), B().IndexOfCell(row, column)));
    }
    QString Message() const { return Frm->StatusBar()->PanelText(PanelMessage); }
    // Which of the four pairs are still on the field.
    QString PairsLeft() const {
        QString left;
        for (int column = 1; column <= 4; ++column) {
            left += B().Stones[B().IndexOfCell(1, column)].Present ? QLatin1Char('P')
                                                                   : QLatin1Char('.');
        }
        return left;
    }

    GameHome Home;
    ManualTicker* Ticks = nullptr;
    std::unique_ptr<TfrmGame> Frm;
};

// Holds Shift the way the keyboard does, so that the window's query of the keyboard sees it.
void SetShift(TfrmGame& frm, bool held) {
    if (held) {
        QTest::keyPress(frm.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    } else {
        QTest::keyRelease(frm.windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    }
}

} // namespace

class PresenterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void AMoveShowsThinkingUntilItsLastFrame() {
        PairsGame g(true);
        QCOMPARE(g.PairsLeft(), QStringLiteral("PPPP"));
        QVERIFY(!g.Frm->FieldBox()->toolTip().isEmpty());
        g.Click(1, 1);
        QCOMPARE(g.Message(), LoadStr(TextId::Thinking));
        QVERIFY(g.Frm->BusyCursor());
        QVERIFY(g.Frm->Director().Busy());
        QVERIFY(g.Frm->UndoButton()->isEnabled());
        QCOMPARE(g.Frm->FieldBox()->toolTip(), QString());
        // The board is resolved at once; the field follows frame by frame.
        QCOMPARE(g.PairsLeft(), QStringLiteral(".PPP"));
        QCOMPARE(g.Ticks->RunOut(), 4);
        QCOMPARE(g.Ticks->Intervals, (std::vector<int>(4, 7)));
        QCOMPARE(g.Message(), QString());
        QVERIFY(!g.Frm->BusyCursor());
        QVERIFY(!g.Frm->Director().Busy());
        QCOMPARE(g.Frm->StatusBar()->PanelText(PanelLeft), QStringLiteral("10"));
    }

    // Only the move's own message goes at its end: one written meanwhile (the count-down's
    // "time is up", say) stays.
    void AMessageWrittenDuringTheMoveStays() {
        PairsGame g(true);
        g.Click(1, 1);
        g.Ticks->Tick();
        g.Frm->SetMessage(TextId::TimeIsUp);
        g.Ticks->RunOut();
        QCOMPARE(g.Message(), LoadStr(TextId::TimeIsUp));
        QVERIFY(!g.Frm->BusyCursor());
    }

    void ClicksDuringAMoveAreReplayedInOrder() {
        PairsGame g(true);
        g.Click(1, 1);
        g.Ticks->Tick();
        // A middle click that waits takes stones as a left click; a right click that waits asks
        // for the hints of its cell and takes nothing.
        g.Click(1, 2, Qt::RightButton);
        g.Click(1, 3, Qt::MiddleButton);
        g.Click(2, 4);
        QCOMPARE(g.Frm->Director().WaitingClicks(), std::size_t(3));
        QCOMPARE(g.PairsLeft(), QStringLiteral(".PPP"));
        QCOMPARE(g.Ticks->RunOut(), 3 + 4 * 2);
        QCOMPARE(g.PairsLeft(), QStringLiteral(".P.."));
        QCOMPARE(g.Frm->CurrentGame()->HistoryLength(), std::size_t(3));
        QVERIFY(g.Frm->ExistingHintsWindow() != nullptr);
        QVERIFY(g.Frm->ExistingHintsWindow()->isVisible());
        QCOMPARE(g.Frm->Director().WaitingClicks(), std::size_t(0));
        const QString fault = FirstDifference(g.Frm->FieldBox()->Canvas(), [&] {
            QImage repainted = g.Frm->FieldBox()->Canvas();
            g.Frm->CurrentRenderer()->PaintAll(repainted, g.B(), {});
            return repainted;
        }());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void ClicksDuringAReplayedMoveAreDropped() {
        PairsGame g(true);
        g.Click(1, 1);
        g.Click(1, 2);
        // The first move's four frames; then the waiting click is replayed and animates.
        for (int i = 0; i < 4; ++i) {
            g.Ticks->Tick();
        }
        QCOMPARE(g.PairsLeft(), QStringLiteral("..PP"));
        QVERIFY(g.Frm->Director().Busy());
        g.Click(1, 3);
        g.Ticks->RunOut();
        QCOMPARE(g.PairsLeft(), QStringLiteral("..PP"));
        QCOMPARE(g.Frm->CurrentGame()->HistoryLength(), std::size_t(2));
    }

    // An undo pressed during a move runs after it, with the Shift key as it was at the press.
    void AnUndoThatWaitsKeepsTheShiftOfItsPress() {
        PairsGame g(true);
        g.Click(1, 1);
        g.Ticks->RunOut();
        g.Click(1, 2);
        SetShift(*g.Frm, true);
        QTest::mouseClick(g.Frm->UndoButton(), Qt::LeftButton, Qt::ShiftModifier);
        SetShift(*g.Frm, false);
        QCOMPARE(g.PairsLeft(), QStringLiteral("..PP"));
        g.Ticks->RunOut();
        QCOMPARE(g.PairsLeft(), QStringLiteral("PPPP"));
        QCOMPARE(g.Frm->CurrentGame()->HistoryLength(), std::size_t(0));
        QVERIFY(!g.Frm->UndoButton()->isEnabled());
        QCOMPARE(g.Message(), QString());
    }

    void UndoAfterTheEndAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pairsAfter");
        QTest::newRow("no") << QStringLiteral("&Nein") << QStringLiteral("....");
        QTest::newRow("yes") << QStringLiteral("&Ja") << QStringLiteral("...P");
    }
    void UndoAfterTheEndAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(QString, pairsAfter);
        PairsGame g(false);
        for (int column = 1; column <= 4; ++column) {
            g.Click(1, column);
        }
        QVERIFY(!g.Frm->CurrentGame()->GameRunning());
        QCOMPARE(g.Frm->Stats().Statistics.GamesPlayed, 1);
        const MessageBoxCatcher box(answer);
        QTest::mouseClick(g.Frm->UndoButton(), Qt::LeftButton);
        QVERIFY(box.Seen());
        QCOMPARE(box.Title, QStringLiteral("Warnung"));
        // One line break between the two sentences.
        QCOMPARE(box.Text, LoadStr(TextId::CheatAlarm) + QLatin1Char('\n') +
                               LoadStr(TextId::ContinueQuestion));
        QCOMPARE(g.PairsLeft(), pairsAfter);
        QCOMPARE(g.Frm->CurrentGame()->GameRunning(), answer == QStringLiteral("&Ja"));
        QVERIFY(!g.Frm->Director().Busy());
    }
};

QTEST_MAIN(PresenterTest)
#include "qtest_presenter.moc"

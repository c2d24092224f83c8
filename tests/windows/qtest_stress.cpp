// SPDX-License-Identifier: GPL-3.0-or-later
// Random input as a restless player makes it: clicks anywhere (also in the middle of a move),
// undo with and without Shift, new games, and every question answered at random. The animation
// clock is wound by the test too, so the same seed gives the same run; the test plays each run
// twice and compares what it saw.
#include "core/game.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <random>

using namespace tessalume;

using namespace window_test;

Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

constexpr std::uint32_t Seed = 20261222;
// How far outside the field a stray click may land.
constexpr int OutsideMargin = 6;

enum class Action {
    LeftClick,
    RightClick,
    MiddleClick,
    Undo,
    UndoWithShift,
    NewGame,
    Tick,
    RampClick,
    DropTick,
    SecondTick,
    Pause
};
constexpr std::array<Action, 11> Actions{
    Action::LeftClick,     Action::RightClick, Action::MiddleClick, Action::Undo,
    Action::UndoWithShift, Action::NewGame,    Action::Tick,        Action::RampClick,
    Action::DropTick,      Action::SecondTick, Action::Pause};
// How often each action is drawn, in the order of Actions. The ramp, the clocks and the pause
// do something only in an auto-drop game.
constexpr std::array<double, Actions.size()> ActionWeights{60, 6, 6, 12, 3, 1, 50, 10, 20, 15, 2};

// What a run has gone through; printed at its end, so a run that exercised nothing shows.
struct Tally {
    std::array<int, Actions.size()> Fired{};
    int DuringMove = 0;
    int GamesEnded = 0;
    int UndoWarningsYes = 0;
    int UndoWarningsNo = 0;
    QStringList OtherBoxes;
};

// The board and score last seen between moves at one depth of the undo history.
struct SeenState {
    std::vector<Stone> Stones;
    std::int32_t Score = 0;
};

// Mostly a stone that makes a move, otherwise anywhere on the field or a little outside it.
QPoint RandomPoint(const Game& game, std::mt19937& random) {
    const Board& board = game.GetBoard();
    std::vector<QPoint> playable;
    for (const Stone& stone : board.Stones) {
        if (IsPlayable(stone)) {
            playable.push_back(CellCentre(game, CellOf(board, stone)));
        }
    }
    if (!playable.empty() && std::uniform_int_distribution<int>(0, 9)(random) < 7) {
        return playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
    }
    const int width = game.RampWidth();
    const int height = game.GetBoard().RowCount * game.Settings().StoneHeight + 1;
    std::uniform_int_distribution<int> x(-OutsideMargin, width + OutsideMargin);
    std::uniform_int_distribution<int> y(-OutsideMargin, height + OutsideMargin);
    return {x(random), y(random)};
}

ConfigValues Quiet(const ConfigValues& extra) {
    ConfigValues config{{"Animationen", true}, {"Klänge", false}};
    config.insert(config.end(), extra.begin(), extra.end());
    return config;
}

// Holds Shift the way the keyboard does, so that the game's query of the keyboard sees it; the
// modifier of a test click alone does not reach that query.
void SetShift(TfrmGame& frm, bool held) {
    if (held) {
        QTest::keyPress(frm.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    } else {
        QTest::keyRelease(frm.windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    }
}

QByteArray Fingerprint(const Board& board) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const Stone& stone : board.Stones) {
        const std::array<std::uint32_t, 3> look{
            stone.Present, static_cast<std::uint32_t>(stone.Kind), stone.Colour};
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(look.data()),
                                    sizeof(std::uint32_t) * look.size()));
    }
    return hash.result().toHex().left(12);
}

// One run of steps actions; returns a line per step of what the game showed after it, and fails
// the test at the first step that breaks a rule.
QStringList Run(const ConfigValues& config, int steps, Tally& tally) {
    QStringList trace;
    GameHome home(config);
    std::mt19937 random(Seed);
    auto ticker = std::make_unique<ManualTicker>();
    auto dropTicker = std::make_unique<ManualTicker>();
    auto secondTicker = std::make_unique<ManualTicker>();
    ManualTicker& ticks = *ticker;
    ManualTicker& drops = *dropTicker;
    ManualTicker& seconds = *secondTicker;
    GameSources sources;
    sources.AnimationTicks = std::move(ticker);
    sources.DropTicks = std::move(dropTicker);
    sources.SecondTicks = std::move(secondTicker);
    sources.NewRandom = [&random] { return std::make_unique<SeededRandom>(random()); };
    const auto frm = home.StartGame(std::move(sources));
    if (!home.StartMessage().isEmpty()) {
        qWarning("start: %s", qPrintable(home.StartMessage()));
        return {};
    }
    AnswerNamePrompt(*frm);
    frm->show();
    if (!QTest::qWaitForWindowExposed(frm.get())) {
        qWarning("the window was not shown");
        return {};
    }

    const QString cheatWarning = Text(TextId::CheatAlarm);
    // Every box the game opens is answered at once, at random.
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->text() < b->text(); });
        QAbstractButton* answer =
            buttons[std::uniform_int_distribution<qsizetype>(0, buttons.size() - 1)(random)];
        if (!box->text().startsWith(cheatWarning)) {
            tally.OtherBoxes << box->text();
        } else if (answer->text() == QStringLiteral("&Ja")) {
            ++tally.UndoWarningsYes;
        } else {
            ++tally.UndoWarningsNo;
        }
        answer->click();
    });
    answerer.start();

    std::vector<SeenState> seen;
    std::discrete_distribution<std::size_t> pickAction(ActionWeights.begin(), ActionWeights.end());
    for (int step = 1; step <= steps; ++step) {
        const Action action = Actions[pickAction(random)];
        const Game* game = frm->CurrentGame();
        const bool wasRunning = game->GameRunning();
        ++tally.Fired[static_cast<std::size_t>(action)];
        if (frm->Director().Busy()) {
            ++tally.DuringMove;
        }
        switch (action) {
        case Action::LeftClick:
        case Action::RightClick:
        case Action::MiddleClick: {
            const Qt::MouseButton button = action == Action::LeftClick    ? Qt::LeftButton
                                           : action == Action::RightClick ? Qt::RightButton
                                                                          : Qt::MiddleButton;
            QTest::mouseClick(frm->FieldBox(), button, {}, RandomPoint(*game, random));
            break;
        }
        case Action::Undo:
        case Action::UndoWithShift: {
            const bool withShift = action == Action::UndoWithShift;
            if (withShift) {
                SetShift(*frm, true);
            }
            QTest::mouseClick(frm->UndoButton(), Qt::LeftButton,
                              withShift ? Qt::ShiftModifier : Qt::NoModifier);
            if (withShift) {
                SetShift(*frm, false);
            }
            break;
        }
        case Action::NewGame:
            QTest::mouseClick(frm->NewButton(), Qt::LeftButton);
            break;
        case Action::RampClick: {
            std::uniform_int_distribution<int> x(-OutsideMargin, game->RampWidth() + OutsideMargin);
            QTest::mouseClick(static_cast<QWidget*>(frm->RampBox()), Qt::LeftButton, {},
                              QPoint(x(random), std::uniform_int_distribution<int>(0, 9)(random)));
            break;
        }
        case Action::DropTick:
            drops.Tick();
            break;
        case Action::SecondTick:
            seconds.Tick();
            break;
        case Action::Pause:
            frm->Suspend();
            break;
        case Action::Tick:
            // A few frames, or the rest of the move.
            if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
                ticks.RunOut();
            }
            for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0; --n) {
                ticks.Tick();
            }
            break;
        }
        game = frm->CurrentGame();
        if (game == nullptr) {
            qWarning("step %d: no game", step);
            return {};
        }
        if (wasRunning && !game->GameRunning()) {
            ++tally.GamesEnded;
        }

        const Board& board = game->GetBoard();
        const bool busy = frm->Director().Busy();
        const auto fail = [&](const QString& what) {
            qWarning("step %d (action %d): %s", step, int(action), qPrintable(what));
            return QStringList{};
        };
        if (const QString fault = Inconsistency(board); !fault.isEmpty()) {
            return fail(fault);
        }
        if (busy != ticks.Due()) {
            return fail(QStringLiteral("busy %1 with a tick due %2").arg(busy).arg(ticks.Due()));
        }
        // A stone thrown in from the ramp falls without the busy pointer; nothing leaves it on.
        if (frm->BusyCursor() && !busy) {
            return fail(
                QStringLiteral("busy cursor %1 while busy %2").arg(frm->BusyCursor()).arg(busy));
        }
        trace << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(int(action))
                     .arg(QString::fromLatin1(Fingerprint(board)))
                     .arg(board.Score)
                     .arg(game->HistoryLength())
                     .arg(busy)
                     .arg(game->RampStones().size());
        if (busy) {
            continue;
        }
        // Between moves: nothing waits, and the window shows the board as it is.
        if (frm->Director().WaitingClicks() != 0) {
            return fail(QStringLiteral("clicks left waiting"));
        }
        if (frm->UndoButton()->isEnabled() != game->CanUndo()) {
            return fail(QStringLiteral("undo button %1").arg(frm->UndoButton()->isEnabled()));
        }
        const std::size_t depth = game->HistoryLength();
        if (depth < seen.size() && seen[depth].Stones == board.Stones &&
            board.Score != seen[depth].Score) {
            return fail(QStringLiteral("score %1 for a board seen with %2")
                            .arg(board.Score)
                            .arg(seen[depth].Score));
        }
        seen.resize(depth + 1);
        seen[depth] = {board.Stones, board.Score};
        const TStatusBar& bar = *frm->StatusBar();
        const QString third =
            QString::number(game->Settings().LowScore ? board.GroupStones : board.Score);
        if (bar.PanelText(PanelLeft) != QString::number(board.StonesLeft) ||
            bar.PanelText(PanelGroupsOrScore) != third) {
            return fail(QStringLiteral("status bar shows %1 / %2")
                            .arg(bar.PanelText(PanelLeft), bar.PanelText(PanelGroupsOrScore)));
        }
        // A paused game hides the field; it is painted whole when it shows again.
        if (!frm->FieldBox()->isVisible()) {
            continue;
        }
        // A full paint still due is carried out first; a canvas left wrong without one shows.
        frm->FieldBox()->repaint();
        QImage repainted = frm->FieldBox()->Canvas();
        frm->CurrentRenderer()->PaintAll(repainted, board, {});
        if (const QString drawFault = FirstDifference(frm->FieldBox()->Canvas(), repainted);
            !drawFault.isEmpty()) {
            return fail(drawFault);
        }
    }
    return trace;
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        qInfo("random seed %u", Seed);
    }

    void SurvivesRandomInput_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<int>("steps");
        // Games on the small board end often enough for both answers to the undo warning.
        QTest::addColumn<bool>("bothAnswers");
        QTest::addColumn<bool>("animated");
        const ConfigValues small{
            {"Fenster anpassen", false}, {"Anzahl Spalten", 8}, {"Anzahl Zeilen", 8}};
        QTest::newRow("8x8") << Quiet(small) << 3000 << true << true;
        QTest::newRow("default board") << Quiet({}) << 1500 << false << true;
        ConfigValues special = small;
        special.push_back({"Actions", true});
        special.push_back({"Action-Häufigkeit", 4});
        QTest::newRow("8x8 with special stones") << Quiet(special) << 3000 << true << true;
        ConfigValues plain = small;
        plain.push_back({"Animationen", false});
        QTest::newRow("8x8 without animations") << Quiet(plain) << 1500 << true << false;
        ConfigValues autoDrop = small;
        autoDrop.push_back({"Auto-Drop", true});
        autoDrop.push_back({"Spielzeit", 10});
        autoDrop.push_back({"Neuer Stein alle", 2});
        autoDrop.push_back({"Actions", true});
        autoDrop.push_back({"Action-Häufigkeit", 6});
        QTest::newRow("8x8 auto-drop") << Quiet(autoDrop) << 3000 << false << true;
    }
    void SurvivesRandomInput() {
        QFETCH(ConfigValues, config);
        QFETCH(int, steps);
        QFETCH(bool, bothAnswers);
        QFETCH(bool, animated);
        Tally tally;
        const QStringList first = Run(config, steps, tally);
        QCOMPARE(first.size(), steps);
        qInfo("%d steps; left/right/middle clicks %d/%d/%d, undo %d, undo with Shift %d, new "
              "game %d, ticks %d, ramp clicks %d, drop ticks %d, seconds %d, pauses %d; %d during "
              "a move; %d games ended; undo warnings yes/no %d/%d",
              steps, tally.Fired[0], tally.Fired[1], tally.Fired[2], tally.Fired[3], tally.Fired[4],
              tally.Fired[5], tally.Fired[6], tally.Fired[7], tally.Fired[8], tally.Fired[9],
              tally.Fired[10], tally.DuringMove, tally.GamesEnded, tally.UndoWarningsYes,
              tally.UndoWarningsNo);
        QCOMPARE(tally.OtherBoxes, QStringList());
        QCOMPARE(tally.DuringMove > 0, animated);
        if (bothAnswers) {
            QVERIFY(tally.UndoWarningsYes > 0);
            QVERIFY(tally.UndoWarningsNo > 0);
        }
        // The same seed plays the same run.
        Tally again;
        QCOMPARE(Run(config, steps, again), first);
    }
};

QTEST_MAIN(StressTest)
#include "qtest_stress.moc"

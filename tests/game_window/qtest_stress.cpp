#include "core/game.h"
#include "core/text_ids.h"
#include "game_window/field_box.h"
#include "game_window/frm_game.h"
#include "game_window/game_session.h"
#include "game_window/speed_button.h"
#include "game_window/status_bar.h"
#include "settings/strings.h"
#include "stats/ui/frm_stats.h"
#include "support_field_checks.h"
#include "support_game_home.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>
#include <random>

using namespace window_test;

Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

constexpr std::uint32_t Seed = 20261222;
// Each action fires up to this many milliseconds after it was scheduled, and the event loop then
// runs for up to as long: actions land inside a running move as well as between moves.
constexpr int LongestDelayMs = 3;
// How far outside the field a stray click may land.
constexpr int OutsideMargin = 6;

enum class Action { LeftClick, RightClick, MiddleClick, Undo, UndoWithShift, NewGame };
constexpr std::array<Action, 6> Actions{Action::LeftClick,     Action::RightClick,
                                        Action::MiddleClick,   Action::Undo,
                                        Action::UndoWithShift, Action::NewGame};
// How often each action is drawn, in the order of Actions.
constexpr std::array<double, Actions.size()> ActionWeights{60, 6, 6, 12, 3, 1};

// What a run has gone through; printed at its end, so a run that exercised nothing shows.
struct Tally {
    std::array<int, Actions.size()> Fired{};
    int DuringMove = 0;
    int GamesEnded = 0;
    int UndoWarningsYes = 0;
    int UndoWarningsNo = 0;
    QStringList OtherBoxes;
    // Actions whose outcome was not what the player asked for.
    QStringList Faults;
};

// The board and score last seen between moves at one depth of the undo history.
struct SeenState {
    std::vector<Stone> Stones;
    std::int32_t Score = 0;
};

// The centres of the stones a left click would take away.
std::vector<QPoint> PlayablePoints(const Board& board) {
    std::vector<QPoint> points;
    for (const Stone& stone : board.Stones) {
        if (IsPlayable(stone)) {
            points.push_back(CellCentre(board, stone));
        }
    }
    return points;
}

// Mostly a stone that makes a move, otherwise anywhere on the field or a little outside it.
QPoint RandomPoint(const Board& board, std::mt19937& random) {
    const std::vector<QPoint> playable = PlayablePoints(board);
    if (!playable.empty() && std::bernoulli_distribution(0.7)(random)) {
        return playable[std::uniform_int_distribution<std::size_t>(0, playable.size() - 1)(random)];
    }
    std::uniform_int_distribution<int> x(-OutsideMargin, board.FieldWidth() + OutsideMargin);
    std::uniform_int_distribution<int> y(-OutsideMargin, board.FieldHeight() + OutsideMargin);
    return {x(random), y(random)};
}

ConfigValues FastAnimations(const ConfigValues& extra) {
    ConfigValues config{{"Animationen", true},         {"Ani-Interval Delete", 1},
                        {"Ani-Interval MoveStone", 1}, {"Ani-Interval MoveRow", 1},
                        {"Ani-Interval Drop", 1},      {"Klänge", false}};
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
        const ConfigValues small{
            {"Fenster anpassen", false}, {"Anzahl Spalten", 8}, {"Anzahl Zeilen", 8}};
        QTest::newRow("8x8") << FastAnimations(small) << 1200 << true;
        QTest::newRow("default board") << FastAnimations({}) << 500 << false;
        ConfigValues special = small;
        special.push_back({"Actions", true});
        special.push_back({"Action-Häufigkeit", 4});
        QTest::newRow("8x8 with special stones") << FastAnimations(special) << 1200 << true;
    }
    void SurvivesRandomInput() {
        QFETCH(ConfigValues, config);
        QFETCH(int, steps);
        QFETCH(bool, bothAnswers);
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->StatsWindow()->SetNamePrompt(
            [](const std::string&) { return std::optional<std::string>("Tester"); });
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));

        std::mt19937 random(Seed);
        Tally tally;
        const QString cheatWarning = Text(TextId::CheatAlarm);
        // Every box the game opens is answered at once, at random.
        QTimer answerer;
        answerer.setInterval(1);
        connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            const QList<QAbstractButton*> buttons = box->buttons();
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

        // Clicks the undo button; when it acts at once, notes a result other than the one asked
        // for.
        const auto clickUndo = [&](bool withShift) {
            // Holding Shift runs the event loop: the game is looked at once Shift is down.
            if (withShift) {
                SetShift(*frm, true);
            }
            Game* game = frm->CurrentGame();
            // Between moves, undo of a running game acts at once: no box, no animation, so the
            // game is still the one that was clicked when the click returns.
            const std::size_t before =
                game != nullptr && game->GameRunning && !game->MoveInProgress()
                    ? game->MoveHistory.size()
                    : 0;
            QTest::mouseClick(frm->bttUndo, Qt::LeftButton,
                              withShift ? Qt::ShiftModifier : Qt::NoModifier);
            if (before > 0) {
                const Board& board = game->GetBoard();
                const std::size_t expected = withShift ? 0 : before - 1;
                if (game->MoveHistory.size() != expected ||
                    (withShift && (board.StonesLeft != board.TotalStones || board.Score != 0))) {
                    tally.Faults << QStringLiteral(
                                        "undo%1 of %2 moves left %3 moves, %4 stones, score %5")
                                        .arg(withShift ? " with Shift" : "")
                                        .arg(before)
                                        .arg(game->MoveHistory.size())
                                        .arg(board.StonesLeft)
                                        .arg(board.Score);
                }
            }
            if (withShift) {
                SetShift(*frm, false);
            }
        };
        const auto fire = [&](Action action) {
            Game* game = frm->CurrentGame();
            if (game == nullptr) {
                return;
            }
            ++tally.Fired[static_cast<std::size_t>(action)];
            if (game->MoveInProgress()) {
                ++tally.DuringMove;
            }
            const bool wasRunning = game->GameRunning;
            switch (action) {
            case Action::LeftClick:
            case Action::RightClick:
            case Action::MiddleClick: {
                const Qt::MouseButton button = action == Action::LeftClick    ? Qt::LeftButton
                                               : action == Action::RightClick ? Qt::RightButton
                                                                              : Qt::MiddleButton;
                QTest::mouseClick(frm->imgMain, button, {}, RandomPoint(game->GetBoard(), random));
                break;
            }
            case Action::Undo:
            case Action::UndoWithShift:
                clickUndo(action == Action::UndoWithShift);
                break;
            case Action::NewGame:
                QTest::mouseClick(frm->bttNew, Qt::LeftButton);
                break;
            }
            if (Game* now = frm->CurrentGame(); now != nullptr && wasRunning && !now->GameRunning) {
                ++tally.GamesEnded;
            }
        };

        // By depth of the undo history: a board that undo brings back comes with its score.
        std::vector<SeenState> seen;
        std::discrete_distribution<std::size_t> pickAction(ActionWeights.begin(),
                                                           ActionWeights.end());
        std::uniform_int_distribution<int> delay(0, LongestDelayMs);
        std::uniform_int_distribution<int> wait(1, LongestDelayMs);
        QElapsedTimer clock;
        clock.start();
        for (int step = 1; step <= steps; ++step) {
            const Action action = Actions[pickAction(random)];
            QTimer::singleShot(delay(random), frm.get(), [&fire, action] { fire(action); });
            QTest::qWait(wait(random));

            const QString at = QStringLiteral("step %1: ").arg(step);
            QVERIFY2(tally.Faults.isEmpty(), qPrintable(at + tally.Faults.join(", ")));
            Game* game = frm->CurrentGame();
            QVERIFY2(game != nullptr, qPrintable(at + "no game"));
            // The test runs outside every event loop: whatever an action started has ended.
            QVERIFY2(!game->MoveInProgress(), qPrintable(at + "move still in progress"));
            const Board& board = game->GetBoard();
            const QString fault = Inconsistency(board);
            QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
            QVERIFY2(game->PendingClicks.empty(), qPrintable(at + "clicks left waiting"));
            QVERIFY2(!game->AnimationBusy, qPrintable(at + "animation flag left set"));
            QVERIFY2(!frm->BusyCursor(), qPrintable(at + "busy cursor left on"));
            QCOMPARE(frm->bttUndo->isEnabled(), !game->MoveHistory.empty());
            const std::size_t depth = game->MoveHistory.size();
            if (depth < seen.size() && seen[depth].Stones == board.Stones) {
                QCOMPARE(board.Score, seen[depth].Score);
            }
            seen.resize(depth + 1);
            seen[depth] = {board.Stones, board.Score};
            const TStatusBar& bar = *frm->statusMain;
            QCOMPARE(bar.PanelText(PanelTotal), QString::number(board.TotalStones));
            QCOMPARE(bar.PanelText(PanelLeft), QString::number(board.StonesLeft));
            QCOMPARE(bar.PanelText(PanelGroupsOrScore),
                     QString::number(game->Settings().LowScore ? board.GroupStones : board.Score));
            // A full paint still due is carried out first; a canvas left wrong without one
            // shows here.
            frm->imgMain->repaint();
            QImage repainted = frm->imgMain->Canvas();
            frm->CurrentRenderer()->PaintAll(repainted, board, DrawFlagsOf(*game));
            const QString drawFault = FirstDifference(frm->imgMain->Canvas(), repainted);
            QVERIFY2(drawFault.isEmpty(), qPrintable(at + drawFault));
        }
        answerer.stop();

        qInfo("%d steps in %lld ms; left/right/middle clicks %d/%d/%d, undo %d, undo with Shift "
              "%d, new game %d; %d fired during a move; %d games ended; undo "
              "warnings yes/no %d/%d",
              steps, static_cast<long long>(clock.elapsed()), tally.Fired[0], tally.Fired[1],
              tally.Fired[2], tally.Fired[3], tally.Fired[4], tally.Fired[5], tally.DuringMove,
              tally.GamesEnded, tally.UndoWarningsYes, tally.UndoWarningsNo);
        QCOMPARE(tally.OtherBoxes, QStringList());
        QVERIFY(tally.DuringMove > 0);
        if (bothAnswers) {
            QVERIFY(tally.UndoWarningsYes > 0);
            QVERIFY(tally.UndoWarningsNo > 0);
        }
    }
};

QTEST_MAIN(StressTest)
#include "qtest_stress.moc"

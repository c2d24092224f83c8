// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game window through real key events at whichever part has the focus, and the
// boss key with minimising and restoring. Every clock is wound by hand.
#include "app/program_entry.h"
#include "app/window_hooks.h"
#include "core/game.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "ui/speed_button.h"
#include "windows/config/frm_cfg.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/hints/frm_hints.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

// A 6 x 6 board whose first column is one group and whose top right corner is a pair; the rest
// are stripes without any.
std::vector<int> Board6x6() {
    // Filled row by row, counting from 1. The first row is 4 3 0 1 4 4 and the second 4 0 1 2 3 0.
    // Neighbouring stripes differ by one in both directions, so they form no group, and 4 cannot
    // come out of the remainder, so the two groups stay apart from the stripes.
    std::vector<int> pattern;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 6; ++column) {
            pattern.push_back(column == 1 || (row == 1 && column >= 5) ? 4 : (row + column) % 4);
        }
    }
    return pattern;
}

// The tickers are handed over without keeping a pointer, so nothing can wind them and time stands
// still in the tests that start this way.
std::unique_ptr<TfrmGame> Start(GameHome& home) {
    GameSources sources;
    sources.AnimationTicks = std::make_unique<ManualTicker>();
    sources.DropTicks = std::make_unique<ManualTicker>();
    sources.SecondTicks = std::make_unique<ManualTicker>();
    const std::vector<int> board = Board6x6();
    // Captures a copy of the pattern, since the window calls this after Start has returned. A new
    // game gets the same board again, which is why the tests can tell one by its 36 stones.
    sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
    auto frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*frm);
    frm->show();
    return frm;
}

// The 6 x 6 size must agree with the 36 values of Board6x6.
ConfigValues Config(bool autoDrop, bool undo) {
    return {{"Auto-Drop", autoDrop}, {"Spielzeit", 60},      {"Undo-Infos", undo},
            {"Klänge", false},       {"Animationen", false}, {"Fenster anpassen", false},
            {"Anzahl Spalten", 6},   {"Anzahl Zeilen", 6}};
}

// Takes the first column's group.
void MakeAMove(TfrmGame& frm) {
    // Cell 30 is 5 * 6, so with six columns it lies in the first one. The move takes six stones
    // and leaves 30 of 36.
    QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {}, CellCentre(*frm.CurrentGame(), 30));
}

// A name other than the three gives the window itself. The rows use "window" for that, but a
// misspelt name would end up there too.
QWidget* Part(TfrmGame& frm, const QString& name) {
    if (name == QLatin1String("field")) {
        return frm.FieldBox();
    }
    if (name == QLatin1String("undo")) {
        return frm.UndoButton();
    }
    if (name == QLatin1String("help")) {
        return frm.HelpButton();
    }
    return &frm;
}

// The icon is asked for the picture's own size, and both sides are brought to one pixel format,
// because QImage does not treat images of different formats as equal.
bool SameImage(const QIcon& icon, const char* picture) {
    const QImage expected = ResourceImage(QString::fromLatin1(picture));
    return icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
           expected.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void KeysAtAnyPart_data() {
        QTest::addColumn<bool>("autoDrop");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // True for an undo and for a new game alike: both bring the board from 30 stones back to
        // 36, so the stone count does not tell them apart.
        QTest::addColumn<bool>("movedBack");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("statistics");

        QTest::newRow("N on the field: new game")
            << false << true << "field" << int(Qt::Key_N) << 0 << true << false << false;
        QTest::newRow("Ctrl+N on the undo button: new game")
            << false << true << "undo" << int(Qt::Key_N) << int(Qt::ControlModifier) << true
            << false << false;
        QTest::newRow("Backspace on the help button: undo")
            << false << true << "help" << int(Qt::Key_Backspace) << 0 << true << false << false;
        QTest::newRow("Z with undo disabled does nothing")
            << false << false << "field" << int(Qt::Key_Z) << 0 << false << false << false;
        QTest::newRow("Backspace with undo disabled does nothing")
            << true << false << "window" << int(Qt::Key_Backspace) << 0 << false << false << false;
        QTest::newRow("S without auto-drop: statistics only")
            << false << true << "field" << int(Qt::Key_S) << 0 << false << false << true;
        // In auto-drop the statistics key pauses as well, so this row expects two effects where
        // the same key without auto-drop has one.
        QTest::newRow("Ctrl+S in auto-drop: statistics and pause")
            << true << true << "help" << int(Qt::Key_S) << int(Qt::ControlModifier) << false << true
            << true;
        QTest::newRow("P in auto-drop: pause")
            << true << true << "field" << int(Qt::Key_P) << 0 << false << true << false;
        QTest::newRow("P without auto-drop does nothing")
            << false << true << "field" << int(Qt::Key_P) << 0 << false << false << false;
    }

    void KeysAtAnyPart() {
        QFETCH(bool, autoDrop);
        QFETCH(bool, undo);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, movedBack);
        QFETCH(bool, paused);
        QFETCH(bool, statistics);

        GameHome home(Config(autoDrop, undo));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // The count-down window exists in auto-drop games and is missing in the others.
        QCOMPARE(frm->CountDownWindow() != nullptr, autoDrop);
        MakeAMove(*frm);
        QCOMPARE(frm->CurrentGame()->GetBoard().StonesLeft, 30);

        QWidget* part = Part(*frm, focus);
        part->setFocus();
        // The key is sent straight to the part. This check makes sure that the part really took
        // the focus, as it would have to for a player's key press to arrive there.
        QCOMPARE(frm->focusWidget(), part);
        QTest::keyClick(part, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Still 30 stones means that the key neither took the move back nor started a new game.
        QCOMPARE(frm->CurrentGame()->GetBoard().StonesLeft, movedBack ? 36 : 30);
        QCOMPARE(frm->Director().GamePaused(), paused);
        QCOMPARE(frm->StatsWindow()->isVisible(), statistics);
        if (paused) {
            // The same key again goes on with the game.
            QTest::keyClick(part, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(!frm->Director().GamePaused());
        }
    }

    void KeyDuringAMoveWaitsForItsEnd() {
        // Animations are on here, unlike in Config, so that a move takes time and a key can fall
        // into the middle of it.
        GameHome home({{"Animationen", true},
                       {"Klänge", false},
                       {"Fenster anpassen", false},
                       {"Anzahl Spalten", 6},
                       {"Anzahl Zeilen", 6}});
        GameSources sources;
        auto ticks = std::make_unique<ManualTicker>();
        // Taken before the ticker is moved into the sources, which leaves the local pointer null.
        // The window owns the ticker from then on.
        ManualTicker* clock = ticks.get();
        sources.AnimationTicks = std::move(ticks);
        const std::vector<int> board = Board6x6();
        sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
        const auto frm = home.StartGame(std::move(sources));
        AnswerNamePrompt(*frm);
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        MakeAMove(*frm);
        // The move gets on only when its clock is wound, so it stays unfinished here for as long
        // as the test needs.
        QVERIFY(frm->Director().Busy());
        QTest::keyClick(frm->FieldBox(), Qt::Key_N);
        // The key has not cut the move short. That it was not lost either shows at the end: the
        // finished move alone would leave 30 stones, and 36 means that the new game followed it.
        QVERIFY(frm->Director().Busy());
        // Winds the animation until its clock has nothing more to do.
        while (clock->Tick()) {
        }
        QCOMPARE(frm->CurrentGame()->GetBoard().StonesLeft, 36);
    }

    void HOpensTheHintsWithItsInstruction() {
        GameHome home(Config(false, true));
        const auto frm = Start(home);
        QTest::keyClick(frm.get(), Qt::Key_H);
        // Asked for after the key and checked for null before use, since the window has to be
        // there already for this call to give it.
        TfrmHints* hints = frm->ExistingHintsWindow();
        QVERIFY(hints != nullptr);
        QVERIFY(hints->isVisible());
        QVERIFY(hints->findChild<QLabel*>(QStringLiteral("lblInfo"))->isVisible());
        QCOMPARE(hints->findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
                 Text(TextId::HintsInfo));
    }

    void BossKeyInARunningAutoDropGame() {
        GameHome home(Config(true, true));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        frm->FieldBox()->setFocus();
        QTest::keyClick(frm->FieldBox(), Qt::Key_Escape);

        QCOMPARE(frm->windowTitle(), QStringLiteral("Microsoft Word - Document 1"));
        QVERIFY(SameImage(frm->windowIcon(), PictureName::WordIcon));
        QVERIFY(frm->isMinimized());
        QVERIFY(frm->BossKeyActive());
        // Paused once: not paused by the minimising and resumed again by the key.
        QVERIFY(frm->Director().GamePaused());
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), Text(TextId::GameSuspended));
        // The icon is saved for a person to look at if TESSALUME_SHOTS names a folder; otherwise
        // nothing is written.
        const QString shots = qEnvironmentVariable("TESSALUME_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            frm->windowIcon().pixmap(32, 32).save(shots + QStringLiteral("/boss-key-icon.png"));
        }

        // Restoring undoes the whole key at once: title, icon and pause. The icon is compared at a
        // fixed 32 x 32, so both pictures have the same size.
        frm->showNormal();
        QCOMPARE(frm->windowTitle(), QStringLiteral("Tessalume!"));
        QCOMPARE(frm->windowIcon().pixmap(32, 32).toImage(),
                 ProgramIcon().pixmap(32, 32).toImage());
        QVERIFY(!frm->Director().GamePaused());

        // After the boss key every restore goes on with the game.
        frm->showMinimized();
        QVERIFY(frm->Director().GamePaused());
        frm->showNormal();
        QVERIFY(!frm->Director().GamePaused());
    }

    // Every window of the program on screen goes with the game window and comes back with it;
    // one the player had closed stays closed.
    void BossKeyTakesEveryWindowAlong() {
        GameHome home(Config(true, true));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // Opens the statistics, the hints, About, the help and the settings, and then hides the
        // settings again to stand for a window that the player had closed.
        QTest::keyClick(frm.get(), Qt::Key_S);
        QTest::keyClick(frm.get(), Qt::Key_H);
        QTest::keyClick(frm.get(), Qt::Key_A);
        QTest::keyClick(frm.get(), Qt::Key_F1);
        QTest::keyClick(frm.get(), Qt::Key_C);
        ConfigWindow()->hide();
        QWidgetList shown;
        QStringList titles;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Notes the windows themselves for the check after the restore, and their titles to
            // prove that the expected ones were open. The game window is left out, as it is
            // minimised and not hidden.
            if (window != frm.get() && window->isVisible()) {
                shown << window;
                titles << window->windowTitle();
            }
        }
        // Qt promises no order for the top-level windows, so the titles are sorted to match the
        // list below.
        titles.sort();
        // The statistics, the count-down, the hints, About and the help viewer.
        QCOMPARE(titles, QStringList({"Count down", "Statistik", "Tessalume!", "Tessalume! Hilfe",
                                      "Tips"}));

        frm->FieldBox()->setFocus();
        QTest::keyClick(frm->FieldBox(), Qt::Key_Escape);
        QVERIFY(frm->isMinimized());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The game window is excepted because Qt counts a minimised window as visible.
            QVERIFY2(!window->isVisible() || window == frm.get(),
                     qPrintable(window->windowTitle()));
        }

        frm->showNormal();
        for (QWidget* window : shown) {
            QVERIFY2(window->isVisible(), qPrintable(window->windowTitle()));
        }
        // Restoring brings back what the key had hidden and not whatever window exists.
        QVERIFY(!ConfigWindow()->isVisible());
        // A plain minimise takes them along as well.
        frm->showMinimized();
        QVERIFY(!frm->StatsWindow()->isVisible());
        frm->showNormal();
        QVERIFY(frm->StatsWindow()->isVisible());
    }

    void MinimiseWithoutTheBossKeyStaysPaused() {
        GameHome home(Config(true, true));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // The boss key was not pressed in this window, so the pause made by minimising outlasts
        // the restore and the player has to go on by hand. The title stays the game's own.
        frm->showMinimized();
        QVERIFY(frm->Director().GamePaused());
        frm->showNormal();
        QVERIFY(frm->Director().GamePaused());
        QCOMPARE(frm->windowTitle(), QStringLiteral("Tessalume!"));
    }
};

QTEST_MAIN(KeysTest)
#include "qtest_keys.moc"

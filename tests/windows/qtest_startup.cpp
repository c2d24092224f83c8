// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/config_key.h"
#include "support_game_home.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/stats/frm_stats.h"
#include "windows/stats/text_column.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>

using namespace tessalume;

using namespace window_test;

// Qt Test carries the values of a data column as QVariant, so addColumn and QFETCH need this type
// declared to the meta-type system, at global scope and ahead of their first use.
Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// Present normal stones with at least one same-coloured present neighbour, counted afresh.
int CountGroupStones(const Board& board) {
    int count = 0;
    for (int cell = 0; cell < board.TotalStones; ++cell) {
        const Stone& stone = board.Stones[static_cast<std::size_t>(cell)];
        // Stones that are gone or of another kind than Normal can't open a group count of their
        // own.
        if (!stone.Present || stone.Kind != StoneKind::Normal) {
            continue;
        }
        for (int n : board.Neighbours(cell)) {
            // The test for n >= 0 has to come first: a negative entry stands for no neighbour and
            // would index outside the board.
            if (n >= 0 && board.Stones[n].Present && board.Stones[n].Colour == stone.Colour) {
                ++count;
                // One matching neighbour is enough. Without the break, three stones of one colour
                // in a row would count 1 + 2 + 1 = 4 instead of 3.
                break;
            }
        }
    }
    return count;
}

} // namespace

// Starts the real game window on a prepared store and checks what it shows, both after a good
// start and after one that fails and is repaired. Qt Test runs the private slots in the order they
// are declared, and a slot ending in _data fills the table for the slot of the same name. Each
// test makes its own GameHome and window; changes to the store go through a short-lived TSysComp,
// and a new game then has to pick them up.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Each test drops its window at its end. By default Qt would take the closing of the last
    // window as the signal to quit the application, with further tests still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void StartsWithTheStoredSettings_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<int>("rampHeight");
        QTest::addColumn<int>("scorePanelWidth");
        // The default window of 203 x 391 follows from 10 x 16 stones of 20 x 21 pixels: 200 + 3
        // wide, and 336 + 33 for the tool bar + 19 for the status bar + 3 high.
        QTest::newRow("empty store") << ConfigValues{} << QSize(203, 391) << 0 << 27;
        // The ramp adds its height to the window: 391 + 23 = 414. The field keeps its size.
        QTest::newRow("auto-drop")
            << ConfigValues{{"Auto-Drop", true}} << QSize(203, 414) << 23 << 27;
        // The score panel is 6 pixels wider than the group count it replaces; the message panel
        // gives them up, so the window stays as wide.
        QTest::newRow("high score")
            << ConfigValues{{"Low-Score", false}} << QSize(203, 391) << 0 << 33;
        // A mode no dialog writes is the built-in picture, not a start that fails every time.
        QTest::newRow("unknown background mode")
            << ConfigValues{{"Hintergrund-Modus", 4}} << QSize(203, 391) << 0 << 27;
        QTest::newRow("background mode of 255")
            << ConfigValues{{"Hintergrund-Modus", 255}} << QSize(203, 391) << 0 << 27;
        // With fitting off the stored numbers count as they are: 12 * 30 + 3 = 363 wide and 7 * 25
        // + 33 + 19 + 3 = 230 high. The 3 is a frame pixel on either side and the closing edge
        // line of the field.
        QTest::newRow("no fitting, 12x7 of 30x25")
            << ConfigValues{{"Fenster anpassen", false},
                            {"Anzahl Spalten", 12},
                            {"Anzahl Zeilen", 7},
                            {"Stein Breite", 30},
                            {"Stein Höhe", 25}}
            << QSize(12 * 30 + 3, 7 * 25 + 33 + 19 + 3) << 0 << 27;
    }
    void StartsWithTheStoredSettings() {
        QFETCH(ConfigValues, config);
        QFETCH(QSize, clientSize);
        QFETCH(int, rampHeight);
        QFETCH(int, scorePanelWidth);
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));

        // It opens at the size the settings give the field, and the player may resize it.
        QCOMPARE(frm->size(), clientSize);
        // The width may already be the smallest allowed, hence <=, but the height must leave room
        // to shrink.
        QVERIFY(frm->minimumSize().width() <= clientSize.width());
        QVERIFY(frm->minimumSize().height() < clientSize.height());
        QVERIFY(frm->maximumSize().width() > clientSize.width());
        QVERIFY(frm->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(frm->windowTitle(), QStringLiteral("Tessalume!"));
        QCOMPARE(frm->ToolBarPanel()->geometry(), QRect(0, 0, clientSize.width(), 33));
        QCOMPARE(frm->StatusBar()->geometry(),
                 QRect(0, clientSize.height() - 19, clientSize.width(), 19));
        QCOMPARE(frm->RampBox()->isVisible(), rampHeight > 0);
        QCOMPARE(frm->RampBox()->height(), rampHeight);
        // The position is relative to a parent below the tool bar, so its 33 pixels count in the
        // height but not in y. With the ramp, y is 1 + 23 = 24 and the height 414 - 33 - 19 - 23 -
        // 2 = 337, the same as without it.
        QCOMPARE(frm->FieldBox()->geometry(),
                 QRect(1, 1 + rampHeight, clientSize.width() - 2,
                       clientSize.height() - 33 - 19 - rampHeight - 2));
        QVERIFY(frm->FieldBox()->isVisible());
        // These flags and the override cursor are the marks of a start still under way; a failed
        // start leaves them set, as HandEditedStoreFailsTheStartVisibly checks.
        QVERIFY(!frm->SettingUpGame());
        QVERIFY(!frm->BusyCursor());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        const Game* game = frm->CurrentGame();
        QVERIFY(game != nullptr);
        const Board& board = game->GetBoard();
        // The geometry that places the stones and the widget that shows them must agree to the
        // pixel, edge line included.
        QCOMPARE(frm->CurrentField()->Width(), frm->FieldBox()->width());
        QCOMPARE(frm->CurrentField()->Height(), frm->FieldBox()->height());
        QCOMPARE(board.StonesLeft, board.TotalStones);
        const bool lowScore = game->Settings().LowScore;
        // The third panel depends on the mode: Low-Score shows how many stones are in groups,
        // High-Score the points, which are 0 before the first move. The board is random, so the
        // group count is worked out from it here.
        const int third = lowScore ? CountGroupStones(board) : 0;
        TStatusBar& bar = *frm->StatusBar();
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.PanelText(PanelTotal), QString::number(board.TotalStones));
        QCOMPARE(bar.PanelText(PanelLeft), QString::number(board.TotalStones));
        QCOMPARE(bar.PanelText(PanelGroupsOrScore), QString::number(third));
        QCOMPARE(bar.PanelText(PanelMessage), QStringLiteral("Lege los!"));
        QCOMPARE(bar.PanelWidth(PanelTotal), 27);
        QCOMPARE(bar.PanelWidth(PanelLeft), 27);
        QCOMPARE(bar.PanelWidth(PanelGroupsOrScore), scorePanelWidth);
        QCOMPARE(bar.PanelWidth(PanelArrow), 15);
        // The message panel takes what the other four leave: 203 - 27 - 27 - 27 - 15 = 107 by
        // default, 101 with the wider score panel.
        QCOMPARE(bar.PanelWidth(PanelMessage), clientSize.width() - 27 - 27 - scorePanelWidth - 15);
    }

    void DefaultGameHasTenColumnsOfSixteenRows() {
        GameHome home;
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        const Board& board = frm->CurrentGame()->GetBoard();
        QCOMPARE(board.ColumnCount, 10);
        QCOMPARE(board.RowCount, 16);
        QCOMPARE(frm->StatusBar()->PanelText(PanelTotal), QStringLiteral("160"));
        QCOMPARE(frm->StatusBar()->PanelText(PanelLeft), QStringLiteral("160"));
    }

    void ToolBarHasItsButtonsAndGermanHints() {
        GameHome home;
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        struct Expected {
            TSpeedButton* Button;
            QRect Geometry;
            const char* Hint;
        };
        // Positions are in pixels of the tool bar panel. The hints are UTF-8 because of their
        // umlauts and the middle dot, so they go through fromUtf8 below.
        const Expected expected[] = {
            {frm->NewButton(), {4, 2, 27, 27}, "Neues Spiel!"},
            {frm->UndoButton(),
             {36, 2, 25, 27},
             "Den letzten Zug zurücknehmen (mit Shift-Taste: Spiel neu starten)\n"
             "Wiederholen: Strg+Y oder Strg+Umschalt+Z"},
            {frm->InfoButton(),
             {64, 2, 27, 27},
             "Statistik über die bisherigen Spiele anzeigen...\nB: Analyse des Spiels · T: Tipp "
             "für den nächsten Zug"},
            {frm->CfgButton(), {94, 2, 27, 27}, "Tessalume! konfigurieren"},
            {frm->AboutButton(), {124, 2, 27, 27}, "Über Tessalume!"},
            {frm->HelpButton(), {154, 2, 27, 27}, "Hilfe: Tessalume! Fragen und Antworten"},
        };
        for (const Expected& e : expected) {
            QCOMPARE(e.Button->geometry(), e.Geometry);
            QCOMPARE(e.Button->toolTip(), QString::fromUtf8(e.Hint));
            QVERIFY(e.Button->autoRaise());
            QVERIFY(e.Button->HasGlyph());
        }
        // No move has been made, so there is nothing to undo: the button is disabled and draws
        // glyph state 1, while an enabled one draws state 0.
        QVERIFY(!frm->UndoButton()->isEnabled());
        QCOMPARE(frm->UndoButton()->GlyphState(), 1);
        QCOMPARE(frm->NewButton()->GlyphState(), 0);
        // The end of the hint belongs to the board being played, so it is asked from the window
        // instead of being written out.
        QCOMPARE(frm->FieldBox()->toolTip(),
                 QStringLiteral("Versuche, möglichst viele Steine zu entfernen, indem Du auf "
                                "Gruppen gleichfarbiger Steine klickst...\n") +
                     frm->BoardNumberText());
        QCOMPARE(frm->RampBox()->toolTip(),
                 QStringLiteral("Klicke hier, um Steine ins Spiel zu bringen"));
    }

    void StatusBarTooltipRepeatsTheMessageLine() {
        GameHome home;
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // sendEvent delivers at once and doesn't take ownership, so the event can live on the
        // stack and be sent a second time after the message has changed.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 8),
                         frm->StatusBar()->mapToGlobal(QPointF(60, 8)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(frm->StatusBar(), &move);
        QCOMPARE(frm->StatusBar()->toolTip(), QStringLiteral("Lege los!"));

        // A message wider than its panel ends in an ellipsis; hovering shows it whole.
        frm->SetMessage(TextId::RockRefused);
        const QString full = QStringLiteral("Felsblock: Nur durch Bombe/Rakete entfernbar");
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), full);
        const QString shown = frm->StatusBar()->ShownText(PanelMessage);
        // The last character must be the ellipsis (U+2026); what remains once it is chopped off
        // has to be an unchanged beginning of the full text.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1)),
                 qPrintable(shown));
        QVERIFY(frm->StatusBar()->fontMetrics().horizontalAdvance(shown) <=
                frm->StatusBar()->TextRoom(PanelMessage));
        QApplication::sendEvent(frm->StatusBar(), &move);
        QCOMPARE(frm->StatusBar()->toolTip(), full);
    }

    void EmptyStoreGetsLayoutMarkerAndLanguage() {
        GameHome home;
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        // The values are read back from the store file itself, not through the window, to prove
        // that they were written.
        const RootValue version = ReadRootValue(home.StoreFile(), "Version");
        QVERIFY(version.Present);
        QCOMPARE(version.Type, 4);
        QCOMPARE(version.Data, QStringLiteral("3"));
        QVERIFY(ReadRootValue(home.StoreFile(), "Sprache").Present);
        QVERIFY(frm->VersionChanged());
        QVERIFY(frm->SysComp().FirstStart());
        // The marker is in place now: the next game no longer sees a change.
        frm->bttStartClick();
        QVERIFY(!frm->VersionChanged());
    }

    void HandEditedStoreFailsTheStartVisibly_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::newRow("no rows") << ConfigValues{{"Anzahl Zeilen", 0}};
        QTest::newRow("negative columns") << ConfigValues{{"Anzahl Spalten", -5}};
        QTest::newRow("huge stones") << ConfigValues{{"Stein Breite", 100000}};
        // A canvas of 1 GB: refused before anything of that size is made.
        QTest::newRow("huge stones on a single cell") << ConfigValues{{"Anzahl Spalten", 1},
                                                                      {"Anzahl Zeilen", 1},
                                                                      {"Stein Breite", 16384},
                                                                      {"Stein Höhe", 16384}};
        // Small stones don't help here: 3000 x 3000 makes 9 million cells, and 15000 x 15000
        // pixels even at 5 x 5 each.
        QTest::newRow("too many cells, unfitted") << ConfigValues{{"Fenster anpassen", false},
                                                                  {"Anzahl Spalten", 3000},
                                                                  {"Anzahl Zeilen", 3000},
                                                                  {"Stein Breite", 5},
                                                                  {"Stein Höhe", 5}};
    }
    void HandEditedStoreFailsTheStartVisibly() {
        QFETCH(ConfigValues, config);
        const GameHome home(config);
        // Declared outside the block so that the window outlives the catcher and can be repaired
        // further down.
        std::unique_ptr<TfrmGame> frm;
        {
            const MessageBoxCatcher box;
            // The start runs inside the constructor, so the catcher must exist before it to meet
            // the error box. The constructor still returns a usable window.
            frm = std::make_unique<TfrmGame>();
            QVERIFY(box.Seen());
            // The first comparison ties the box to its string number, the second pins the German
            // wording.
            QCOMPARE(box.Text, LoadStr(101));
            QCOMPARE(box.Text, QStringLiteral("Während des Starts ist ein Fehler aufgetreten. "
                                              "Bitte die Konfiguration zurücksetzen."));
            QCOMPARE(box.Title, QStringLiteral("Fehler"));
            QCOMPARE(box.Icon, int(QMessageBox::Critical));
        }
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), QStringLiteral("Fehler!"));
        // After the failure the window stays in its setting-up state: no game, field and status
        // bar hidden, wait cursor on. The tool bar must stay visible and usable, since its
        // new-game button is the way out.
        QVERIFY(frm->SettingUpGame());
        QVERIFY(frm->CurrentGame() == nullptr);
        QVERIFY(!frm->FieldBox()->isVisible());
        QVERIFY(!frm->StatusBar()->isVisible());
        QVERIFY(frm->BusyCursor());
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(frm->ToolBarPanel()->isVisible());
        QVERIFY(frm->NewButton()->isEnabled());
        QCOMPARE(frm->size(), QSize(203, 391));

        // Once the store is repaired, the new-game button starts a proper game.
        {
            // Removing the whole key brings back the defaults, hence 203 x 391 below. The block
            // ends this store object before the window reads the file again.
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.RemoveKey("Konfiguration");
        }
        QTest::mouseClick(frm->NewButton(), Qt::LeftButton);
        QVERIFY(frm->CurrentGame() != nullptr);
        QVERIFY(!frm->SettingUpGame());
        QVERIFY(frm->FieldBox()->isVisible());
        QVERIFY(frm->StatusBar()->isVisible());
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), QStringLiteral("Lege los!"));
        // Qt keeps override cursors on a stack. Null proves that each one set by the failed start
        // and by the repair was taken off again.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(frm->size(), QSize(203, 391));
    }

    // The statistics window made after a failed start shows the defaults; the game that the
    // repaired store starts brings its own configuration: here High-Score and its best list.
    void StatsWindowFollowsTheGameThatRepairedTheStart() {
        // The zero rows make the start fail; Low-Score is valid and must come into force once the
        // rows are repaired.
        const GameHome home({{"Anzahl Zeilen", 0}, {"Low-Score", false}});
        GameSettings highScore;
        highScore.LowScore = false;
        // The list is stored under a key built from the game's settings. Those here are the
        // defaults except for the mode, so the repaired game has to match them in everything else
        // to find the list.
        const std::string bestList = "Score" + BuildConfigKey(highScore);
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegStr(bestList, "Name0", "Ada");
            store.SaveRegInt(bestList, "Pts0", 321);
        }
        std::unique_ptr<TfrmGame> frm;
        {
            const MessageBoxCatcher box;
            frm = std::make_unique<TfrmGame>();
            QVERIFY(box.Seen());
        }
        frm->CreateStatsWindow();
        // The reference is kept across the new game below: the same window must be brought up to
        // date, not replaced by another.
        TfrmStats& stats = *frm->StatsWindow();
        QCOMPARE(stats.findChild<QLabel*>(QStringLiteral("lbl2"))->text(),
                 LoadStr(TextId::StatsRecord));
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            // Just the rows are repaired, to the default 16. Removing the whole key would also
            // bring back Low-Score, and with it a different list.
            store.SaveRegInt("Konfiguration", "Anzahl Zeilen", 16);
        }
        frm->bttStartClick();
        QVERIFY(frm->CurrentGame() != nullptr);
        QCOMPARE(stats.findChild<QLabel*>(QStringLiteral("lbl2"))->text(),
                 LoadStr(TextId::StatsHighScore));
        QCOMPARE(stats.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().value(0),
                 QStringLiteral("Ada"));
        QCOMPARE(stats.findChild<TTextColumn*>(QStringLiteral("listPts"))->Lines().value(0),
                 QStringLiteral("321"));
    }

    void NewGameRereadsTheStore() {
        GameHome home;
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        QCOMPARE(frm->size(), QSize(203, 391));
        {
            // The store changes behind the back of the running window, which still shows the game
            // begun with the old values.
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegBool("Konfiguration", "Auto-Drop", true);
            store.SaveRegBool("Konfiguration", "Low-Score", false);
        }
        frm->bttStartClick();
        // All three values come from the new settings: 391 + 23 for the ramp, the wider score
        // panel, and 0 points where Low-Score would show the stones in groups.
        QCOMPARE(frm->size(), QSize(203, 414));
        QCOMPARE(frm->StatusBar()->PanelWidth(PanelGroupsOrScore), 33);
        QCOMPARE(frm->StatusBar()->PanelText(PanelGroupsOrScore), QStringLiteral("0"));
    }
};

QTEST_MAIN(StartupTest)
#include "qtest_startup.moc"

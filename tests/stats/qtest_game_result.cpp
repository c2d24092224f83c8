// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "settings/language.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support/store_processes.h"
#include "support_stats_store.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/stats/frm_stats.h"
#include "windows/stats/text_column.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QtTest>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessalume;

namespace {

// One integer value for the "Konfiguration" section; PrepareStore writes a list of them before a
// window is opened on the store. Name only points at its text, so the text has to outlive the
// entry, as string literals do.
struct Setting {
    const char* Name;
    int Value;
};

// Scans from index 0 and returns the first stone that a click can act on: an action stone, or a
// normal one with at least one neighbour of its colour. An empty result means that no such stone
// is left, which is what ends the loop in PlayToTheEnd.
std::optional<int> PlayableCell(const Board& board) {
    for (int cell = 0; cell < board.TotalStones; ++cell) {
        const Stone& stone = board.Stones[static_cast<std::size_t>(cell)];
        if (stone.Present && (IsActionStone(stone.Kind) ||
                              (stone.Kind == StoneKind::Normal && stone.SameColourNeighbours > 0)))
            return cell;
    }
    return std::nullopt;
}

QPoint CellCentre(const Game& game, int index) {
    // The window draws the game's cells at the configured stone size.
    const GameSettings& settings = game.Settings();
    // Columns and rows count from 1 here, hence the subtraction: with stones 20 wide, column 3
    // gives 2 * 20 + 10 = 50. The point is relative to the field box, which receives the click.
    const CellPos at = game.GetBoard().CellOfIndex(index);
    return {(at.Column - 1) * settings.StoneWidth + settings.StoneWidth / 2,
            (at.Row - 1) * settings.StoneHeight + settings.StoneHeight / 2};
}

// A store for a quick game without animations and sounds; nothing the game writes beside its
// store reaches the user's folders.
void PrepareStore(TempStore& temp, const std::vector<Setting>& settings, bool versionMarker) {
    const QString home = QString::fromStdString(temp.Store().StoreFile().parent_path().string());
    // The environment belongs to the whole process, so this has to happen before the window is
    // built, and each test points it at its own temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
    qputenv("HOME", QFile::encodeName(home));
    // The first start writes its desktop launcher there.
    QDir().mkpath(home + QStringLiteral("/Desktop"));
    TSysComp& store = temp.Store();
    // Without the marker the game takes the store for one of the older layout, which
    // olderSectionsGoOverToTheKeyWithTheFirstGame relies on.
    if (versionMarker)
        store.SaveRegInt("", "Version", 3);
    // These defaults come before the loop so that an entry of the same name can replace them, as
    // the fitted board does with "Fenster anpassen" set to 1.
    store.SaveRegBool("Konfiguration", "Animationen", false);
    store.SaveRegBool("Konfiguration", "Klänge", false);
    store.SaveRegBool("Konfiguration", "Fenster anpassen", false);
    for (const Setting& s : settings)
        store.SaveRegInt("Konfiguration", s.Name, s.Value);
}

// Clicks groups until the game is over.
void PlayToTheEnd(TfrmGame& frm) {
    const Game* game = frm.CurrentGame();
    // A failed QVERIFY returns from this helper only, not from the test that called it. Callers
    // therefore ask QTest::currentTestFailed() before they go on.
    QVERIFY(game != nullptr);
    // Held by reference, so each pass of the loop sees the board as the last click left it.
    const Board& board = game->GetBoard();
    int moves = 0;
    while (const std::optional<int> cell = PlayableCell(board)) {
        QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {}, CellCentre(*game, *cell));
        // A click without effect would make PlayableCell return the same cell for ever. The bound
        // turns that into a failure, after 36 clicks on a board of 6 by 6.
        QVERIFY(++moves <= board.TotalStones);
    }
    // The game must agree with PlayableCell that no move is left.
    QVERIFY(game->IsGameOver());
}

} // namespace

// Lets the test data table hold the vector as a column. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(std::vector<Setting>)

class GameResultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The expected key starts with two digits for the columns, two for the rows and one for the
    // colours: 6, 7 and 3 give 06 07 3.
    void finishedGameIsRecordedOnceUnderTheCurrentKey_data() {
        QTest::addColumn<std::vector<Setting>>("settings");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("counts"); // columns x rows of the board played
        QTest::newRow("small board, Low-Score")
            << std::vector<Setting>{{"Anzahl Spalten", 6}, {"Anzahl Zeilen", 7}, {"Farben", 3}}
            << "060730000000" << QSize(6, 7);
        // Differs from the row above only in "Low-Score", which turns the tenth character of the
        // key from 0 into H.
        QTest::newRow("small board, High-Score") << std::vector<Setting>{{"Anzahl Spalten", 6},
                                                                         {"Anzahl Zeilen", 7},
                                                                         {"Farben", 3},
                                                                         {"Low-Score", 0}}
                                                 << "060730000H00" << QSize(6, 7);
        // Fitted to the built-in picture the board has other counts; the key keeps the
        // configured ones.
        QTest::newRow("fitted board") << std::vector<Setting>{{"Anzahl Spalten", 20},
                                                              {"Anzahl Zeilen", 20},
                                                              {"Farben", 2},
                                                              {"Fenster anpassen", 1}}
                                      << "202020000000" << QSize(16, 25);
    }

    void finishedGameIsRecordedOnceUnderTheCurrentKey() {
        QFETCH(std::vector<Setting>, settings);
        QFETCH(QString, key);
        QFETCH(QSize, counts);
        TempStore temp;
        PrepareStore(temp, settings, true);
        TSysComp& store = temp.Store();

        // Declared after temp, so the window is destroyed before the temporary folder it writes to
        // is removed.
        TfrmGame frm(store.StoreFile());
        frm.CreateStatsWindow();
        QVERIFY(frm.StatsWindow() != nullptr);
        int prompts = 0;
        // Answers in place of a dialog that would wait for a person, and counts how often a name
        // was asked for.
        frm.StatsWindow()->SetNamePrompt([&](const std::string&) -> std::optional<std::string> {
            ++prompts;
            return std::string("Tester");
        });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        const Game* game = frm.CurrentGame();
        QVERIFY(game != nullptr);
        const Board& board = game->GetBoard();
        QCOMPARE(QSize(board.ColumnCount, board.RowCount), counts);
        PlayToTheEnd(frm);
        if (QTest::currentTestFailed())
            return;
        // A click on the finished game records nothing more.
        QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {}, QPoint(2, 2));

        const std::string stats = "Stats" + key.toStdString();
        const std::string score = "Score" + key.toStdString();
        // Still 1 after the extra click, as is the number of prompts: the finished game was
        // recorded a single time.
        QCOMPARE(store.ReadRegInt(stats, "Total gespielt", 0), 1);
        QCOMPARE(prompts, 1);
        QCOMPARE(store.ReadRegStr(score, "Name0", ""), std::string("Tester"));
        const bool low = game->Settings().LowScore;
        // Low-Score ranks by the stones left, High-Score by the points. The default of -1 keeps a
        // missing entry from passing as a result of 0.
        QCOMPARE(store.ReadRegInt(score, "Pts0", -1), low ? board.StonesLeft : board.Score);
        if (low)
            QCOMPARE(store.ReadRegInt(stats, "Total Steine", 0), board.TotalStones);
        else
            QCOMPARE(store.ReadRegInt(stats, "Highscore", -1), board.Score);
        QCOMPARE(frm.StatsWindow()->findChild<QLabel*>(QStringLiteral("lbl4"))->text(),
                 QString("1"));
    }

    // The first game after the layout marker changed starts from the older single sections and
    // moves them under its key; the next game no longer sees them.
    void olderSectionsGoOverToTheKeyWithTheFirstGame() {
        TempStore temp;
        PrepareStore(temp, {{"Anzahl Spalten", 6}, {"Anzahl Zeilen", 6}, {"Farben", 2}}, false);
        TSysComp& store = temp.Store();
        store.SaveRegInt("Statistik", "Total gespielt", 5);
        store.SaveRegInt("Statistik", "Total Rückbleibsel", 60);
        store.SaveRegInt("Statistik", "Bestes Spiel", 0);
        store.SaveRegInt("Statistik", "Total Steine", 800);
        store.SaveRegStr("Highscores", "Name0", "Oldie");
        // With no stones left, the old entry cannot be beaten in Low-Score, so "Oldie" must still
        // be first after the new game.
        store.SaveRegInt("Highscores", "Pts0", 0);
        store.SaveRegStr("Highscores", "Letzter Sieger", "Oldie");

        TfrmGame frm(store.StoreFile());
        frm.CreateStatsWindow();
        QStringList offered;
        frm.StatsWindow()->SetNamePrompt(
            [&](const std::string& name) -> std::optional<std::string> {
                offered << QString::fromStdString(name);
                return std::string("Neu");
            });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        // The old list has to be on show before any game has ended, while its entries are still in
        // the single section.
        QCOMPARE(frm.StatsWindow()
                     ->findChild<TTextColumn*>(QStringLiteral("listNames"))
                     ->Lines()
                     .first(),
                 QString("Oldie"));
        PlayToTheEnd(frm);
        if (QTest::currentTestFailed())
            return;
        // Taken before the next game starts, because that changes the board; the total checked
        // below needs the first game's count.
        const int firstLeft = frm.CurrentGame()->GetBoard().StonesLeft;

        const std::string stats = "Stats060620000000";
        const std::string score = "Score060620000000";
        QCOMPARE(store.ReadRegInt(stats, "Total gespielt", -1), 6);
        QCOMPARE(store.ReadRegInt(stats, "Total Rückbleibsel", -1), 60 + firstLeft);
        // The 800 stones carried over plus the 36 of this 6 by 6 board.
        QCOMPARE(store.ReadRegInt(stats, "Total Steine", -1), 836);
        QCOMPARE(store.ReadRegStr(score, "Name0", ""), std::string("Oldie"));
        QCOMPARE(store.ReadRegStr(score, "Letzter Sieger", ""), std::string("Neu"));
        // One prompt, which offered the last winner taken from the old section.
        QCOMPARE(offered, QStringList{"Oldie"});
        QVERIFY(!temp.HasSection("Highscores"));
        QVERIFY(!temp.HasSection("Statistik"));

        frm.bttStartClick();
        PlayToTheEnd(frm);
        if (QTest::currentTestFailed())
            return;
        // One more game and 36 more stones, 836 + 36 = 872. Adding the old sections a second time
        // would give larger totals.
        QCOMPARE(store.ReadRegInt(stats, "Total gespielt", -1), 7);
        QCOMPARE(store.ReadRegInt(stats, "Total Steine", -1), 872);
    }

    // Another program holds the store against writing while two games end: each is kept, the
    // message line says so once, and both are in the store when the program ends after the lock.
    void gamesRecordedWhileTheStoreIsLockedAreKeptAndSaidOnce() {
        TempStore temp;
        PrepareStore(temp, {{"Farben", 2}}, true);
        TSysComp& store = temp.Store();
        store.SaveRegInt("", "Sprache", 0); // nothing for the start to write
        // Only the colours are configured, so the 10 columns and 16 rows in the key are the game's
        // defaults.
        const std::string stats = "Stats101620000000";
        {
            LockingProcess holder(store.StoreFile(), LockingProcess::Lock::Writing);
            TfrmGame frm(store.StoreFile());
            frm.CreateStatsWindow();
            frm.StatsWindow()->SetNamePrompt(
                [](const std::string&) -> std::optional<std::string> { return "Gesperrt"; });
            frm.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frm));
            QCOMPARE(frm.StatusBar()->PanelText(PanelMessage), LoadStr(TextId::GoAhead));

            PlayToTheEnd(frm);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(frm.StatusBar()->PanelText(PanelMessage), LoadStr(TextId::StoreLocked));
            // The line shows it whole at the window's usual width.
            QCOMPARE(frm.StatusBar()->ShownText(PanelMessage), LoadStr(TextId::StoreLocked));
            // The window already counts the game, although the store has not taken it yet.
            QCOMPARE(frm.StatsWindow()->findChild<QLabel*>(QStringLiteral("lbl4"))->text(),
                     QString("1"));
            QVERIFY(frm.SysComp().HasKeptWrites());
            SaveShot(frm, "game-store-locked.png");

            frm.bttStartClick();
            PlayToTheEnd(frm);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!frm.MessageShows(TextId::StoreLocked));
            QCOMPARE(frm.StatsWindow()->findChild<QLabel*>(QStringLiteral("lbl4"))->text(),
                     QString("2"));
            // Read through the test's own store object, not the window's: nothing has reached the
            // file so far.
            QCOMPARE(store.ReadRegInt(stats, "Total gespielt", 0), 0);
            // The lock must go before the block ends. The window, declared after holder, is
            // destroyed first, and its kept games can only be written then if the store is free.
            QVERIFY(holder.Release());
        }
        QCOMPARE(store.ReadRegInt(stats, "Total gespielt", 0), 2);
        QCOMPARE(store.ReadRegStr("Score101620000000", "Letzter Sieger", ""),
                 std::string("Gesperrt"));
    }

    // The disk fills up as a game ends (a size limit on the files written, in a process of its
    // own): the message line says the game is not saved yet, and once there is room, that it is.
    void aGameTheDiskCannotTakeIsSaidAndSavedLater() {
        TempStore temp;
        PrepareStore(temp, {{"Farben", 2}}, true);
        temp.Store().SaveRegInt("", "Sprache", 0);
        const std::filesystem::path file = temp.Store().StoreFile();
        // The size limit applies to a whole process, so the child takes it and the parent stays
        // unaffected. The child reports through its exit code, since its test results do not reach
        // the parent.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // By default this signal ends the process when a write passes the limit; ignored, it
            // lets the write fail with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            int code = 0;
            {
                TfrmGame frm(file);
                frm.CreateStatsWindow();
                frm.StatsWindow()->SetNamePrompt(
                    [](const std::string&) -> std::optional<std::string> { return "Voll"; });
                frm.show();
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                // Only the soft limit is lowered. The hard one stays, so the old value can be
                // restored later without special rights.
                const rlimit tight{2048, limit.rlim_max};
                if (setrlimit(RLIMIT_FSIZE, &tight) != 0)
                    _exit(20);
                PlayToTheEnd(frm);
                // Compares both the text set on the panel and the part that is visible, so a
                // message cut short counts as not shown.
                const auto shows = [&](int id) {
                    return frm.StatusBar()->PanelText(PanelMessage) == Text(id) &&
                           frm.StatusBar()->ShownText(PanelMessage) == Text(id);
                };
                if (QTest::currentTestFailed() || !shows(TextId::NotSavedYet))
                    code = 11;
                else if (frm.StatsWindow()->findChild<QLabel*>(QStringLiteral("lbl4"))->text() !=
                         QString("1"))
                    code = 12;
                // Lifted before the picture is saved, as that file would fall under the limit too.
                setrlimit(RLIMIT_FSIZE, &limit);
                if (code == 0)
                    SaveShot(frm, "game-not-saved-yet.png");
                frm.SysComp().RetryKeptWrites();
                if (code == 0 && !shows(TextId::SavedNow))
                    code = 13;
                // Whole in every language at the window's usual width.
                for (const int offset : {0, 1000, 2000}) {
                    LanguageOffset = offset;
                    for (const int id : {TextId::NotSavedYet, TextId::SavedNow}) {
                        // Set again after each change of LanguageOffset, so that the panel takes
                        // the text of that language.
                        frm.SetMessage(id);
                        if (code == 0 && !shows(id))
                            code = 14;
                    }
                }
                LanguageOffset = 0;
            }
            // Reached after the window is destroyed. Leaving with _exit keeps the child from
            // running the remaining tests and the parent's exit handlers.
            _exit(code);
        }
        const int code = Join(child);
        if (code == 20)
            QSKIP("no file-size limit can be set here");
        QVERIFY2(code == 0, qPrintable(QStringLiteral("11 not said, 12 not counted, 13 saved not "
                                                      "said, 14 cut, exit %1")
                                           .arg(code)));
        // A new store object reads what the child left in the file; it needs the same root to find
        // the section.
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        QCOMPARE(store.ReadRegInt("Stats101620000000", "Total gespielt", -1), 1);
    }

private:
    // With TESSALUME_SHOTS set to a folder, the window's picture is saved there for a person to
    // look at.
    static void SaveShot(QWidget& window, const char* name) {
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        // An unset variable reads as empty, so ordinary runs save nothing. The folder must already
        // exist, since saving does not create it.
        if (!folder.isEmpty())
            QVERIFY(window.grab().save(QDir(folder).filePath(QString::fromLatin1(name))));
    }
};

QTEST_MAIN(GameResultTest)
#include "qtest_game_result.moc"

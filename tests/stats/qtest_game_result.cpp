#include "core/game.h"
#include "game_window/field_box.h"
#include "game_window/frm_game.h"
#include "stats/ui/frm_stats.h"
#include "support_stats_store.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <optional>

namespace {

struct Setting {
    const char* Name;
    int Value;
};

std::optional<int> PlayableCell(const Board& board) {
    for (const Stone& stone : board.Stones)
        if (stone.Present && (IsActionStone(stone.Kind) ||
                              (stone.Kind == StoneKind::Normal && stone.SameColourNeighbours > 0)))
            return stone.Index;
    return std::nullopt;
}

QPoint CellCentre(const Board& board, int index) {
    const Stone& stone = board.Stones[index];
    return {stone.Left + board.StoneWidth / 2, stone.Top + board.StoneHeight / 2};
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Setting>)

class GameResultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void finishedGameIsRecordedOnceUnderTheCurrentKey_data() {
        QTest::addColumn<std::vector<Setting>>("settings");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("counts"); // columns x rows of the board played
        QTest::newRow("small board, Low-Score")
            << std::vector<Setting>{{"Anzahl Spalten", 6}, {"Anzahl Zeilen", 7}, {"Farben", 3}}
            << "060730000000" << QSize(6, 7);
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
        // Nothing the game writes beside its store may reach the user's folders.
        const QString home =
            QString::fromStdString(temp.Store().StoreFile().parent_path().string());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));
        qputenv("HOME", QFile::encodeName(home));
        TSysComp& store = temp.Store();
        store.SaveRegInt("", "Version", 3);
        store.SaveRegBool("Konfiguration", "Animationen", false);
        store.SaveRegBool("Konfiguration", "Klänge", false);
        store.SaveRegBool("Konfiguration", "Fenster anpassen", false);
        for (const Setting& s : settings)
            store.SaveRegInt("Konfiguration", s.Name, s.Value);

        TfrmGame frm(store.StoreFile());
        frm.CreateStatsWindow();
        QVERIFY(frm.StatsWindow() != nullptr);
        int prompts = 0;
        frm.StatsWindow()->SetNamePrompt([&](const std::string&) -> std::optional<std::string> {
            ++prompts;
            return std::string("Tester");
        });
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        Game* game = frm.CurrentGame();
        QVERIFY(game != nullptr);
        const Board& board = game->GetBoard();
        QCOMPARE(QSize(board.ColumnCount, board.RowCount), counts);
        int moves = 0;
        while (const std::optional<int> cell = PlayableCell(board)) {
            QTest::mouseClick(frm.imgMain, Qt::LeftButton, {}, CellCentre(board, *cell));
            QVERIFY(++moves <= board.TotalStones);
        }
        QVERIFY(game->IsGameOver());
        // A click on the finished game records nothing more.
        QTest::mouseClick(frm.imgMain, Qt::LeftButton, {}, QPoint(2, 2));

        const std::string stats = "Stats" + key.toStdString();
        const std::string score = "Score" + key.toStdString();
        QCOMPARE(store.ReadRegInt(stats, "Total gespielt", 0), 1);
        QCOMPARE(prompts, 1);
        QCOMPARE(store.ReadRegStr(score, "Name0", ""), std::string("Tester"));
        const bool low = game->Settings().LowScore;
        QCOMPARE(store.ReadRegInt(score, "Pts0", -1), low ? board.StonesLeft : board.Score);
        if (low)
            QCOMPARE(store.ReadRegInt(stats, "Total Steine", 0), board.TotalStones);
        else
            QCOMPARE(store.ReadRegInt(stats, "Highscore", -1), board.Score);
        QCOMPARE(frm.StatsWindow()->lbl4->text(), QString("1"));
    }
};

QTEST_MAIN(GameResultTest)
#include "qtest_game_result.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Moves without animations redraw only what they change. After every move and every undo of
// whole games the field's canvas must equal a full repaint of the board, and the window must have
// shown the canvas wherever it changed: the pixels the platform was given are compared too.
#include "core/game.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <optional>

using namespace tessalume;

using namespace window_test;

Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// Every how many moves the last one is taken back.
constexpr int UndoEvery = 4;

// What the platform has of the field: the window's pixels as last flushed.
QImage Flushed(TfrmGame& frm) {
    const QPoint at = frm.FieldBox()->mapTo(&frm, QPoint(0, 0));
    const QSize size = frm.FieldBox()->size();
    return frm.screen()
        ->grabWindow(frm.winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first stone from the bottom left that a click takes away: it empties the left columns
// first, so that the columns right of them close up again and again.
std::optional<int> BottomLeftPlayable(const Board& board) {
    for (int column = 1; column <= board.ColumnCount; ++column) {
        for (int row = board.RowCount; row >= 1; --row) {
            const Stone& stone =
                board.Stones[static_cast<std::size_t>(board.IndexOfCell(row, column))];
            if (IsPlayable(stone)) {
                return board.IndexOfCell(row, column);
            }
        }
    }
    return std::nullopt;
}

ConfigValues Plain(const ConfigValues& extra) {
    ConfigValues config{{"Animationen", false}, {"Klänge", false},    {"Farben", 3},
                        {"Anzahl Spalten", 8},  {"Anzahl Zeilen", 8}, {"Fenster anpassen", false}};
    config.insert(config.end(), extra.begin(), extra.end());
    return config;
}

} // namespace

class RedrawTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void FieldEqualsAFullRepaint_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::newRow("textured") << Plain({});
        // 30 x 20 stones lie across the edges of the 50 x 50 tile, each at another place in it.
        QTest::newRow("textured, stones across the tile's edges")
            << Plain({{"Stein Breite", 30}, {"Stein Höhe", 20}, {"Anzahl Spalten", 10}});
        QTest::newRow("tinted from the background picture") << Plain({{"Voyeur", true}});
        // The special stones' pictures reach past their cells at the default stone size.
        QTest::newRow("textured with special stones")
            << Plain({{"Actions", true}, {"Action-Häufigkeit", 4}});
        QTest::newRow("flat with special stones")
            << Plain({{"Texturiert", false}, {"Actions", true}, {"Action-Häufigkeit", 4}});
        QTest::newRow("flat without contours")
            << Plain({{"Texturiert", false}, {"Rahmen zeichnen", false}});
        QTest::newRow("textured without contours") << Plain({{"Rahmen zeichnen", false}});
        QTest::newRow("stones of 50 x 50")
            << Plain({{"Stein Breite", 50}, {"Stein Höhe", 50}, {"Anzahl Spalten", 12}});
    }
    void FieldEqualsAFullRepaint() {
        QFETCH(ConfigValues, config);
        for (int seed = 1; seed <= 3; ++seed) {
            GameHome home(config);
            GameSources sources;
            sources.NewRandom = [seed] { return std::make_unique<SeededRandom>(seed); };
            const auto frm = home.StartGame(std::move(sources));
            QCOMPARE(home.StartMessage(), QString());
            frm->StatsWindow()->SetNamePrompt([](const std::string&) { return std::nullopt; });
            frm->show();
            QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
            const Game* game = frm->CurrentGame();
            const Board& board = game->GetBoard();

            int moves = 0;
            int closings = 0;
            int undos = 0;
            const auto check = [&](const QString& after) {
                QCoreApplication::processEvents();
                QImage repainted = frm->FieldBox()->Canvas();
                frm->CurrentRenderer()->PaintAll(repainted, board, {});
                const QString drawFault = FirstDifference(frm->FieldBox()->Canvas(), repainted);
                QVERIFY2(drawFault.isEmpty(), qPrintable(after + ": " + drawFault));
                const QString shownFault =
                    FirstDifference(Flushed(*frm), frm->FieldBox()->Canvas());
                QVERIFY2(shownFault.isEmpty(),
                         qPrintable(after + ", window against canvas: " + shownFault));
            };
            while (const std::optional<int> cell = BottomLeftPlayable(board)) {
                Game copy = *game;
                closings += copy.Click(*cell).Gaps.empty() ? 0 : 1;
                QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*game, *cell));
                ++moves;
                check(QStringLiteral("seed %1, move %2").arg(seed).arg(moves));
                if (QTest::currentTestFailed()) {
                    return;
                }
                if (moves % UndoEvery == 0 && game->GameRunning()) {
                    QTest::mouseClick(frm->UndoButton(), Qt::LeftButton);
                    ++undos;
                    check(QStringLiteral("seed %1, undo after move %2").arg(seed).arg(moves));
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                }
            }
            QVERIFY(!game->GameRunning());
            QVERIFY2(closings > 0, "no move closed up columns");
            QVERIFY(undos > 0);
        }
    }
};

QTEST_MAIN(RedrawTest)
#include "qtest_redraw.moc"

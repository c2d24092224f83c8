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
#include <QBackingStore>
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
// The pixels the window's backing store holds where the field is, in the screen's own pixels
// (several per pixel on a screen of high density, where the field's canvas is drawn for them).
// The offscreen platform's grabWindow gives only the first of them there.
QImage Flushed(TfrmGame& frm) {
    QPaintDevice* device = frm.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return {};
    }
    const auto& window = *static_cast<const QImage*>(device);
    const QPointF at =
        QPointF(frm.FieldBox()->mapTo(&frm, QPoint(0, 0))) * window.devicePixelRatio();
    return window.copy(QRect(at.toPoint(), frm.FieldBox()->Canvas().size()))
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

// The middle of the stone's cell as the field draws it.
// The middle of the cell as the field draws it, in the pixels of the window's layout (the
// canvas may hold several device pixels for each).
QPoint DrawnCellCentre(const TfrmGame& frm, int cell) {
    const FieldGeometry& field = *frm.CurrentField();
    const QPointF centre(field.CellLeft(cell) + field.StoneWidth / 2,
                         field.CellTop(cell) + field.StoneHeight / 2);
    return (centre / frm.FieldBox()->Ratio()).toPoint();
}

// The device pixel ratios the table of scaled windows knows.
const QList<qreal> RatioRows{1.0, 1.25, 1.5, 2.0};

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
        PlayWholeGames(config, std::nullopt);
    }

    // The window grown, shrunk, and grown to other proportions than the field's: the stones are
    // drawn at the size the space gives, and the oracle holds there as well.
    void ScaledFieldEqualsAFullRepaint_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QSize>("window");
        // The stones at 1, 1.25, 1.5 and 2 device pixels per pixel.
        QTest::addColumn<QList<QSize>>("stones");
        // 8 x 8 stones of 20 x 21 in a window of 163 x 224. The space for the field is the window
        // less tool bar (33), status bar (19) and bevel (1 on each side); the height of 400 x 446
        // holds 8 stones of 48 ((392 - 1) / 8), and those are 46 wide (48 x 20 / 21, rounded);
        // at 1.5 device pixels per pixel the 588 device pixels hold stones of 73, 70 wide.
        QTest::newRow("textured, larger")
            << Plain({}) << QSize(400, 446) << QList<QSize>{{46, 48}, {58, 61}, {70, 73}, {92, 97}};
        QTest::newRow("special stones, shrunk")
            << Plain({{"Actions", true}, {"Action-Häufigkeit", 4}}) << QSize(190, 160)
            << QList<QSize>{{12, 13}, {15, 16}, {18, 19}, {25, 26}};
        QTest::newRow("flat, wide window") << Plain({{"Texturiert", false}}) << QSize(900, 400)
                                           << QList<QSize>{{41, 43}, {50, 53}, {61, 64}, {82, 86}};
        QTest::newRow("tinted from the background, odd size")
            << Plain({{"Voyeur", true}}) << QSize(333, 301)
            << QList<QSize>{{29, 30}, {36, 38}, {44, 46}, {58, 61}};
    }
    void ScaledFieldEqualsAFullRepaint() {
        QFETCH(ConfigValues, config);
        QFETCH(QSize, window);
        PlayWholeGames(config, window);
    }

private:
    void PlayWholeGames(const ConfigValues& config, std::optional<QSize> window) {
        for (int seed = 1; seed <= 3; ++seed) {
            GameHome home(config);
            GameSources sources;
            sources.NewRandom = [seed] { return std::make_unique<SeededRandom>(seed); };
            const auto frm = home.StartGame(std::move(sources));
            QCOMPARE(home.StartMessage(), QString());
            frm->StatsWindow()->SetNamePrompt([](const std::string&) { return std::nullopt; });
            frm->show();
            QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
            if (window) {
                frm->resize(*window);
                QCoreApplication::processEvents();
                QFETCH(QList<QSize>, stones);
                const qsizetype at = RatioRows.indexOf(frm->devicePixelRatioF());
                QVERIFY2(at >= 0, "a ratio the table has no stones for");
                const QSize stone = stones[at];
                QCOMPARE(frm->Scale().Drawn, stone);
                QCOMPARE(frm->FieldBox()->Canvas().size(),
                         QSize(8 * stone.width() + 1, 8 * stone.height() + 1));
            }
            const Game* game = frm->CurrentGame();
            const Board& board = game->GetBoard();
            if (!window && frm->size() == frm->ConfiguredClientSize()) {
                // At its configured size the window's field takes the screen's pixels: the
                // configured stones times the ratio, to a pixel.
                const QSizeF wanted = QSizeF(frm->Scale().Configured) * frm->devicePixelRatioF();
                QVERIFY(qAbs(frm->Scale().Drawn.width() - wanted.width()) < 1.0);
                QVERIFY(qAbs(frm->Scale().Drawn.height() - wanted.height()) < 1.0);
            } else if (!window) {
                // A screen too small for the configured field (the offscreen screen has 800 x 800
                // device pixels) has the window fitted to it.
                QVERIFY(frm->screen()->availableGeometry().contains(frm->geometry()));
            }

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
                const int before = board.StonesLeft;
                QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {},
                                  DrawnCellCentre(*frm, *cell));
                ++moves;
                QVERIFY2(board.StonesLeft < before, "the click took no stones");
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

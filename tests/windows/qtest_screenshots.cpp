// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the whole window in its main looks. With TESSALUME_SHOTS set to a folder, each
// is also saved there as PNG for a person to look at.
#include "core/game.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace tessalume;

using namespace window_test;

Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

int CountColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return int(colours.size());
}

QString ShotFolder() {
    return qEnvironmentVariable("TESSALUME_SHOTS");
}

// A fixed board of columns x rows: diagonal stripes of four colours without any group, and a
// group of the fifth colour wherever pick says so.
template <typename Pick> std::vector<int> StripedBoard(int columns, int rows, Pick pick) {
    std::vector<int> pattern;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            pattern.push_back(pick(CellPos{row, column}) ? 4 : (row + column) % 4);
        }
    }
    return pattern;
}

QImage Shot(TfrmGame& frm) {
    return frm.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Clicks a cell and keeps the picture of the window at every frame of the move.
QList<QImage> FramesOfMove(TfrmGame& frm, ManualTicker& ticks, int row, int column) {
    const Game& game = *frm.CurrentGame();
    QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {},
                      CellCentre(game, game.GetBoard().IndexOfCell(row, column)));
    QList<QImage> frames;
    while (frm.Director().Busy()) {
        frames.push_back(Shot(frm));
        ticks.Tick();
    }
    return frames;
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void WindowLooks_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("textured") << ConfigValues{} << QSize(203, 391);
        QTest::newRow("textured-no-contours")
            << ConfigValues{{"Rahmen zeichnen", false}} << QSize(203, 391);
        QTest::newRow("flat") << ConfigValues{{"Texturiert", false}} << QSize(203, 391);
        QTest::newRow("flat-no-contours")
            << ConfigValues{{"Texturiert", false}, {"Rahmen zeichnen", false}} << QSize(203, 391);
        QTest::newRow("high-score") << ConfigValues{{"Low-Score", false}} << QSize(203, 391);
        QTest::newRow("board-40x40-of-5x5") << ConfigValues{{"Fenster anpassen", false},
                                                            {"Anzahl Spalten", 40},
                                                            {"Anzahl Zeilen", 40},
                                                            {"Stein Breite", 5},
                                                            {"Stein Höhe", 5}}
                                            << QSize(203, 200 + 33 + 19 + 3);
    }
    // The window grown to a full-HD screen: the field as large as the space holds, centred,
    // the background round it, and every pixel of the grab at the device's resolution (run with
    // QT_SCALE_FACTOR to see it at 1.5 or 2).
    void GrownWindow_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::newRow("grown-textured") << ConfigValues{{"Actions", true}};
        QTest::newRow("grown-flat") << ConfigValues{{"Texturiert", false}, {"Actions", true}};
    }
    void GrownWindow() {
        QFETCH(ConfigValues, config);
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        frm->resize(1920, 1080 - 40);
        QCoreApplication::processEvents();
        const QImage shot = frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!ShotFolder().isEmpty()) {
            QDir().mkpath(ShotFolder());
            QVERIFY(shot.save(ShotFolder() + QStringLiteral("/%1-x%2.png")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                                 .arg(frm->devicePixelRatioF())));
        }
        QCOMPARE(shot.size(), QSize(1920, 1040) * frm->devicePixelRatioF());
        // 16 rows and the edge line in 1040 - 33 - 19 - 2 pixels: stones of 61, 58 wide (61 x 20
        // / 21, rounded); the field centred.
        QCOMPARE(frm->Scale().Drawn, QSize(58, 61));
        const QRect field = frm->FieldBox()->geometry();
        QCOMPARE(field.size(), QSize(10 * 58 + 1, 16 * 61 + 1));
        QVERIFY(qAbs(field.center().x() - frm->FieldBox()->parentWidget()->width() / 2) <= 1);
    }

    void WindowLooks() {
        QFETCH(ConfigValues, config);
        QFETCH(QSize, clientSize);
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const QImage shot = frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(shot.save(folder + QStringLiteral("/window-%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()))));
        }
        QCOMPARE(shot.size(), clientSize);
        const QImage field = shot.copy(
            frm->FieldBox()->geometry().translated(frm->FieldBox()->parentWidget()->pos()));
        QVERIFY2(CountColours(field) > 5, "the field shows stones of several colours");
        // The counts and the message show whole, as the panels draw them.
        const TStatusBar& bar = *frm->StatusBar();
        for (int panel : {PanelTotal, PanelLeft, PanelGroupsOrScore, PanelMessage}) {
            QCOMPARE(bar.ShownText(panel), bar.PanelText(panel));
        }
    }

    // The group preview over light and dark stones, and the keyboard cursor on a stone and on an
    // empty cell, on a textured and a flat board.
    void PreviewLooks_data() {
        QTest::addColumn<bool>("textured");
        QTest::addColumn<bool>("lowScore");
        QTest::newRow("textured") << true << true;
        QTest::newRow("flat-high-score") << false << false;
    }
    void PreviewLooks() {
        QFETCH(bool, textured);
        QFETCH(bool, lowScore);
        GameHome home({{"Texturiert", textured},
                       {"Farben", 11},
                       {"Animationen", false},
                       {"Klänge", false},
                       {"Low-Score", lowScore}});
        GameSources sources;
        // Groups of silver (4), navy (8) and yellow (10) on stripes of four colours.
        const std::vector<int> board = [] {
            std::vector<int> pattern;
            for (int row = 1; row <= 16; ++row) {
                for (int column = 1; column <= 10; ++column) {
                    const bool silver = row >= 3 && row <= 5 && column >= 2 && column <= 4 &&
                                        !(row == 3 && column == 4);
                    const bool navy = row >= 9 && row <= 11 && column >= 6 && column <= 8 &&
                                      !(row == 10 && column == 7);
                    const bool yellow = row >= 14 && column >= 2 && column <= 3;
                    pattern.push_back(silver ? 4 : navy ? 8 : yellow ? 10 : (row + column) % 4);
                }
            }
            return pattern;
        }();
        sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
        const auto frm = home.StartGame(std::move(sources));
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const Board& stones = frm->CurrentGame()->GetBoard();
        const auto pointAt = [&](int row, int column) {
            const FieldGeometry& field = *frm->CurrentField();
            const QPoint at(field.CellLeft(stones.IndexOfCell(row, column)) + 10,
                            field.CellTop(stones.IndexOfCell(row, column)) + 10);
            QMouseEvent move(QEvent::MouseMove, at, frm->FieldBox()->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(frm->FieldBox(), &move);
        };
        const auto shoot = [&](const QString& name, std::size_t outlined) {
            QCOMPARE(frm->Preview().Shown().Cells.size(), outlined);
            const QImage field =
                frm->FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The overlay shows on the field and only there.
            const QRegion overlay = frm->FieldBox()->Overlay().Area();
            for (int y = 0; y < field.height(); ++y) {
                for (int x = 0; x < field.width(); ++x) {
                    if (!overlay.contains(QPoint(x, y))) {
                        QCOMPARE(field.pixel(x, y), frm->FieldBox()->Canvas().pixel(x, y));
                    }
                }
            }
            QVERIFY(field != frm->FieldBox()->Canvas());
            // The message line tells the group whole.
            const TStatusBar& bar = *frm->StatusBar();
            QCOMPARE(bar.ShownText(PanelMessage), bar.PanelText(PanelMessage));
            if (!ShotFolder().isEmpty()) {
                QDir().mkpath(ShotFolder());
                QVERIFY(
                    Shot(*frm).save(ShotFolder() + QStringLiteral("/preview-%1-%2.png")
                                                       .arg(QLatin1String(QTest::currentDataTag()))
                                                       .arg(name)));
            }
        };
        pointAt(4, 3);
        shoot(QStringLiteral("light"), 8);
        pointAt(10, 6);
        shoot(QStringLiteral("dark"), 8);
        // The yellow group of the bottom rows goes; the cursor appears on the navy ring under the
        // pointer, then visits the top of a column the yellow stones left.
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, QPoint(25, 310));
        QTest::keyClick(frm.get(), Qt::Key_Up);
        shoot(QStringLiteral("cursor-on-a-group"), 8);
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(frm.get(), Qt::Key_Up);
        }
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(frm.get(), Qt::Key_Left);
        }
        QCOMPARE(frm->Preview().Cursor(), (CellPos{1, 3}));
        shoot(QStringLiteral("cursor-on-an-empty-cell"), 0);
    }

    // A falling stack and a column closing up, frame by frame: every frame of a move shows
    // something between the board before and after it.
    void AnimationFrames() {
        GameHome home({{"Fenster anpassen", false},
                       {"Anzahl Spalten", 6},
                       {"Anzahl Zeilen", 6},
                       {"Klänge", false},
                       {"Animationen", true}});
        auto ticker = std::make_unique<ManualTicker>();
        ManualTicker& ticks = *ticker;
        GameSources sources;
        sources.AnimationTicks = std::move(ticker);
        // Two stones low in column 2 let the four above them fall; column 4 of one colour
        // empties at once and the two columns right of it slide left.
        const std::vector<int> board = StripedBoard(6, 6, [](CellPos cell) {
            return (cell.Column == 2 && (cell.Row == 5 || cell.Row == 6)) || cell.Column == 4;
        });
        sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
        const auto frm = home.StartGame(std::move(sources));
        QCOMPARE(home.StartMessage(), QString());
        // The second move ends the game; its result goes in without asking.
        AnswerNamePrompt(*frm);
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        struct Move {
            const char* Name;
            int Row, Column;
            int Frames; // four break frames, then four steps of the fall or the slide
        };
        for (const Move& move : {Move{"fall", 6, 2, 8}, Move{"column", 1, 4, 8}}) {
            const QImage before = Shot(*frm);
            const QList<QImage> frames = FramesOfMove(*frm, ticks, move.Row, move.Column);
            const QImage after = Shot(*frm);
            QCOMPARE(frames.size(), move.Frames);
            for (int i = 0; i < frames.size(); ++i) {
                QVERIFY2(frames[i] != before, qPrintable(QString::number(i)));
                QVERIFY2(frames[i] != after, qPrintable(QString::number(i)));
                QVERIFY2(i == 0 || frames[i] != frames[i - 1], qPrintable(QString::number(i)));
            }
            if (!ShotFolder().isEmpty()) {
                QDir().mkpath(ShotFolder());
                for (int i = 0; i < frames.size(); ++i) {
                    QVERIFY(frames[i].save(ShotFolder() + QStringLiteral("/animation-%1-%2.png")
                                                              .arg(QLatin1String(move.Name))
                                                              .arg(i)));
                }
            }
        }
    }
};

QTEST_MAIN(ScreenshotTest)
#include "qtest_screenshots.moc"

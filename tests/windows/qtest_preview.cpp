// SPDX-License-Identifier: GPL-3.0-or-later
// The group preview and the keyboard cursor on a real game window: what the outline covers and
// what the message line says for every kind of cell, in both count modes and three languages;
// the game's own messages winning over it; how it follows moves, undo, new games and the pointer
// leaving; the cursor keys. Every clock is wound by hand.
#include "core/game.h"
#include "settings/language.h"
#include "settings/language_switch.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

Q_DECLARE_METATYPE(tessalume::window_test::ConfigValues)

namespace {

// A 6 x 6 board of diagonal stripes without groups, and on it: a pair of colour 4 at the top
// left (taken first, so that two cells are empty), a rock, a rocket right alone in the last
// column, a rocket down, a bomb, a pair of colour 1 and under it a group of three of colour 4
// in the last column, and a rocket left in the bottom row.
const std::vector<std::string> Layout = {
    "440#2>", //
    "3012v1", //
    "01*301", //
    "123014", //
    "230124", //
    "301<34",
};

ConfigValues Config(bool lowScore = true, bool animations = false, int size = 6) {
    return {{"Fenster anpassen", false}, {"Anzahl Spalten", size},   {"Anzahl Zeilen", size},
            {"Klänge", false},           {"Actions", true},          {"Action-Häufigkeit", 2},
            {"Animationen", animations}, {"Ani-Interval Delete", 1}, {"Ani-Interval MoveStone", 1},
            {"Ani-Interval MoveRow", 1}, {"Low-Score", lowScore}};
}

struct Window {
    ManualTicker* Ticks = nullptr;
    ManualTicker* Seconds = nullptr;
    std::unique_ptr<TfrmGame> Frm;
    TfrmGame* operator->() const { return Frm.get(); }
};

Window Start(GameHome& home) {
    Window window;
    GameSources sources;
    auto ticks = std::make_unique<ManualTicker>();
    auto seconds = std::make_unique<ManualTicker>();
    window.Ticks = ticks.get();
    window.Seconds = seconds.get();
    sources.AnimationTicks = std::move(ticks);
    sources.DropTicks = std::make_unique<ManualTicker>();
    sources.SecondTicks = std::move(seconds);
    sources.NewRandom = [] { return std::make_unique<PatternRandom>(LayoutDraws(Layout, true)); };
    window.Frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*window.Frm);
    window.Frm->show();
    return window;
}

QPoint Centre(const TfrmGame& frm, int row, int column) {
    const Game& game = *frm.CurrentGame();
    return CellCentre(game, game.GetBoard().IndexOfCell(row, column));
}

// The pointer comes to rest over the cell, as the window system tells it.
void Hover(TfrmGame& frm, int row, int column) {
    const QPoint at = Centre(frm, row, column);
    QMouseEvent move(QEvent::MouseMove, at, frm.FieldBox()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(frm.FieldBox(), &move);
}

void Leave(TfrmGame& frm) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frm.FieldBox(), &leave);
}

void Click(TfrmGame& frm, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(frm.FieldBox(), button, {}, Centre(frm, row, column));
}

// Takes the pair at the top left, so that its two cells are empty.
void FirstMove(Window& window) {
    Click(*window.Frm, 1, 2);
    window.Ticks->RunOut();
}

QString Line(const TfrmGame& frm) {
    return frm.StatusBar()->PanelText(PanelMessage);
}

std::size_t Outlined(const TfrmGame& frm) {
    return frm.Preview().Shown().Cells.size();
}

// The field as it is shown: where it differs from the canvas, the overlay was drawn.
bool ShowsOnlyTheCanvas(TfrmGame& frm) {
    QCoreApplication::processEvents();
    return frm.FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
           frm.FieldBox()->Canvas();
}

// An 8 x 8 board of four colours with a special stone here and there, the same for the same seed.
std::vector<std::string> RandomLayout(std::uint32_t seed) {
    SeededRandom random(seed);
    const std::string specials = "*><v#";
    std::vector<std::string> rows(8);
    for (std::string& row : rows) {
        for (int column = 0; column < 8; ++column) {
            row += random.Uniform(12) == 0 ? specials[static_cast<std::size_t>(random.Uniform(5))]
                                           : static_cast<char>('0' + random.Uniform(4));
        }
    }
    return rows;
}

// What a whole game left behind: the canvas at every frame, the board after every move, and
// the result in the statistics.
struct PlayedGame {
    std::vector<int> Cells; // the cells played, in order
    std::vector<QImage> Frames;
    std::vector<std::vector<Stone>> Boards;
    std::int32_t Score = 0;
    GameStatistics Statistics;
    BestList List;
};

Window StartWith(GameHome& home, const std::vector<std::string>& layout) {
    Window window;
    GameSources sources;
    auto ticks = std::make_unique<ManualTicker>();
    window.Ticks = ticks.get();
    sources.AnimationTicks = std::move(ticks);
    sources.NewRandom = [layout] {
        return std::make_unique<PatternRandom>(LayoutDraws(layout, true));
    };
    window.Frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*window.Frm);
    window.Frm->show();
    // The first paint fills the canvas.
    if (!QTest::qWaitForWindowExposed(window.Frm.get())) {
        qFatal("the game window is not shown");
    }
    return window;
}

void Finish(TfrmGame& frm, PlayedGame& game) {
    game.Score = frm.CurrentGame()->GetBoard().Score;
    game.Statistics = frm.Stats().Statistics;
    game.List = frm.Stats().List;
}

// Clicks the first stone that takes something until none is left; the preview is off.
PlayedGame PlayByClicks(const ConfigValues& config, const std::vector<std::string>& layout) {
    ConfigValues off = config;
    off.push_back({"Vorschau", false});
    GameHome home(off);
    Window window = StartWith(home, layout);
    TfrmGame& frm = *window.Frm;
    const Board& board = frm.CurrentGame()->GetBoard();
    PlayedGame game;
    while (frm.CurrentGame()->GameRunning()) {
        const auto stone = std::find_if(board.Stones.begin(), board.Stones.end(), IsPlayable);
        if (stone == board.Stones.end()) {
            break;
        }
        game.Cells.push_back(CellOf(board, *stone));
        QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {},
                          CellCentre(*frm.CurrentGame(), CellOf(board, *stone)));
        do {
            QCoreApplication::processEvents();
            game.Frames.push_back(frm.FieldBox()->Canvas());
        } while (window.Ticks->Tick());
        game.Boards.push_back(board.Stones);
    }
    Finish(frm, game);
    return game;
}

// Walks the cursor to the cell with the arrow keys and plays it with Space, Return or Enter; now
// and then the pointer moves over the field first (and hides the cursor), so that an outline
// shows too. The window paints between any two keys, as it would for a player; after every frame
// the canvas must be the one the clicks left.
void PlayByKeys(const ConfigValues& config, const std::vector<std::string>& layout,
                const PlayedGame& clicked) {
    GameHome home(config);
    Window window = StartWith(home, layout);
    TfrmGame& frm = *window.Frm;
    const Board& board = frm.CurrentGame()->GetBoard();
    const FieldPreview& preview = frm.Preview();
    const Qt::Key plays[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    std::size_t frame = 0;
    bool outlineSeen = false;
    const auto press = [&frm](Qt::Key key) {
        QTest::keyClick(&frm, key);
        QCoreApplication::processEvents();
    };
    for (std::size_t move = 0; move < clicked.Cells.size(); ++move) {
        if (move % 3 == 1) {
            const QPoint at = CellCentre(*frm.CurrentGame(), clicked.Cells[move - 1]);
            QMouseEvent pointer(QEvent::MouseMove, at, frm.FieldBox()->mapToGlobal(at),
                                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(frm.FieldBox(), &pointer);
            QCoreApplication::processEvents();
            QVERIFY(!preview.CursorShown());
            outlineSeen = outlineSeen || !preview.Shown().Cells.empty();
        }
        if (!preview.CursorShown()) {
            press(Qt::Key_Right);
        }
        const CellPos target = board.CellOfIndex(clicked.Cells[move]);
        while (preview.Cursor() != target) {
            const CellPos at = preview.Cursor();
            press(at.Row < target.Row         ? Qt::Key_Down
                  : at.Row > target.Row       ? Qt::Key_Up
                  : at.Column < target.Column ? Qt::Key_Right
                                              : Qt::Key_Left);
        }
        outlineSeen = outlineSeen || !preview.Shown().Cells.empty();
        press(plays[move % 3]);
        do {
            QCoreApplication::processEvents();
            QVERIFY2(frame < clicked.Frames.size(), "more frames than by clicks");
            QVERIFY2(frm.FieldBox()->Canvas() == clicked.Frames[frame],
                     qPrintable(QStringLiteral("move %1, frame %2").arg(move).arg(frame)));
            ++frame;
        } while (window.Ticks->Tick());
        QVERIFY2(board.Stones == clicked.Boards[move], qPrintable(QString::number(move)));
    }
    QCOMPARE(frame, clicked.Frames.size());
    QVERIFY(!frm.CurrentGame()->GameRunning());
    QVERIFY(outlineSeen);
    PlayedGame keyed;
    Finish(frm, keyed);
    QCOMPARE(keyed.Score, clicked.Score);
    QCOMPARE(keyed.Statistics, clicked.Statistics);
    QCOMPARE(keyed.List, clicked.List);
    QCOMPARE(keyed.Statistics.GamesPlayed, 1);
}

} // namespace

namespace QTest {
template <> char* toString(const GameStatistics& s) {
    return qstrdup(
        qPrintable(QStringLiteral("played %1, left %2, best %3, stones %4, max %5, high %6")
                       .arg(s.GamesPlayed)
                       .arg(s.StonesLeftTotal)
                       .arg(s.BestGame)
                       .arg(s.StonesTotal)
                       .arg(s.MaxPoints)
                       .arg(s.Highscore)));
}
} // namespace QTest

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void EveryKindOfCell_data();
    void EveryKindOfCell();
    void MessagesOfTheGameWin_data();
    void MessagesOfTheGameWin();
    void FollowsUndoNewGameAndThePointer();
    void NothingWhileTheGameIsPausedOrOver();
    void CursorKeys();
    void KeysDuringAMoveWaitLikeClicks();
    void SettingOffShowsNothing();
    void WholeGameByKeysAsByClicks_data();
    void WholeGameByKeysAsByClicks();
};

void PreviewTest::EveryKindOfCell_data() {
    QTest::addColumn<bool>("lowScore");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("stones");
    QTest::addColumn<QStringList>("texts"); // German, English, French

    struct Cell {
        const char* Name;
        int Row, Column, Stones;
        QStringList Low, High;
    };
    const Cell cells[] = {
        {"group",
         5,
         6,
         3,
         {"3 Steine", "3 stones", "3 pierres"},
         {"3 Steine · 4 Punkte", "3 stones · 4 points", "3 pierres · 4 points"}},
        {"lone stone", 2, 1, 0, {"", "", ""}, {"", "", ""}},
        {"bomb",
         3,
         3,
         9,
         {"9 Steine", "9 stones", "9 pierres"},
         {"9 Steine · 58 Punkte", "9 stones · 58 points", "9 pierres · 58 points"}},
        {"rocket right alone",
         1,
         6,
         1,
         {"1 Stein", "1 stone", "1 pierre"},
         {"1 Stein · 2 Punkte", "1 stone · 2 points", "1 pierre · 2 points"}},
        {"rocket down",
         2,
         5,
         5,
         {"5 Steine", "5 stones", "5 pierres"},
         {"5 Steine · 14 Punkte", "5 stones · 14 points", "5 pierres · 14 points"}},
        {"rocket left",
         6,
         4,
         4,
         {"4 Steine", "4 stones", "4 pierres"},
         {"4 Steine · 8 Punkte", "4 stones · 8 points", "4 pierres · 8 points"}},
        {"rock", 1, 4, 0, {"", "", ""}, {"", "", ""}},
        {"empty cell", 1, 1, 0, {"", "", ""}, {"", "", ""}},
    };
    for (const Cell& cell : cells) {
        for (const bool lowScore : {true, false}) {
            QTest::addRow("%s, %s", cell.Name, lowScore ? "low score" : "high score")
                << lowScore << cell.Row << cell.Column << cell.Stones
                << (lowScore ? cell.Low : cell.High);
        }
    }
}

void PreviewTest::EveryKindOfCell() {
    QFETCH(bool, lowScore);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, stones);
    QFETCH(QStringList, texts);
    GameHome home(Config(lowScore));
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    FirstMove(window);
    QCOMPARE(Line(frm), QString());

    Hover(frm, row, column);
    QCOMPARE(Outlined(frm), std::size_t(stones));
    QCOMPARE(frm.FieldBox()->Overlay().Empty(), stones == 0);
    QCOMPARE(ShowsOnlyTheCanvas(frm), stones == 0);
    const int offsets[] = {GermanOffset, EnglishOffset, FrenchOffset};
    for (int i = 0; i < 3; ++i) {
        SwitchLanguage(frm.SysComp(), offsets[i]);
        QCOMPARE(Line(frm), texts[i]);
    }
    SwitchLanguage(frm.SysComp(), GermanOffset);
}

void PreviewTest::MessagesOfTheGameWin_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("message");
    QTest::newRow("empty cell") << 1 << 1 << TextId::ThatIsThePicture;
    QTest::newRow("rock") << 1 << 4 << TextId::RockRefused;
    QTest::newRow("lone stone") << 2 << 1 << TextId::NoLuck;
}

// A message of the game stays until the line is cleared, whatever the pointer shows; then the
// preview is back. While a move runs the line says it is thinking and nothing is outlined; after
// it the group now under the resting pointer is told.
void PreviewTest::MessagesOfTheGameWin() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, message);
    GameHome home(Config(true, true));
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    // A fresh game greets the player; the outline shows, the line keeps the greeting.
    Hover(frm, 5, 6);
    QCOMPARE(Outlined(frm), std::size_t(3));
    QCOMPARE(Line(frm), Text(TextId::GoAhead));
    FirstMove(window);

    Hover(frm, row, column);
    Click(frm, row, column);
    QCOMPARE(Line(frm), Text(message));
    Hover(frm, 5, 6);
    QCOMPARE(Outlined(frm), std::size_t(3));
    QCOMPARE(Line(frm), Text(message));
    // A right click clears the line and shows the hints window; the preview returns.
    Click(frm, 5, 6, Qt::RightButton);
    QCOMPARE(Line(frm), QStringLiteral("3 Steine"));

    Click(frm, 5, 6);
    QVERIFY(frm.Director().Busy());
    int frames = 0;
    while (frm.Director().Busy()) {
        QCOMPARE(Line(frm), Text(TextId::Thinking));
        QCOMPARE(Outlined(frm), std::size_t(0));
        QVERIFY(frm.FieldBox()->Overlay().Empty());
        QVERIFY(ShowsOnlyTheCanvas(frm));
        QVERIFY(window.Ticks->Tick());
        ++frames;
    }
    QVERIFY(frames > 1);
    // The pair above the group has fallen under the pointer.
    QCOMPARE(Line(frm), QStringLiteral("2 Steine"));
    QCOMPARE(Outlined(frm), std::size_t(2));
}

void PreviewTest::FollowsUndoNewGameAndThePointer() {
    GameHome home(Config());
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    FirstMove(window);
    Hover(frm, 5, 6);
    const std::vector<std::int32_t> group = frm.Preview().Shown().Cells;
    QCOMPARE(group.size(), std::size_t(3));
    const FieldOverlay outline = frm.FieldBox()->Overlay();

    Click(frm, 5, 6);
    QCOMPARE(Outlined(frm), std::size_t(2));
    QCOMPARE(Line(frm), QStringLiteral("2 Steine"));
    QTest::keyClick(&frm, Qt::Key_Z);
    QCOMPARE(frm.Preview().Shown().Cells, group);
    QVERIFY(frm.FieldBox()->Overlay() == outline);
    QCOMPARE(Line(frm), QStringLiteral("3 Steine"));

    Leave(frm);
    QVERIFY(frm.FieldBox()->Overlay().Empty());
    QCOMPARE(Line(frm), QString());
    QVERIFY(ShowsOnlyTheCanvas(frm));

    Hover(frm, 3, 3);
    QCOMPARE(Outlined(frm), std::size_t(9));
    // A new game lays out the same board again, with both top left stones back.
    QTest::keyClick(&frm, Qt::Key_N);
    QCOMPARE(frm.CurrentGame()->GetBoard().StonesLeft, 36);
    QCOMPARE(Outlined(frm), std::size_t(9));
    QCOMPARE(Line(frm), Text(TextId::GoAhead));
    Hover(frm, 1, 1);
    QCOMPARE(Outlined(frm), std::size_t(2));
}

void PreviewTest::NothingWhileTheGameIsPausedOrOver() {
    ConfigValues config = Config();
    config.push_back({"Auto-Drop", true});
    config.push_back({"Spielzeit", 10});
    GameHome home(config);
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QTRY_VERIFY(frm.CountDownWindow() != nullptr);
    Hover(frm, 3, 3);
    QTest::keyClick(&frm, Qt::Key_Right);
    QVERIFY(frm.Preview().CursorShown());
    QVERIFY(!frm.FieldBox()->Overlay().Empty());

    QTest::keyClick(&frm, Qt::Key_P);
    QVERIFY(frm.Director().GamePaused());
    QVERIFY(frm.FieldBox()->Overlay().Empty());
    QCOMPARE(Outlined(frm), std::size_t(0));
    QTest::keyClick(&frm, Qt::Key_P);
    QCOMPARE(Outlined(frm), std::size_t(9));

    while (window.Seconds->Tick()) {
    }
    QVERIFY(!frm.CurrentGame()->GameRunning());
    QCOMPARE(Line(frm), Text(TextId::TimeIsUp));
    QVERIFY(frm.FieldBox()->Overlay().Empty());
    QCOMPARE(Outlined(frm), std::size_t(0));
    // Neither the cursor keys nor the pointer bring anything back.
    QTest::keyClick(&frm, Qt::Key_Left);
    Hover(frm, 5, 6);
    QVERIFY(frm.FieldBox()->Overlay().Empty());
    QVERIFY(ShowsOnlyTheCanvas(frm));
}

void PreviewTest::CursorKeys() {
    GameHome home(Config());
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    FirstMove(window);
    const FieldPreview& preview = frm.Preview();
    QVERIFY(!preview.CursorShown());
    QVERIFY(frm.FieldBox()->Overlay().Empty());

    // The first arrow shows the cursor where it is, the top left cell, now empty.
    QTest::keyClick(&frm, Qt::Key_Down);
    QVERIFY(preview.CursorShown());
    QCOMPARE(preview.Cursor(), (CellPos{1, 1}));
    QCOMPARE(Outlined(frm), std::size_t(0));
    QVERIFY(!frm.FieldBox()->Overlay().Empty());
    // It stops at the edges.
    QTest::keyClick(&frm, Qt::Key_Up);
    QTest::keyClick(&frm, Qt::Key_Left);
    QCOMPARE(preview.Cursor(), (CellPos{1, 1}));
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(&frm, Qt::Key_Right);
    }
    QCOMPARE(preview.Cursor(), (CellPos{1, 6}));
    QCOMPARE(Line(frm), QStringLiteral("1 Stein"));
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(&frm, Qt::Key_Down);
    }
    QCOMPARE(preview.Cursor(), (CellPos{6, 6}));
    QCOMPARE(Outlined(frm), std::size_t(3));

    // The pointer moving over the field hides the cursor; a move to where it rests does not.
    Hover(frm, 3, 3);
    QVERIFY(!preview.CursorShown());
    QCOMPARE(Outlined(frm), std::size_t(9));
    QTest::keyClick(&frm, Qt::Key_Left);
    QCOMPARE(preview.Cursor(), (CellPos{3, 3}));
    Hover(frm, 3, 3);
    QVERIFY(preview.CursorShown());
    QTest::keyClick(&frm, Qt::Key_Left);
    QCOMPARE(preview.Cursor(), (CellPos{3, 2}));

    // Enter plays the cell as a left click there.
    QTest::keyClick(&frm, Qt::Key_Right);
    QTest::keyClick(&frm, Qt::Key_Return);
    const Board& board = frm.CurrentGame()->GetBoard();
    QCOMPARE(board.StonesLeft, 36 - 2 - 9);
    QVERIFY(!board.Stones[static_cast<std::size_t>(board.IndexOfCell(2, 3))].Present);
}

// Enter during an animated move waits in the click queue, as a click would, and is played after
// it.
void PreviewTest::KeysDuringAMoveWaitLikeClicks() {
    GameHome home(Config(true, true));
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    FirstMove(window);
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&frm, Qt::Key_Down);
    }
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&frm, Qt::Key_Right);
    }
    QCOMPARE(frm.Preview().Cursor(), (CellPos{6, 6}));
    QTest::keyClick(&frm, Qt::Key_Space);
    QVERIFY(frm.Director().Busy());
    QVERIFY(frm.Preview().CursorShown());
    QTest::keyClick(&frm, Qt::Key_Enter);
    QCOMPARE(frm.Director().WaitingClicks(), std::size_t(1));
    window.Ticks->RunOut();
    QVERIFY(!frm.Director().Busy());
    // The group of three, then the pair that fell into its place.
    QCOMPARE(frm.CurrentGame()->GetBoard().StonesLeft, 36 - 2 - 3 - 2);
}

void PreviewTest::SettingOffShowsNothing() {
    ConfigValues config = Config();
    config.push_back({"Vorschau", false});
    GameHome home(config);
    Window window = Start(home);
    TfrmGame& frm = *window.Frm;
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    FirstMove(window);
    Hover(frm, 3, 3);
    QCOMPARE(Outlined(frm), std::size_t(0));
    QCOMPARE(Line(frm), QString());
    QVERIFY(ShowsOnlyTheCanvas(frm));
    // The cursor still plays.
    QTest::keyClick(&frm, Qt::Key_Up);
    QCOMPARE(frm.Preview().Cursor(), (CellPos{3, 3}));
    QVERIFY(!frm.FieldBox()->Overlay().Empty());
    QCOMPARE(Line(frm), QString());
    QTest::keyClick(&frm, Qt::Key_Space);
    QCOMPARE(frm.CurrentGame()->GetBoard().StonesLeft, 36 - 2 - 9);
}

void PreviewTest::WholeGameByKeysAsByClicks_data() {
    QTest::addColumn<ConfigValues>("config");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("low score, no animations") << Config(true, false, 8) << std::uint32_t{7};
    QTest::newRow("high score, animations") << Config(false, true, 8) << std::uint32_t{11};
}

// The same game played by clicks with the preview off and by keys with it on: the same boards,
// frames, score and statistics.
void PreviewTest::WholeGameByKeysAsByClicks() {
    QFETCH(ConfigValues, config);
    QFETCH(std::uint32_t, seed);
    const std::vector<std::string> layout = RandomLayout(seed);
    const PlayedGame clicked = PlayByClicks(config, layout);
    QVERIFY(clicked.Cells.size() >= 5);
    PlayByKeys(config, layout, clicked);
}

QTEST_MAIN(PreviewTest)
#include "qtest_preview.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The hints window: what it tells about a cell, with the right and the left button through the
// game window, in both count modes and in every language. With TESSALUME_SHOTS set, its two
// states are saved there in the three languages.
#include "core/game.h"
#include "settings/language.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "tests/ui/text_fit.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/hints/frm_hints.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

// 6 x 6: a group of five in the bottom-left corner and a pair at the top right (colour 4), the
// rest stripes without groups.
std::vector<int> Pattern() {
    // The cells are filled row by row from the top, so a cell's index is (row - 1) * 6 + column -
    // 1. The corner group is cells 24, 25, 30, 31 and 32, the pair cells 4 and 5.
    std::vector<int> pattern;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 6; ++column) {
            const bool corner =
                (row == 6 && column <= 3) || (row == 5 && column <= 2) || (row == 1 && column >= 5);
            // Neighbours in a row or column differ by 1 in row + column, so their remainders
            // differ and they form no group. The remainders run from 0 to 3 and cannot meet the 4
            // of the two groups.
            pattern.push_back(corner ? 4 : (row + column) % 4);
        }
    }
    return pattern;
}

// Starts a game on the board of Pattern, which fits only if the store of home sets 6 columns and 6
// rows, as Config does.
std::unique_ptr<TfrmGame> Start(GameHome& home) {
    GameSources sources;
    sources.AnimationTicks = std::make_unique<ManualTicker>();
    const std::vector<int> board = Pattern();
    // The board is captured by value because the function moves into the game with the sources and
    // can be called after this one has returned. Each call makes a new generator that starts from
    // the same board.
    sources.NewRandom = [board] { return std::make_unique<PatternRandom>(board); };
    auto frm = home.StartGame(std::move(sources));
    AnswerNamePrompt(*frm);
    frm->show();
    return frm;
}

// Sounds, animations and fitting the window are off in every test here; only the count mode
// varies. The keys are the names under which the settings are stored, so they stay German in every
// language.
ConfigValues Config(bool lowScore) {
    return {{"Low-Score", lowScore},     {"Klänge", false},     {"Animationen", false},
            {"Fenster anpassen", false}, {"Anzahl Spalten", 6}, {"Anzahl Zeilen", 6}};
}

void RightClick(TfrmGame& frm, int cell) {
    QTest::mouseClick(frm.FieldBox(), Qt::RightButton, {}, CellCentre(*frm.CurrentGame(), cell));
}

// Three pairs of title and value from top to bottom: stone and kind, group and size, then points.
// The expected lists in the tests follow this order.
QStringList Rows(const TfrmHints& hints) {
    return {hints.findChild<QLabel*>(QStringLiteral("lblTit1"))->text(),
            hints.findChild<QLabel*>(QStringLiteral("lblArt"))->text(),
            hints.findChild<QLabel*>(QStringLiteral("lblTit2"))->text(),
            hints.findChild<QLabel*>(QStringLiteral("lblSize"))->text(),
            hints.findChild<QLabel*>(QStringLiteral("lblTit3"))->text(),
            hints.findChild<QLabel*>(QStringLiteral("lblPoints"))->text()};
}

void Save(QWidget& window, const QString& name) {
    SaveWindowShot(window, QStringLiteral("hints-%1.png").arg(name));
}

} // namespace

class HintsTest : public QObject {
    Q_OBJECT
private slots:
    // Each test closes its game window at its end. Without this, closing the last window would ask
    // the application to quit while further tests are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void RightClickDescribesTheCell_data() {
        QTest::addColumn<bool>("lowScore");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("rows");
        // Cell 0 stands alone; cell 30 is the corner group of five.
        QTest::newRow("lone stone")
            << false << 0 << QStringList{"Stein 1", "normal", "Gruppe", "1", "Punkte", "0"};
        QTest::newRow("group of five, High-Score")
            << false << 30 << QStringList{"Stein 31", "normal", "Gruppe", "5", "Punkte", "14"};
        QTest::newRow("group of five, Low-Score")
            << true << 30 << QStringList{"Stein 31", "normal", "Gruppe", "5", "Punkte", "14"};
    }

    void RightClickDescribesTheCell() {
        QFETCH(bool, lowScore);
        QFETCH(int, cell);
        QFETCH(QStringList, rows);
        GameHome home(Config(lowScore));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // A copy and not a reference, so that it keeps the board as it was before the click. A
        // right click must only describe the cell: the stones stay equal and all 36 are left.
        const std::vector<Stone> before = frm->CurrentGame()->GetBoard().Stones;

        RightClick(*frm, cell);
        TfrmHints* hints = frm->ExistingHintsWindow();
        QVERIFY(hints != nullptr);
        QVERIFY(hints->isVisible());
        QCOMPARE(Rows(*hints), rows);
        // ShownStone counts from 0 as the board does, while the title counts from 1: cell 30 is
        // shown as "Stein 31".
        QCOMPARE(hints->ShownStone(), cell);
        // Once a cell is described, the instruction gives way to the rows and remains within reach
        // as the tool tip.
        QVERIFY(!hints->findChild<QLabel*>(QStringLiteral("lblInfo"))->isVisible());
        QCOMPARE(hints->toolTip(), Text(TextId::HintsInfo));
        // Greyed, but filled, when the points do not count.
        QCOMPARE(hints->findChild<QLabel*>(QStringLiteral("lblPoints"))->isEnabled(), !lowScore);
        QCOMPARE(hints->findChild<QLabel*>(QStringLiteral("lblTit3"))->isEnabled(), !lowScore);
        QCOMPARE(frm->CurrentGame()->GetBoard().Stones, before);
        QCOMPARE(frm->CurrentGame()->GetBoard().StonesLeft, 36);
    }

    void EmptyCellAndRock() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // The corner group goes; its cells are empty afterwards.
        const Board& board = frm->CurrentGame()->GetBoard();
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*frm->CurrentGame(), 30));
        // Cells 24 and 30 of the first column are taken, and the stones above drop by two. The gap
        // therefore ends up at the top, in cells 0 and 6, and not where the click was.
        QVERIFY(!board.Stones[0].Present);
        RightClick(*frm, 0);
        // The list needs its own parentheses, because the preprocessor would take the commas
        // between the braces for further arguments of the macro.
        QCOMPARE(Rows(*frm->ExistingHintsWindow()),
                 (QStringList{"", "Hintergrund", "", "", "", ""}));

        GameSettings settings;
        settings.Actions = true;
        Board rockBoard;
        rockBoard.MakeEmpty(2, 1);
        rockBoard.Stones[1] = {StoneKind::Rock, true, 0, ActionColour};
        rockBoard.Stones[0].Present = true;
        rockBoard.Stones[0].Colour = 0x0000FF;
        const Game rockGame(settings, rockBoard);
        TfrmHints& hints = *frm->ExistingHintsWindow();
        // The window describes the game it is handed, not the one on the field. A rock belongs to
        // no group and shows size 0, where a lone stone shows 1.
        hints.ShowStoneInfo(rockGame, 1);
        QCOMPARE(Rows(hints), (QStringList{"Stein 2", "Felsen", "Gruppe", "0", "Punkte", "0"}));
    }

    void LeftClickShowsTheStoneBeforeItsMove() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        RightClick(*frm, 0);
        const Board& board = frm->CurrentGame()->GetBoard();
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*frm->CurrentGame(), 31));
        // The five stones are already gone, 36 - 5 = 31, yet the window still tells of a group of
        // five worth 14 points. The description must therefore be made before the move changes the
        // board.
        QCOMPARE(board.StonesLeft, 31);
        QCOMPARE(Rows(*frm->ExistingHintsWindow()),
                 (QStringList{"Stein 32", "normal", "Gruppe", "5", "Punkte", "14"}));
    }

    // In every language and every state the window shows each text whole, its title included
    // (it asks the desktop for a close button only), at its own inside size.
    void NoTextIsCut() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const Board& board = frm->CurrentGame()->GetBoard();
        QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, CellCentre(*frm->CurrentGame(), 30));
        QVERIFY(!board.Stones[0].Present);
        frm->ShowHintsWindow();
        TfrmHints& hints = *frm->ExistingHintsWindow();
        const QStringList names{"de", "en", "fr"};
        for (int language = 0; language < 3; ++language) {
            LanguageOffset = 1000 * language;
            frm->ShowHintsWindow();
            hints.LanguageChanged(frm->CurrentGame());
            QCOMPARE(hints.size(), QSize(131, 65));
            QCOMPARE(text_fit::ClippedTexts(hints).join(u'\n'), QString());
            // Cell 0 is empty since the click above and shows the background text; cell 35, in a
            // column the move left alone, holds a normal stone. It comes last, so the check after
            // the loop finds the text for a normal stone.
            for (int cell : {0, 35}) {
                RightClick(*frm, cell);
                QCOMPARE(text_fit::ClippedTexts(hints).join(u'\n'), QString());
                Save(hints, QStringLiteral("cell%1-").arg(cell) + names[language]);
            }
            QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblArt"))->text(),
                     Text(TextId::InfoNormal));
        }
        // The language is a global value and this class has no init to reset it, so it is put back
        // for the tests that follow, which expect German texts.
        LanguageOffset = GermanOffset;
    }

    void LanguagesAndBothStates() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        frm->ShowHintsWindow();
        TfrmHints& hints = *frm->ExistingHintsWindow();
        QCOMPARE(hints.size(), QSize(131, 65));
        const QStringList names{"de", "en", "fr"};
        for (int language = 0; language < 3; ++language) {
            LanguageOffset = 1000 * language;
            // The window takes its texts from the offset set just before. It is given the game
            // too, so that a cell on show can be described anew in the new language.
            hints.LanguageChanged(frm->CurrentGame());
            QCOMPARE(hints.windowTitle(), Text(TextId::HintsCaption));
            QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblInfo"))->text(),
                     Text(TextId::HintsInfo));
            Save(hints, QStringLiteral("instruction-") + names[language]);
        }
        RightClick(*frm, 30);
        // Runs backwards from French, so that the language changes on the way to each of the
        // others and ends at German. That serves the last comparison and leaves the global value
        // as the other tests need it.
        for (int language = 2; language >= 0; --language) {
            LanguageOffset = 1000 * language;
            hints.LanguageChanged(frm->CurrentGame());
            QCOMPARE(hints.windowTitle(), Text(TextId::HintsCaption));
            QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblTit1"))->text(),
                     Text(TextId::InfoStone) + QStringLiteral(" 31"));
            QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblTit2"))->text(),
                     Text(TextId::InfoGroup));
            QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblArt"))->text(),
                     Text(TextId::InfoNormal));
            Save(hints, QStringLiteral("stone-") + names[language]);
        }
        QCOMPARE(hints.findChild<QLabel*>(QStringLiteral("lblTit1"))->text(),
                 QStringLiteral("Stein 31"));
    }
};

QTEST_MAIN(HintsTest)
#include "qtest_hints.moc"

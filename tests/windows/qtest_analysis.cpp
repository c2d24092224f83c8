// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis window and the hint, through the real game window with a hand-wound animation
// clock: the line found from the starting board stepped through on a copy of the field, the game
// still playable meanwhile, Cancel, auto-drop, and the hint's outline and its price in the best
// list. With TESSALUME_SHOTS set, the window is saved there in the three languages.
#include "core/game.h"
#include "search/game_board.h"
#include "settings/language.h"
#include "settings/language_switch.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "tests/ui/text_fit.h"
#include "windows/analysis/analysis_field.h"
#include "windows/analysis/frm_analysis.h"
#include "windows/game/field_box.h"
#include "windows/game/field_preview.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

// 6 x 6 in three colours. Its best line (212 points, every stone) is proven in a moment and
// does not begin with the largest group, the eight stones at the top left.
const std::vector<std::string> Rows{"110121", "111120", "201002", "122201", "020211", "201112"};

constexpr int SearchTimeout = 20000;

ConfigValues Config(bool lowScore, bool autoDrop = false, int size = 6) {
    return {{"Low-Score", lowScore}, {"Klänge", false},
            {"Animationen", false},  {"Anzahl Spalten", size},
            {"Anzahl Zeilen", size}, {"Fenster anpassen", false},
            {"Farben", 3},           {"Auto-Drop", autoDrop}};
}

std::unique_ptr<TfrmGame> Start(GameHome& home, double seconds = 10, bool pattern = true) {
    GameSources sources;
    sources.AnimationTicks = std::make_unique<ManualTicker>();
    if (pattern) {
        const std::vector<int> draws = LayoutDraws(Rows, false);
        sources.NewRandom = [draws] { return std::make_unique<PatternRandom>(draws); };
    }
    sources.Analysis.Seconds = seconds;
    sources.Analysis.Threads = 2;
    auto frm = home.StartGame(std::move(sources));
    frm->show();
    return frm;
}

QString MessageLine(const TfrmGame& frm) {
    return frm.StatusBar()->PanelText(PanelMessage);
}

void Click(TfrmGame& frm, int cell) {
    QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {}, CellCentre(*frm.CurrentGame(), cell));
}

// Plays the first group of the board, over and over, to the end of the game.
void PlayToTheEnd(TfrmGame& frm) {
    while (frm.CurrentGame()->GameRunning()) {
        const Board& board = frm.CurrentGame()->GetBoard();
        int cell = 0;
        while (frm.CurrentGame()->PreviewClick(cell).Cells.size() < 2) {
            ++cell;
            QVERIFY(cell < board.TotalStones);
        }
        Click(frm, cell);
    }
}

void Save(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(folder + QStringLiteral("/analysis-%1.png").arg(name));
    }
}

} // namespace

class AnalysisTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // After the game: the player's result against the proven best, and every move of the line,
    // stepped through on the copy, outlines the stones it says and ends on the result it claims.
    void FinishedGameShowsTheProvenLineStepByStep_data() {
        QTest::addColumn<bool>("lowScore");
        QTest::newRow("High-Score") << false;
        QTest::newRow("Low-Score") << true;
    }
    void FinishedGameShowsTheProvenLineStepByStep() {
        QFETCH(bool, lowScore);
        GameHome home(Config(lowScore));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        AnswerNamePrompt(*frm);
        const std::vector<Stone> start = frm->CurrentGame()->GetBoard().Stones;
        PlayToTheEnd(*frm);
        const Board& played = frm->CurrentGame()->GetBoard();

        QTest::keyClick(frm.get(), Qt::Key_B);
        TfrmAnalysis* window = frm->ExistingAnalysisWindow();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->width() <= 305 && window->height() <= 234);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Searching(), SearchTimeout);
        const SearchResult best = window->BestLine();
        QVERIFY(best.Proven);
        QCOMPARE(best.Points, 212);
        QCOMPARE(best.StonesLeft, 0);
        QVERIFY(best.Points >= played.Score);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblProven"))->text(),
                 Text(TextId::AnalysisProven));
        const QString player =
            lowScore ? Text(TextId::AnalysisPlayerLow).arg(played.StonesLeft).arg(played.Score)
                     : Text(TextId::AnalysisPlayerHigh).arg(played.Score).arg(played.StonesLeft);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblPlayer"))->text(), player);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGame"))->text(), QString());
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("bttCancel"))->isEnabled());
        QCOMPARE(window->findChild<QProgressBar*>(QStringLiteral("progress"))->value(),
                 window->findChild<QProgressBar*>(QStringLiteral("progress"))->maximum());

        // From the starting board, one move at a time.
        QTest::mouseClick(window->stepButtons[0], Qt::LeftButton);
        QCOMPARE(window->findChild<AnalysisField*>(QStringLiteral("field"))->Shown().Stones, start);
        QVERIFY(!window->stepButtons[1]->isEnabled());
        for (std::size_t i = 0; i < best.Line.size(); ++i) {
            QCOMPARE(window->ShownStep(), static_cast<int>(i));
            QCOMPARE(
                static_cast<int>(
                    window->findChild<AnalysisField*>(QStringLiteral("field"))->Outlined().size()),
                best.Line[i].Stones);
            QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblMove"))
                        ->text()
                        .startsWith(Text(TextId::AnalysisMove)
                                        .arg(i + 1)
                                        .arg(best.Line.size())
                                        .section(':', 0, 0)));
            QTest::mouseClick(window->stepButtons[2], Qt::LeftButton);
        }
        QCOMPARE(window->findChild<AnalysisField*>(QStringLiteral("field"))->Shown().Score,
                 best.Points);
        QCOMPARE(window->findChild<AnalysisField*>(QStringLiteral("field"))->Shown().StonesLeft,
                 best.StonesLeft);
        QVERIFY(window->findChild<AnalysisField*>(QStringLiteral("field"))->Outlined().empty());
        QVERIFY(!window->stepButtons[2]->isEnabled());
        QTest::mouseClick(window->stepButtons[1], Qt::LeftButton);
        QCOMPARE(window->ShownStep(), static_cast<int>(best.Line.size()) - 1);
        QTest::mouseClick(window->stepButtons[3], Qt::LeftButton);
        QCOMPARE(window->ShownStep(), static_cast<int>(best.Line.size()));

        // Closing hides it; the next request brings back the same window.
        window->close();
        QVERIFY(!window->isVisible());
        QTest::keyClick(frm.get(), Qt::Key_B);
        QCOMPARE(frm->ExistingAnalysisWindow(), window);
        QVERIFY(window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!window->Searching(), SearchTimeout);
    }

    // On request during the game: from its starting board, while the game goes on.
    void GameInProgressIsAnalysedFromItsStartAndStaysPlayable() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const std::vector<Stone> start = frm->CurrentGame()->GetBoard().Stones;
        Click(*frm, 0);
        QTest::keyClick(frm.get(), Qt::Key_B);
        TfrmAnalysis* window = frm->ExistingAnalysisWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGame"))->text(),
                 Text(TextId::AnalysisInProgress));
        QCOMPARE(window->findChild<AnalysisField*>(QStringLiteral("field"))->Shown().Stones, start);
        // The game window takes its clicks while the window is open.
        const int left = frm->CurrentGame()->GetBoard().StonesLeft;
        int cell = 0;
        while (frm->CurrentGame()->PreviewClick(cell).Cells.size() < 2) {
            ++cell;
        }
        Click(*frm, cell);
        QVERIFY(frm->CurrentGame()->GetBoard().StonesLeft < left);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Searching(), SearchTimeout);
        QCOMPARE(window->BestLine().Points, 212);
        Save(*window, QStringLiteral("de"));
        QCOMPARE(text_fit::ClippedTexts(*window).join(u'\n'), QString());
        for (int offset : {1000, 2000}) {
            SwitchLanguage(frm->SysComp(), offset);
            QCOMPARE(window->windowTitle(), LoadStr(offset + TextId::AnalysisCaption));
            QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("bttCancel"))->text(),
                     LoadStr(offset + TextId::AnalysisCancel));
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGame"))->text(),
                     LoadStr(offset + TextId::AnalysisInProgress));
            QCOMPARE(text_fit::ClippedTexts(*window).join(u'\n'), QString());
            Save(*window, offset == 1000 ? QStringLiteral("en") : QStringLiteral("fr"));
        }
        SwitchLanguage(frm->SysComp(), 0);
    }

    // Cancel stops a long search at once with the line found so far, never called proven; the
    // window then holds no search (the sanitizer build sees anything left behind).
    void CancelStopsTheSearchWithItsBestLine() {
        GameHome home(Config(false, false, 40));
        const auto frm = Start(home, 60, false);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QTest::keyClick(frm.get(), Qt::Key_B);
        TfrmAnalysis* window = frm->ExistingAnalysisWindow();
        QVERIFY(window->Searching());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("bttCancel"))->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window->BestLine().Line.empty(), SearchTimeout);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("bttCancel")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Searching(), 5000);
        QVERIFY(!window->BestLine().Proven);
        QVERIFY(!window->BestLine().Line.empty());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblProven"))->text(),
                 Text(TextId::AnalysisNotProven));
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("bttCancel"))->isEnabled());
        // A second search, closed while it runs: the window's close cancels it too.
        QTest::keyClick(frm.get(), Qt::Key_B);
        QVERIFY(window->Searching());
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->Searching(), 5000);
    }

    void AutoDropGameIsNotAnalysed() {
        GameHome home(Config(false, true));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QTest::keyClick(frm.get(), Qt::Key_B);
        TfrmAnalysis* window = frm->ExistingAnalysisWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGame"))->text(),
                 Text(TextId::AnalysisNotOffered));
        QVERIFY(!window->Searching());
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("bttCancel"))->isVisible());
        for (QToolButton* button : window->stepButtons) {
            QVERIFY(!button->isEnabled());
        }
        Save(*window, QStringLiteral("not-offered"));
        for (int offset : {1000, 2000}) {
            SwitchLanguage(frm->SysComp(), offset);
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGame"))->text(),
                     LoadStr(offset + TextId::AnalysisNotOffered));
            QCOMPARE(text_fit::ClippedTexts(*window).join(u'\n'), QString());
        }
        SwitchLanguage(frm->SysComp(), 0);
        QTest::keyClick(frm.get(), Qt::Key_T);
        QCOMPARE(MessageLine(*frm), Text(TextId::HintNotOffered));
    }

    // The hint outlines the move of the best line with the result it leads to; the game that
    // used it is counted, but the record prompt never comes and the message line says why.
    void HintOutlinesTheBestMoveAndCostsTheBestListPlace() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        bool prompted = false;
        frm->StatsWindow()->SetNamePrompt([&](const std::string&) {
            prompted = true;
            return std::optional<std::string>("Tester");
        });
        const int gamesBefore = frm->Stats().Statistics.GamesPlayed;

        QTest::keyClick(frm.get(), Qt::Key_T);
        QCOMPARE(MessageLine(*frm), Text(TextId::HintSearching));
        QTRY_VERIFY_WITH_TIMEOUT(frm->Preview().Hint().has_value(), SearchTimeout);
        const int cell = *frm->Preview().Hint();
        const ClickPreview move = frm->CurrentGame()->PreviewClick(cell);
        QCOMPARE(frm->Preview().Shown().Cells, move.Cells);
        QCOMPARE(MessageLine(*frm),
                 Text(TextId::HintMoveHigh).arg(move.Cells.size()).arg(move.Points).arg(212));
        // The pointer on another cell takes the outline back to its own group.
        QTest::mouseMove(frm->FieldBox(), CellCentre(*frm->CurrentGame(), cell == 0 ? 35 : 0));
        QTRY_VERIFY(!frm->Preview().Hint().has_value());

        PlayToTheEnd(*frm);
        QVERIFY(!prompted);
        QCOMPARE(MessageLine(*frm), Text(TextId::HintNoBestList));
        QCOMPARE(frm->Stats().Statistics.GamesPlayed, gamesBefore + 1);
        QCOMPARE(frm->Stats().List[0].Name == "Tester", false);
    }

    // A hint found for a board the player has left meanwhile is not shown.
    void HintForABoardLeftMeanwhileIsDropped() {
        GameHome home(Config(false));
        const auto frm = Start(home);
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QTest::keyClick(frm.get(), Qt::Key_T);
        Click(*frm, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!frm->HintSearching(), SearchTimeout);
        QVERIFY(!frm->Preview().Hint().has_value());
        QVERIFY(MessageLine(*frm) != Text(TextId::HintSearching));
    }
};

QTEST_MAIN(AnalysisTest)
#include "qtest_analysis.moc"

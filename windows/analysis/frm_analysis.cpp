// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/analysis/frm_analysis.h"

#include "core/game.h"
#include "search/game_board.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/window_pos.h"
#include "windows/analysis/analysis_field.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace tessalume {

namespace {

// Searches a game from its starting board and lets the player step through the best line found.
// Analyse resets the state and starts the runner, whose Improved and Finished signals fill best_.
// ShowStep replays that line on a fresh Game and hands the resulting board to the field, with the
// next move outlined. Texts and buttons are derived from offered_, done_, best_ and step_, so
// these must be set before RefreshTexts or ShowStep runs.
constexpr QSize ClientSize(300, 228);
constexpr int GapToGameWindow = 10;
constexpr int DefaultTop = 250;
constexpr int WindowFontPixels = 11;
// The runner reports its progress as a fraction; 0.25 puts the bar at 250.
constexpr int ProgressSteps = 1000;
constexpr int LabelHeight = 14;
constexpr int Margin = 4;

QLabel* MakeLabel(QWidget* parent, int top, bool bold) {
    auto* label = new QLabel(parent);
    label->setGeometry(Margin, top, ClientSize.width() - 2 * Margin, LabelHeight);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The result of a line as the count mode reads it: points first, or the stones left first.
QString ResultText(int highId, int lowId, bool lowScore, std::int64_t points, int stonesLeft) {
    // The first arg() fills the lowest-numbered place marker, so the low text takes the stones
    // first and the high text the points first.
    return lowScore ? Text(lowId).arg(stonesLeft).arg(points)
                    : Text(highId).arg(points).arg(stonesLeft);
}

} // namespace

TfrmAnalysis::TfrmAnalysis(TSysComp& store, const QWidget& gameWindow, AnalysisBudget budget,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), store_(store), budget_(budget) {
    // Set before setWindowPos below, which finds the stored position by this name.
    setObjectName(QStringLiteral("frmAnalysis"));
    QFont windowFont = font();
    windowFont.setPixelSize(WindowFontPixels);
    setFont(windowFont);

    lblGame = MakeLabel(this, 2, false);

    lblGame->setObjectName(QStringLiteral("lblGame"));
    // Wrapped, because RefreshTexts makes this label three lines high for the sentence of a game
    // without analysis.
    lblGame->setWordWrap(true);
    lblGame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPlayer = MakeLabel(this, 16, false);
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    lblBest = MakeLabel(this, 30, true);
    lblBest->setObjectName(QStringLiteral("lblBest"));
    lblProven = MakeLabel(this, 44, false);
    lblProven->setObjectName(QStringLiteral("lblProven"));
    field = new AnalysisField(this);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(Margin, 60, ClientSize.width() - 2 * Margin, 118);

    const std::array<QString, 4> glyphs{QStringLiteral("«"), QStringLiteral("‹"),
                                        QStringLiteral("›"), QStringLiteral("»")};
    for (std::size_t i = 0; i < stepButtons.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(glyphs[i]);
        // The buttons start at 4, 30, 56 and 82, and lblMove takes the rest of the row from 110.
        button->setGeometry(Margin + static_cast<int>(i) * 26, 182, 24, 20);
        stepButtons[i] = button;
    }
    connect(stepButtons[0], &QToolButton::clicked, this, [this] { ShowStep(0); });
    // May ask for step -1, and the next button for one past the end; ShowStep clamps both.
    connect(stepButtons[1], &QToolButton::clicked, this, [this] { ShowStep(step_ - 1); });
    connect(stepButtons[2], &QToolButton::clicked, this, [this] { ShowStep(step_ + 1); });
    connect(stepButtons[3], &QToolButton::clicked, this,
            [this] { ShowStep(static_cast<int>(best_.Line.size())); });
    lblMove = new QLabel(this);
    lblMove->setObjectName(QStringLiteral("lblMove"));
    lblMove->setGeometry(Margin + 4 * 26 + 2, 182, ClientSize.width() - 4 * 26 - 2 * Margin - 2,
                         20);

    progress = new QProgressBar(this);

    progress->setObjectName(QStringLiteral("progress"));
    progress->setGeometry(Margin, 206, 196, 18);
    progress->setRange(0, ProgressSteps);
    progress->setTextVisible(false);
    bttCancel = new QPushButton(this);
    bttCancel->setObjectName(QStringLiteral("bttCancel"));
    bttCancel->setGeometry(206, 204, ClientSize.width() - 206 - Margin, 22);
    connect(bttCancel, &QPushButton::clicked, this, [this] { runner_.Cancel(); });

    connect(&runner_, &SearchRunner::Improved, this, &TfrmAnalysis::Improved);
    connect(&runner_, &SearchRunner::Progressed, this,
            [this](double done) { progress->setValue(static_cast<int>(done * ProgressSteps)); });
    connect(&runner_, &SearchRunner::Finished, this, &TfrmAnalysis::Finished);

    RefreshTexts();
    const QRect game = gameWindow.frameGeometry();
    // Used when no position is stored: beside the game window. A frame starting at x = 100 and 600
    // wide gives 710.
    setWindowPos(store_, *this,
                 QRect(game.x() + game.width() + GapToGameWindow, DefaultTop, ClientSize.width(),
                       ClientSize.height()));
    // Comes after the restore, so that a stored size cannot change the fixed layout.
    setFixedSize(ClientSize);
}

TfrmAnalysis::~TfrmAnalysis() = default;

void TfrmAnalysis::Analyse(const GameSettings& settings, const Board& start, const Board& now,
                           bool finished) {
    settings_ = settings;
    // The copy of the field only takes stones; it neither animates nor keeps an undo history.
    settings_.Animations = false;
    settings_.Sounds = false;
    settings_.UndoInfos = false;
    // The search and the replay begin at start_; now_ only supplies the player's own result for
    // comparison.
    start_ = start;
    now_ = now;
    offered_ = true;
    finished_ = finished;
    done_ = false;
    // The old result is cleared before the runner starts, so no line of the previous game is
    // replayed on the new board.
    best_ = SearchResult{};
    step_ = 0;
    progress->setValue(0);
    SearchLimits limits;
    limits.Seconds = budget_.Seconds;
    limits.Threads = budget_.Threads;
    runner_.Start(SearchBoardOfGame(start_), settings.LowScore ? Aim::LowScore : Aim::HighScore,
                  limits);
    RefreshTexts();
    // With best_ still empty RefreshTexts does not draw the field; this call shows the starting
    // board and clears the move text.
    ShowStep(0);
}

void TfrmAnalysis::ShowNotOffered() {
    runner_.Stop();
    offered_ = false;
    best_ = SearchResult{};
    step_ = 0;
    // Shown directly, because ShowStep returns at once when offered_ is false.
    field->Show(Board{}, {});
    RefreshTexts();
}

void TfrmAnalysis::Improved(const SearchResult& result) {
    // Stored first, since both calls below read best_.
    best_ = result;
    // A new line is another line: it is shown from its start.
    ShowStep(0);
    ShowResults();
}

void TfrmAnalysis::Finished(const SearchResult& result) {
    best_ = result;
    done_ = true;
    progress->setValue(ProgressSteps);
    // Unlike Improved, this keeps the step the player is looking at, cut to the length of the
    // final line: step 7 of a line with 5 moves becomes 5.
    ShowStep(std::min(step_, static_cast<int>(best_.Line.size())));
    RefreshTexts();
}

// Shows the board after the given number of moves. Each call replays the line from start_, so
// stepping back needs no undo and step_ is the only position to keep.
void TfrmAnalysis::ShowStep(int moves) {
    if (!offered_) {
        return;
    }
    const int total = static_cast<int>(best_.Line.size());
    step_ = std::clamp(moves, 0, total);
    Game copy(settings_, start_);
    for (int i = 0; i < step_; ++i) {
        // The cell is looked up on the board as it stands after the earlier moves, so the moves
        // must be replayed in order and each looked up just before its click.
        copy.Click(GameCellOf(copy.GetBoard(), best_.Line[static_cast<std::size_t>(i)]));
    }
    std::vector<std::int32_t> outlined;
    if (step_ < total) {
        // step_ moves are done, so the next one has index step_ and is shown counting from 1:
        // after 3 of 12 moves it is Line[3], move 4 of 12. At step 12 nothing is outlined and the
        // text tells of the line's end.
        const LineMove& next = best_.Line[static_cast<std::size_t>(step_)];
        outlined = copy.PreviewClick(GameCellOf(copy.GetBoard(), next)).Cells;
        lblMove->setText(
            Text(TextId::AnalysisMove).arg(step_ + 1).arg(total).arg(next.Stones).arg(next.Points));
    } else {
        // An empty line has no end to tell of, so the text is cleared.
        lblMove->setText(total == 0 ? QString() : Text(TextId::AnalysisLineEnd).arg(total));
    }
    field->Show(copy.GetBoard(), std::move(outlined));
    EnableSteps();
}

// Back needs a move already made, forward one still to come; with an empty line all four buttons
// are off.
void TfrmAnalysis::EnableSteps() {
    const int total = static_cast<int>(best_.Line.size());
    stepButtons[0]->setEnabled(offered_ && step_ > 0);
    stepButtons[1]->setEnabled(offered_ && step_ > 0);
    stepButtons[2]->setEnabled(offered_ && step_ < total);
    stepButtons[3]->setEnabled(offered_ && step_ < total);
}

void TfrmAnalysis::ShowResults() {
    const bool low = settings_.LowScore;
    lblPlayer->setText(ResultText(TextId::AnalysisPlayerHigh, TextId::AnalysisPlayerLow, low,
                                  now_.Score, now_.StonesLeft));
    // Until a line arrives best_ holds no result, so the label stays empty. Once the search is
    // done an empty line counts as its result and is shown.
    lblBest->setText(best_.Line.empty() && !done_
                         ? QString()
                         : ResultText(TextId::AnalysisBestHigh, TextId::AnalysisBestLow, low,
                                      best_.Points, best_.StonesLeft));
    lblProven->setText(!done_         ? Text(TextId::AnalysisSearching)
                       : best_.Proven ? Text(TextId::AnalysisProven)
                                      : Text(TextId::AnalysisNotProven));
}

// Derives every text and the visible controls from the present state, so it can be called again
// without starting or changing a search.
void TfrmAnalysis::RefreshTexts() {
    setWindowTitle(Text(TextId::AnalysisCaption));
    bttCancel->setText(Text(TextId::AnalysisCancel));
    const std::array<int, 4> tips{TextId::AnalysisFirst, TextId::AnalysisPrevious,
                                  TextId::AnalysisNext, TextId::AnalysisLast};
    for (std::size_t i = 0; i < stepButtons.size(); ++i) {
        stepButtons[i]->setToolTip(Text(tips[i]));
    }
    bttCancel->setEnabled(offered_ && !done_);
    progress->setVisible(offered_);
    bttCancel->setVisible(offered_);
    // The one sentence of a game without analysis may take the lines of the results.
    lblGame->setFixedHeight(offered_ ? LabelHeight : 3 * LabelHeight);
    if (!offered_) {
        lblGame->setText(Text(TextId::AnalysisNotOffered));
        for (QLabel* label : {lblPlayer, lblBest, lblProven, lblMove}) {
            label->clear();
        }
        // ShowStep does not get this far without an analysis, so the step buttons are switched off
        // here.
        EnableSteps();
        return;
    }
    lblGame->setText(finished_ ? QString() : Text(TextId::AnalysisInProgress));
    ShowResults();
    if (!best_.Line.empty()) {
        // The move text is made only in ShowStep; showing the same step again renews it without
        // moving the player along the line.
        ShowStep(step_);
    }
}

void TfrmAnalysis::closeEvent(QCloseEvent* event) {
    saveWindowPos(store_, *this);
    // A hidden window has nobody to show its line to.
    runner_.Cancel();
    event->accept();
}

} // namespace tessalume

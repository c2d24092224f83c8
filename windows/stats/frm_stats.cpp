// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/stats/frm_stats.h"

#include "pictures/colour_key.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/average_text.h"
#include "stats/winner_name.h"
#include "ui/message_boxes.h"
#include "ui/speed_button.h"
#include "windows/stats/text_column.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tessalume {

namespace {

using namespace StatsLayout;

// The width left for every row between the two borders: 214 - 2 * 2 = 210.
constexpr int InnerWidth = ClientWidth - 2 * Border;
constexpr int GlyphSize = 15;
constexpr int BigButtonSize = 25;
constexpr int TextPixelSize = 9;
constexpr int BevelWidth = 1;
// Best list: ten lines, three columns.
constexpr int ListLines = BestListSize;
constexpr int ListLineHeight = 14;
constexpr int ListTop = 4;
constexpr int PositionWidth = 18;
constexpr int NameWidth = 101;
constexpr int ValueWidth = 49;
constexpr int ColumnGap = 4;
// Results: three rows of caption and value.
constexpr int ScoreRowTop = 4;
constexpr int ScoreRowHeight = 20;
constexpr int CaptionWidth = 100;
// Captions start at 3 and are 100 wide, so they end at pixel 102; values starting at 106 leave a
// narrow gap after the right-aligned caption.
constexpr int ValueLeft = CaptionWidth + 6;
constexpr int ButtonTop = 3;
constexpr int ClearWidth = 80;
const QColor NameColour(0, 0, 128); // navy

// Without the bevel the row is a plain container. It gets no position here; LayOutRows places it.
QFrame* Row(QWidget* parent, bool bevel) {
    auto* row = new QFrame(parent);
    if (bevel) {
        row->setFrameStyle(QFrame::Panel | QFrame::Raised);
        row->setLineWidth(BevelWidth);
    }
    return row;
}

QLabel* Label(QWidget* parent, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A missing answer is passed on as nullopt, which keeps it distinct from an empty name. The
// offered name is what the input starts with, and MaxWinnerNameLength limits its length.
std::optional<std::string> AskForName(QWidget* parent, const std::string& offeredName) {
    const std::optional<QString> name =
        AskForText(parent, Text(TextId::NewRecord), Text(TextId::EnterBestList),
                   QString::fromStdString(offeredName), int(MaxWinnerNameLength));
    if (!name)
        return std::nullopt;
    return name->toStdString();
}

} // namespace

// The order of the steps counts: the key is built before anything reads the state's count mode or
// best list, the parts exist before texts and glyphs are put on them, and the final size is set
// before the window is centred.
TfrmStats::TfrmStats(StatsState& state, const GameSettings& settings, bool versionChanged,
                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), state_(state) {
    setObjectName(QStringLiteral("frmStats"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(TextPixelSize);
    // Set before BuildParts, so that the labels, including those that make their own bold copy,
    // start from this font.
    setFont(font);
    namePrompt_ = [this](const std::string& offered) {
        // Looked up at each prompt, not once: a game may end while another window is active, and
        // the input box then belongs to that one. This window is only the fallback.
        QWidget* owner = QApplication::activeWindow();
        return AskForName(owner ? owner : this, offered);
    };
    clearConfirm_ = [this] { return AskYesNo(this, Text(TextId::ClearBestListQuestion)); };

    state_.BuildConfigKey(settings);
    BuildParts();
    ProcStrings();
    bttClose->SetGlyph(ResourceImage(PictureName::Quit), DoubleSizeImage(PictureName::Quit));
    bttAbout->SetGlyph(ResourceImage(PictureName::About), DoubleSizeImage(PictureName::About));
    ApplyCountMode();
    showPlayers_ = state_.ReadShowPlayers();
    // With false the stored choice is only applied: nothing is flipped or saved. This call also
    // places the rows and fixes the window size for the first time.
    bttHideScoreClick(false);
    QStringList positions;
    for (int p = 1; p <= ListLines; ++p)
        positions << QStringLiteral("%1.").arg(p);
    // The position numbers are set once; ShowBestList replaces only names and values, so they stay
    // even when the list is empty.
    listNms->SetLines(positions);
    LoadBestList(versionChanged);
    ShowCurrentStats();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Creates the five rows and their contents. Coordinates are relative to the row a part lies in, so
// a row can move as a whole when the list is hidden. Texts come later from ProcStrings, and most
// glyphs from the constructor.
void TfrmStats::BuildParts() {
    panelHeader = Row(this, false);
    panelHeader->setObjectName(QStringLiteral("panelHeader"));
    imgCountMode = new QLabel(panelHeader);
    imgCountMode->setObjectName(QStringLiteral("imgCountMode"));
    imgCountMode->setGeometry(1, 1, GlyphSize, GlyphSize);
    imgCountMode->setAlignment(Qt::AlignCenter);
    imgCountMode->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the click is caught in eventFilter.
    imgCountMode->installEventFilter(this);
    lblTitle = Label(panelHeader, true, Qt::AlignHCenter);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // The same 17 pixels are kept free on both sides, for the arrow and the switch, so the title
    // is centred in the whole row: 210 - 2 * 17 = 176 wide.
    lblTitle->setGeometry(GlyphSize + 2, 0, InnerWidth - 2 * (GlyphSize + 2), HeaderHeight);
    bttHideScore = new TSpeedButton(panelHeader);
    bttHideScore->setObjectName(QStringLiteral("bttHideScore"));
    bttHideScore->setGeometry(InnerWidth - GlyphSize - 1, 1, GlyphSize, GlyphSize);
    connect(bttHideScore, &QToolButton::clicked, this, [this] { bttHideScoreClick(true); });

    panelScore = Row(this, true);

    panelScore->setObjectName(QStringLiteral("panelScore"));
    QLabel* captions[3];
    QLabel* values[3];
    for (int i = 0; i < 3; ++i) {
        // The rows start at 4, 24 and 44, and the last ends at 64, inside the 70 pixels of
        // panelScore.
        const int top = ScoreRowTop + i * ScoreRowHeight;
        captions[i] = Label(panelScore, false, Qt::AlignRight);
        captions[i]->setGeometry(BevelWidth + 2, top, CaptionWidth, ScoreRowHeight);
        values[i] = Label(panelScore, true, Qt::AlignLeft);
        values[i]->setGeometry(ValueLeft, top, InnerWidth - ValueLeft - 4, ScoreRowHeight);
    }
    // Captions and values are numbered separately: lbl4 is the value beside lblInfo1, lbl5 beside
    // lbl2 and lbl6 beside lbl3. ProcStrings fills the captions, ShowCurrentStats the values.
    lblInfo1 = captions[0];
    lblInfo1->setObjectName(QStringLiteral("lblInfo1"));
    lbl2 = captions[1];
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl3 = captions[2];
    lbl3->setObjectName(QStringLiteral("lbl3"));
    lbl4 = values[0];
    lbl4->setObjectName(QStringLiteral("lbl4"));
    lbl5 = values[1];
    lbl5->setObjectName(QStringLiteral("lbl5"));
    lbl6 = values[2];
    lbl6->setObjectName(QStringLiteral("lbl6"));

    panelMiddle = Row(this, false);

    panelMiddle->setObjectName(QStringLiteral("panelMiddle"));
    lblTitle2 = Label(panelMiddle, true, Qt::AlignHCenter);
    lblTitle2->setObjectName(QStringLiteral("lblTitle2"));
    lblTitle2->setGeometry(0, 0, InnerWidth, MiddleHeight);

    panelNames = Row(this, true);

    panelNames->setObjectName(QStringLiteral("panelNames"));
    listNms = new TTextColumn(Qt::AlignRight, panelNames);
    listNms->setObjectName(QStringLiteral("listNms"));
    QFont bold = listNms->font();
    bold.setBold(true);
    listNms->setFont(bold);
    listNames = new TTextColumn(Qt::AlignLeft, panelNames);
    listNames->setObjectName(QStringLiteral("listNames"));
    listNames->SetTextColour(NameColour);
    listPts = new TTextColumn(Qt::AlignRight, panelNames);
    listPts->setObjectName(QStringLiteral("listPts"));
    // Centres the three columns and their two gaps: (210 - 18 - 101 - 49 - 8) / 2 = 17. The loop
    // then puts them at 17, 39 and 144.
    const int listLeft = (InnerWidth - PositionWidth - NameWidth - ValueWidth - 2 * ColumnGap) / 2;
    int left = listLeft;
    for (auto [column, width] : {std::pair{listNms, PositionWidth}, std::pair{listNames, NameWidth},
                                 std::pair{listPts, ValueWidth}}) {
        // All three columns need the same line height and top, as a position, a name and a value
        // belong together only by lying on the same line.
        column->SetLineHeight(ListLineHeight);
        column->setGeometry(left, ListTop, width, ListLines * ListLineHeight);
        left += width + ColumnGap;
    }

    panelBottom = Row(this, false);

    panelBottom->setObjectName(QStringLiteral("panelBottom"));
    bttAbout = new TSpeedButton(panelBottom);
    bttAbout->setObjectName(QStringLiteral("bttAbout"));
    bttAbout->setGeometry(ButtonTop + 2, ButtonTop, BigButtonSize, BigButtonSize);
    connect(bttAbout, &QToolButton::clicked, this, &TfrmStats::bttAboutClick);
    bttClear = new QPushButton(panelBottom);
    bttClear->setObjectName(QStringLiteral("bttClear"));
    // As the only button that can take the focus it would get it whenever the window opens, and
    // Enter, meant for the About button, would ask to clear the list.
    bttClear->setFocusPolicy(Qt::ClickFocus);
    bttClear->setGeometry((InnerWidth - ClearWidth) / 2, ButtonTop, ClearWidth, BigButtonSize);
    connect(bttClear, &QPushButton::clicked, this, &TfrmStats::bttClearClick);
    bttClose = new TSpeedButton(panelBottom);
    bttClose->setObjectName(QStringLiteral("bttClose"));
    // Mirrors the About button: both keep 5 pixels to their edge of the row, here 210 - 25 - 3 - 2
    // = 180.
    bttClose->setGeometry(InnerWidth - BigButtonSize - ButtonTop - 2, ButtonTop, BigButtonSize,
                          BigButtonSize);
    connect(bttClose, &QToolButton::clicked, this, &TfrmStats::bttCloseClick);
    // Mouse events on the columns reach BestListEvent through eventFilter.
    for (TTextColumn* column : {listNms, listNames, listPts}) {
        column->installEventFilter(this);
    }
}

// Stacks the rows from the top, leaving no gap for a hidden list: panelBottom starts at 257 with
// the list and at 257 - 168 = 89 without it.
void TfrmStats::LayOutRows() {
    int top = Border;
    for (QFrame* row : {panelHeader, panelScore, panelMiddle, panelNames, panelBottom}) {
        // isHidden tells whether the row itself was hidden. isVisible would also be false for
        // every row while the window has not been shown yet, as in the constructor.
        if (row->isHidden() && (row == panelMiddle || row == panelNames))
            continue;
        const int height = row == panelHeader   ? HeaderHeight
                           : row == panelScore  ? ScoreHeight
                           : row == panelMiddle ? MiddleHeight
                           : row == panelNames  ? NamesHeight
                                                : BottomHeight;
        row->setGeometry(Border, top, InnerWidth, height);
        top += height;
    }
}

// Runs for a change of language and also for a change of the count mode, since the second and
// third captions depend on state_.LowScore. It must agree with ShowCurrentStats, which chooses the
// values for the same two rows.
void TfrmStats::ProcStrings() {
    setWindowTitle(Text(TextId::StatsCaption));
    lblInfo1->setText(Text(TextId::StatsGamesPlayed));
    lblInfo1->setToolTip(Text(TextId::StatsGamesPlayedHint));
    if (state_.LowScore) {
        lbl2->setText(Text(TextId::StatsRecord));
        lbl2->setToolTip(Text(TextId::StatsRecordHint));
        lbl3->setText(Text(TextId::StatsAverage));
        lbl3->setToolTip(Text(TextId::StatsAverageHint));
    } else {
        lbl2->setText(Text(TextId::StatsHighScore));
        lbl2->setToolTip(Text(TextId::StatsHighScoreHint));
        lbl3->setText(Text(TextId::StatsBestMove));
        lbl3->setToolTip(Text(TextId::StatsBestMoveHint));
    }
    bttAbout->setToolTip(Text(TextId::HintAbout));
    bttClear->setText(Text(TextId::StatsClear));
    bttClear->setToolTip(Text(TextId::StatsClearHint));
    bttClose->setToolTip(Text(TextId::StatsCloseHint));
    panelNames->setToolTip(Text(TextId::StatsBestListHint));
    lblTitle->setText(Text(TextId::StatsResults));
    lblTitle2->setText(Text(TextId::StatsBestList));
    imgCountMode->setToolTip(Text(TextId::StatsCountModeHint));
    bttHideScore->setToolTip(Text(TextId::StatsShowPlayersHint));
}

void TfrmStats::ShowCurrentStats() {
    const GameStatistics& s = state_.Statistics;
    lbl4->setText(QString::number(s.GamesPlayed));
    // The stored record of a configuration no game was played in is only its starting value.
    const bool recorded = s.GamesPlayed > 0;
    if (state_.LowScore) {
        lbl5->setText(recorded ? QString::number(s.BestGame) : QString());
        // The separator comes from the application's default locale and is handed to AverageText,
        // which returns finished text.
        const std::string point = QLocale().decimalPoint().toStdString();
        lbl6->setText(QString::fromStdString(AverageText(s.StonesLeftTotal, s.GamesPlayed, point)));
    } else {
        lbl5->setText(recorded ? QString::number(s.Highscore) : QString());
        // Shown even before the first game is counted, unlike the record: ReportMovePoints can
        // raise this maximum while a game is still running.
        lbl6->setText(QString::number(s.MaxPoints));
    }
}

void TfrmStats::ApplyCountMode() {
    const char* arrow = state_.LowScore ? PictureName::ArrowDown : PictureName::ArrowUp;
    // The red arrow's ground is its bottom-left pixel, as with every glyph of the game.
    imgCountMode->setPixmap(QPixmap::fromImage(TransparentByBottomLeft(ResourceImage(arrow))));
}

// The key comes first because every later step reads the state it leaves: the arrow and captions
// its count mode, the best list and the counters its configuration.
void TfrmStats::ApplyCountMode(const GameSettings& settings, bool versionChanged) {
    state_.BuildConfigKey(settings);
    ApplyCountMode();
    ProcStrings();
    LoadBestList(versionChanged);
    ShowCurrentStats();
}

// Refreshes the list only. The counters on screen stay as they were, so the constructor and
// ApplyCountMode follow it with ShowCurrentStats.
void TfrmStats::LoadBestList(bool versionChanged) {
    state_.LoadBestList(versionChanged);
    ShowBestList();
}

// Names and values are collected in one pass over the state's list, so line n of both columns
// comes from the same entry and matches position n in listNms.
void TfrmStats::ShowBestList() {
    QStringList names;
    QStringList values;
    for (const BestListEntry& entry : state_.List) {
        names << QString::fromStdString(entry.Name);
        values << QString::number(entry.Value);
    }
    listNames->SetLines(names);
    listPts->SetLines(values);
}

void TfrmStats::RegisterGameResult(const GameSettings& settings, bool versionChanged,
                                   const GameResult& result, bool bestListPlace) {
    // The state gets the prompt as a callback, so the name is asked for in the middle of this
    // call. Both displays are refreshed afterwards, since a game can change the counters without
    // entering the list.
    state_.RegisterGameResult(settings, versionChanged, result, namePrompt_, bestListPlace);
    ShowBestList();
    ShowCurrentStats();
}

void TfrmStats::ReportMovePoints(int points) {
    // Redraws only when the state reports a new maximum. With LowScore the redraw leaves the best
    // move out, because lbl6 then holds the average.
    if (state_.RaiseMaxPoints(points))
        ShowCurrentStats();
}

void TfrmStats::bttCloseClick() {
    close();
}

void TfrmStats::bttAboutClick() {
    emit AboutWanted(this);
}

void TfrmStats::bttClearClick() {
    // The state asks the question through clearConfirm_. When it returns false, the displays are
    // left untouched.
    if (!state_.Clear(clearConfirm_))
        return;
    ShowBestList();
    ShowCurrentStats();
}

void TfrmStats::bttHideScoreClick(bool fromButton) {
    if (fromButton) {
        showPlayers_ = !showPlayers_;
        state_.SaveShowPlayers(showPlayers_);
    }
    // Visibility has to be set before LayOutRows, which decides by it which rows take up space.
    panelNames->setVisible(showPlayers_);
    panelMiddle->setVisible(showPlayers_);
    lblTitle2->setVisible(showPlayers_);
    const char* glyph = showPlayers_ ? PictureName::SwitchDown : PictureName::SwitchLeft;
    bttHideScore->SetGlyph(ResourceImage(glyph), DoubleSizeImage(glyph));
    LayOutRows();
    // The height is 289 with the list and 289 - 168 = 121 without it. Fixing the size also resizes
    // the window at once and keeps the player from changing it.
    setFixedSize(ClientWidth, showPlayers_ ? ClientHeight : ClientHeight - ListRowsHeight);
}

void TfrmStats::imgCountModeClick() {
    OpenConfigAtCountModePage();
}

void TfrmStats::OpenConfigAtCountModePage() {
    emit CountModeWanted(this);
}

// Serves the count-mode arrow and the three list columns. Returning true stops the event there;
// whatever neither branch takes goes on to its widget as usual.
bool TfrmStats::eventFilter(QObject* watched, QEvent* event) {
    // Acts on release of whichever mouse button was used; the button is not checked.
    if (watched == imgCountMode && event->type() == QEvent::MouseButtonRelease) {
        imgCountModeClick();
        return true;
    }
    if (BestListEvent(watched, event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmStats::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        bttCloseClick();
        return;
    // Return is the key of the main keyboard, Enter that of the number pad; both do the same.
    // bttClear has the focus only after being clicked, so until then they open About.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused push button takes Enter itself; otherwise it is the About button's.
        if (focusWidget() == bttClear)
            bttClear->click();
        else
            bttAboutClick();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TfrmStats::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The state lives outside the window and may have changed while it was hidden, so the counters
    // are put in again at each opening. The best list is not read again here.
    ShowCurrentStats();
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/config/frm_cfg.h"

#include "pictures/colour_key.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/language.h"
#include "settings/load_game_settings.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/game_window_layout.h"
#include "ui/message_boxes.h"
#include "windows/config/frm_sel_colors.h"
#include "windows/config/spin_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>

namespace tessalume {

namespace {

using namespace CfgLayout;

// Builds and runs the settings dialog: a tab widget with five pages laid out in fixed pixel
// coordinates, above a row of three buttons. BuildParts creates the widgets once; FormCreate then
// fills them from the store, and does so again whenever edits are thrown away. While the window is
// open, edits live in the widgets and in backPicture_, backFolder_ and backMode_. Saving gathers
// them through Edited, writes them to the store and calls Saved. Filling fires the same change
// signals as typing does, so filling_ holds the window size estimate back until the values are
// complete.
constexpr int TextPixelSize = 11;
constexpr int Margin = 4;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
// The layout is worked out from the bottom edge upwards. The buttons end Margin pixels above it,
// and the pages, which start at Margin, end at ButtonTop - Margin, which leaves one margin between
// pages and buttons.
constexpr int ButtonTop = ClientHeight - ButtonHeight - Margin;
constexpr int PagesHeight = ButtonTop - 2 * Margin;
// Inside a page: a title line, then rows indented under it, in two columns.
constexpr int TitleLeft = 8;
constexpr int RowLeft = 16;
constexpr int LineHeight = 18;
constexpr int RowHeight = 22;
constexpr int EditHeight = 20;
constexpr int LabelWidth = 58;
// The first column's spin edits start at 16 + 58 + 4 = 78 and end at 78 + 52 = 130, clear of
// SecondColumn at 150. Widening LabelWidth moves both columns of spin edits, so check this gap and
// the right edge of the page as well.
constexpr int SpinLeft = RowLeft + LabelWidth + 4;
constexpr int SpinWidth = 52;
constexpr int SecondColumn = 150;
constexpr int SecondSpinLeft = SecondColumn + LabelWidth + 12;
constexpr int PageWidth = ClientWidth - 2 * Margin - 8;
constexpr int WideWidth = PageWidth - RowLeft - 4;
constexpr int SizeValueWidth = 80;
constexpr int PathWidth = 130;
constexpr int ChooseWidth = 80;
constexpr int InitialStoneSide = 25;
constexpr int VoyeurIndent = 18;
const QString UnknownPathMark = QStringLiteral("???: ");

// Stored in this order when the configuration is saved.

// A spin edit with the range the settings table gives the value.
TSpinEdit* SpinFor(const char* name, QWidget* page) {
    // The name is the key of a row in the settings table, not a text for the user. The callers'
    // German names therefore have to stay as the table spells them, whatever language the window
    // shows.
    const DialogRange range = DialogSetting(name).Range;
    return new TSpinEdit(range.Min, range.Max, page);
}

// Titles stand at TitleLeft, to the left of the rows. The default width spans the page; the back
// page passes a narrow one where a button follows on the same line.
QLabel* Title(QWidget* page, int top, int width = WideWidth) {
    auto* label = new QLabel(page);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(TitleLeft, top, width, LineHeight);
    return label;
}

QLabel* Caption(QWidget* page, int left, int top, int width) {
    auto* label = new QLabel(page);
    label->setGeometry(left, top, width, EditHeight);
    return label;
}

// The normal image of the glyph, and its double-size drawing for screens of more device pixels.
QIcon Glyph(const char* picture) {
    // The pictures are strips of three equal images side by side, of which only the first is used:
    // a strip 60 pixels wide gives an icon 20 wide. A picture that comes back null adds nothing,
    // so an icon can hold one size or none. QIcon picks the fitting pixmap when it is drawn.
    QIcon icon;
    for (const QImage& strip : {ResourceImage(picture), DoubleSizeImage(picture)}) {
        const QImage image = TransparentByBottomLeft(strip);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image.copy(0, 0, image.width() / 3, image.height())));
        }
    }
    return icon;
}

// The lowest byte of a stored colour is red, then come green and blue, the reverse of the usual
// RGB notation. 0xFF8000 thus gives red 0, green 128 and blue 255.
QColor ShownColour(ColourValue colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Asks the disk at the moment of the call, so the answer for a stored path can change between two
// fillings of the window.
bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool IsFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

// BuildParts has to run before FormCreate, which writes to the widgets without checking that they
// exist. The picture chooser is held in pictureChoice_ and called through it, both for a single
// picture and for a folder. With no primary screen the window keeps the position it gets by
// default.
TfrmCfg::TfrmCfg(TSysComp& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), pictureChoice_(ChoosePictureFile) {
    setObjectName(QStringLiteral("frmCfg"));
    setModal(false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(TextPixelSize);
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);
    BuildParts();
    FormCreate();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Creates the widgets without any text or value: the texts come from ProcStrings and the values
// from FormCreate. A new widget needs an entry in each of these, and also in bttRestoreClick and
// Edited if it stands for a setting.
void TfrmCfg::BuildParts() {
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(Margin, Margin, ClientWidth - 2 * Margin, PagesHeight);
    // The style's own tabs are too wide for five of them in every language.
    pcMain->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    // The pages are created without a parent. addTab hands them to the tab widget, which then owns
    // and deletes them.
    tsField = new QWidget;
    tsField->setObjectName(QStringLiteral("tsField"));
    tsStones = new QWidget;
    tsStones->setObjectName(QStringLiteral("tsStones"));
    tsBack = new QWidget;
    tsBack->setObjectName(QStringLiteral("tsBack"));
    tsAction = new QWidget;
    tsAction->setObjectName(QStringLiteral("tsAction"));
    tsSpecial = new QWidget;
    tsSpecial->setObjectName(QStringLiteral("tsSpecial"));
    for (QWidget* page : {tsField, tsStones, tsBack, tsAction, tsSpecial})
        pcMain->addTab(page, QString());
    BuildFieldPage();
    BuildStonesPage();
    BuildBackPage();
    BuildActionPage();
    BuildSpecialPage();

    bttRestore = new QPushButton(this);

    bttRestore->setObjectName(QStringLiteral("bttRestore"));

    bttRestore->setObjectName(QStringLiteral("bttRestore"));
    bttRestore->setIcon(Glyph(PictureName::Restore));
    bttSave = new QPushButton(this);
    bttSave->setObjectName(QStringLiteral("bttSave"));
    bttSave->setIcon(Glyph(PictureName::Save));
    bttAbort = new QPushButton(this);
    bttAbort->setObjectName(QStringLiteral("bttAbort"));
    bttAbort->setIcon(Glyph(PictureName::Quit));
    // Enter presses the button that discards the edits, not the one that saves them. The push
    // buttons inside the pages turn autoDefault off, since a QDialog would otherwise make them the
    // default while they have the focus.
    bttAbort->setDefault(true);
    // What the three buttons leave free between the margins is split into two gaps. With a
    // ClientWidth of 320 that would be (320 - 8 - 288) / 2 = 12, putting the buttons at 4, 112 and
    // 220, the last one ending at 316, one margin from the edge.
    const int gap = (ClientWidth - 2 * Margin - 3 * ButtonWidth) / 2;
    int left = Margin;
    for (QPushButton* button : {bttRestore, bttSave, bttAbort}) {
        button->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
        left += ButtonWidth + gap;
    }
    connect(bttRestore, &QPushButton::clicked, this, &TfrmCfg::bttRestoreClick);
    connect(bttSave, &QPushButton::clicked, this, &TfrmCfg::bttSaveClick);
    connect(bttAbort, &QPushButton::clicked, this, &TfrmCfg::bttAbortClick);
}

// As in the other page builders, top is the running vertical position: each row is placed at it
// and then moves it on. A row inserted in between shifts whatever follows, so the height left at
// the bottom of the page is the thing to check.
void TfrmCfg::BuildFieldPage() {
    QWidget* page = tsField;
    int top = 4;
    lblTitF = Title(page, top);
    lblTitF->setObjectName(QStringLiteral("lblTitF"));
    top += LineHeight + 2;
    lblFRow = Caption(page, RowLeft, top, LabelWidth);
    lblFRow->setObjectName(QStringLiteral("lblFRow"));
    spinFRow = SpinFor("Anzahl Zeilen", page);
    spinFRow->setObjectName(QStringLiteral("spinFRow"));
    spinFRow->setGeometry(SpinLeft, top, SpinWidth, EditHeight);
    // The caption may be 8 pixels wider than those of the first column: it ends at 150 + 66 = 216,
    // still 4 pixels before the spin edit at 220.
    lblFCols = Caption(page, SecondColumn, top, LabelWidth + 8);
    lblFCols->setObjectName(QStringLiteral("lblFCols"));
    spinFCol = SpinFor("Anzahl Spalten", page);
    spinFCol->setObjectName(QStringLiteral("spinFCol"));
    spinFCol->setGeometry(SecondSpinLeft, top, SpinWidth, EditHeight);
    top += RowHeight;
    lblFITH = Caption(page, RowLeft, top, SecondColumn - RowLeft);
    lblFITH->setObjectName(QStringLiteral("lblFITH"));
    lblFIH = Caption(page, SecondColumn + 6, top, SizeValueWidth);
    lblFIH->setObjectName(QStringLiteral("lblFIH"));
    top += LineHeight;
    lblFITW = Caption(page, RowLeft, top, SecondColumn - RowLeft);
    lblFITW->setObjectName(QStringLiteral("lblFITW"));
    lblFIW = Caption(page, SecondColumn + 6, top, SizeValueWidth);
    lblFIW->setObjectName(QStringLiteral("lblFIW"));
    top += LineHeight + 8;
    lblTitSt = Title(page, top);
    lblTitSt->setObjectName(QStringLiteral("lblTitSt"));
    top += LineHeight + 2;
    lblStH = Caption(page, RowLeft, top, LabelWidth);
    lblStH->setObjectName(QStringLiteral("lblStH"));
    spinStH = SpinFor("Stein Höhe", page);
    spinStH->setObjectName(QStringLiteral("spinStH"));
    spinStH->setGeometry(SpinLeft, top, SpinWidth, EditHeight);
    shapeStone = new QFrame(page);
    shapeStone->setObjectName(QStringLiteral("shapeStone"));
    shapeStone->setFrameStyle(QFrame::Box | QFrame::Plain);
    shapeStone->setAutoFillBackground(true);
    // This size only lasts until the first filling, when ShowStone gives the frame the stored
    // stone size.
    shapeStone->setGeometry(SecondColumn, top, InitialStoneSide, InitialStoneSide);
    top += RowHeight;
    lblStW = Caption(page, RowLeft, top, LabelWidth);
    lblStW->setObjectName(QStringLiteral("lblStW"));
    spinStW = SpinFor("Stein Breite", page);
    spinStW->setObjectName(QStringLiteral("spinStW"));
    spinStW->setGeometry(SpinLeft, top, SpinWidth, EditHeight);

    // With a buddy set, the shortcut letter marked by an ampersand in a label's text moves the
    // focus to the spin edit beside it.
    lblFRow->setBuddy(spinFRow);
    lblFCols->setBuddy(spinFCol);
    lblStH->setBuddy(spinStH);
    lblStW->setBuddy(spinStW);
    // Rows and columns only change the estimated window size. The stone's sides also change the
    // preview, so they go to ShowStone, which calls CalcWindow itself.
    for (TSpinEdit* spin : {spinFRow, spinFCol})
        connect(spin, &QSpinBox::valueChanged, this, &TfrmCfg::CalcWindow);
    for (TSpinEdit* spin : {spinStH, spinStW})
        connect(spin, &QSpinBox::valueChanged, this, &TfrmCfg::ShowStone);
}

void TfrmCfg::BuildStonesPage() {
    QWidget* page = tsStones;
    int top = 4;
    lblTitC = Title(page, top);
    lblTitC->setObjectName(QStringLiteral("lblTitC"));
    top += LineHeight + 2;
    lblCNb = Caption(page, RowLeft, top, LabelWidth);
    lblCNb->setObjectName(QStringLiteral("lblCNb"));
    spinC = SpinFor("Farben", page);
    spinC->setObjectName(QStringLiteral("spinC"));
    spinC->setGeometry(SpinLeft, top, SpinWidth, EditHeight);
    lblTitC->setBuddy(spinC);
    bttColSel = new QPushButton(page);
    bttColSel->setObjectName(QStringLiteral("bttColSel"));
    bttColSel->setAutoDefault(false);
    bttColSel->setGeometry(SecondColumn, top - 2, PageWidth - SecondColumn - 4, ButtonHeight - 1);
    top += RowHeight + 6;
    lblTitEff = Title(page, top);
    lblTitEff->setObjectName(QStringLiteral("lblTitEff"));
    top += LineHeight;
    chkTextured = new QCheckBox(page);
    chkTextured->setObjectName(QStringLiteral("chkTextured"));
    chkTextured->setGeometry(RowLeft, top, WideWidth, LineHeight);
    top += LineHeight;
    chkVoyeur = new QCheckBox(page);
    chkVoyeur->setObjectName(QStringLiteral("chkVoyeur"));
    // Indented under chkTextured because it depends on it: chkTexturedClick enables it only while
    // that box is checked.
    chkVoyeur->setGeometry(RowLeft + VoyeurIndent, top, WideWidth - VoyeurIndent, LineHeight);
    top += LineHeight;
    chkDrawRect = new QCheckBox(page);
    chkDrawRect->setObjectName(QStringLiteral("chkDrawRect"));
    chkDrawRect->setGeometry(RowLeft, top, WideWidth, LineHeight);
    top += LineHeight + 6;
    lblTitSounds = Title(page, top);
    lblTitSounds->setObjectName(QStringLiteral("lblTitSounds"));
    top += LineHeight;
    chkSounds = new QCheckBox(page);
    chkSounds->setObjectName(QStringLiteral("chkSounds"));
    chkSounds->setGeometry(RowLeft, top, WideWidth, LineHeight);

    connect(spinC, &QSpinBox::valueChanged, this, &TfrmCfg::CalcWindow);
    connect(bttColSel, &QPushButton::clicked, this, &TfrmCfg::bttColSelClick);
    connect(chkTextured, &QCheckBox::toggled, this, &TfrmCfg::chkTexturedClick);
}

// The four radio buttons share the page as their parent, which is what makes them exclude each
// other. Moving one into a container of its own would take it out of the group.
void TfrmCfg::BuildBackPage() {
    QWidget* page = tsBack;
    int top = 4;
    lblTitSource = Title(page, top);
    lblTitSource->setObjectName(QStringLiteral("lblTitSource"));
    top += LineHeight;
    radioNone = new QRadioButton(page);
    radioNone->setObjectName(QStringLiteral("radioNone"));
    radioNone->setGeometry(RowLeft, top, SecondColumn - RowLeft - 4, LineHeight);
    radioGray = new QRadioButton(page);
    radioGray->setObjectName(QStringLiteral("radioGray"));
    radioGray->setGeometry(SecondColumn, top, PageWidth - SecondColumn - 4, LineHeight);
    top += LineHeight;
    radioPic = new QRadioButton(page);
    radioPic->setObjectName(QStringLiteral("radioPic"));
    radioPic->setGeometry(RowLeft, top, SecondColumn - RowLeft - 4, LineHeight);
    radioDir = new QRadioButton(page);
    radioDir->setObjectName(QStringLiteral("radioDir"));
    radioDir->setGeometry(SecondColumn, top, PageWidth - SecondColumn - 4, LineHeight);
    top += LineHeight + 4;
    chkResize = new QCheckBox(page);
    chkResize->setObjectName(QStringLiteral("chkResize"));
    chkResize->setGeometry(RowLeft, top, WideWidth, LineHeight);
    top += LineHeight + 10;
    // The choose buttons start at 8 + 58 = 66 and the path labels at 66 + 80 + 6 = 152, ending at
    // 282. ShowPath shortens a path to the label's width, so a change of PathWidth needs no change
    // there.
    const int chooseLeft = TitleLeft + LabelWidth;
    const int pathLeft = chooseLeft + ChooseWidth + 6;
    lblTitPic = Title(page, top + 1, LabelWidth - 2);
    lblTitPic->setObjectName(QStringLiteral("lblTitPic"));
    bttChoose = new QPushButton(page);
    bttChoose->setObjectName(QStringLiteral("bttChoose"));
    bttChoose->setAutoDefault(false);
    bttChoose->setIcon(Glyph(PictureName::Choose));
    bttChoose->setGeometry(chooseLeft, top, ChooseWidth, EditHeight);
    lblPic = Caption(page, pathLeft, top, PathWidth);
    lblPic->setObjectName(QStringLiteral("lblPic"));
    top += RowHeight + 4;
    lblTitDir = Title(page, top + 1, LabelWidth - 2);
    lblTitDir->setObjectName(QStringLiteral("lblTitDir"));
    bttchoose2 = new QPushButton(page);
    bttchoose2->setObjectName(QStringLiteral("bttchoose2"));
    bttchoose2->setAutoDefault(false);
    bttchoose2->setIcon(Glyph(PictureName::Choose));
    bttchoose2->setGeometry(chooseLeft, top, ChooseWidth, EditHeight);
    lblDir = Caption(page, pathLeft, top, PathWidth);
    lblDir->setObjectName(QStringLiteral("lblDir"));

    // A switch from one radio button to another emits toggled twice, once for each of the two.
    // SetBackMode works the mode out afresh from all the buttons, so the second call does no harm.
    for (QRadioButton* radio : {radioPic, radioDir, radioNone, radioGray})
        connect(radio, &QRadioButton::toggled, this, &TfrmCfg::SetBackMode);
    connect(bttChoose, &QPushButton::clicked, this, &TfrmCfg::bttChooseClick);
    connect(bttchoose2, &QPushButton::clicked, this, &TfrmCfg::bttchoose2Click);
}

void TfrmCfg::BuildActionPage() {
    QWidget* page = tsAction;
    int top = 6;
    chkAction = new QCheckBox(page);
    chkAction->setObjectName(QStringLiteral("chkAction"));
    chkAnimations = new QCheckBox(page);
    chkAnimations->setObjectName(QStringLiteral("chkAnimations"));
    chkAutoDrop = new QCheckBox(page);
    chkAutoDrop->setObjectName(QStringLiteral("chkAutoDrop"));
    for (QCheckBox* check : {chkAction, chkAnimations, chkAutoDrop}) {
        check->setGeometry(TitleLeft, top, PageWidth - TitleLeft - 4, LineHeight);
        top += LineHeight + 4;
    }
    top += 6;
    lblCountDown = Title(page, top);
    lblCountDown->setObjectName(QStringLiteral("lblCountDown"));
    top += LineHeight + 2;
    spinSecs = SpinFor("Spielzeit", page);
    spinSecs->setObjectName(QStringLiteral("spinSecs"));
    spinSecs->setGeometry(RowLeft, top, SpinWidth + 8, EditHeight);
    lblSecs = Caption(page, RowLeft + SpinWidth + 14, top, 100);
    lblSecs->setObjectName(QStringLiteral("lblSecs"));
    lblCountDown->setBuddy(spinSecs);
    // The play time only matters with auto-drop, so this box enables and disables the spin edit
    // and its two labels.
    connect(chkAutoDrop, &QCheckBox::toggled, this, &TfrmCfg::chkAutoDropClick);
}

void TfrmCfg::BuildSpecialPage() {
    QWidget* page = tsSpecial;
    // Three switches, the count mode and the language share the page: its lines stand closer
    // than on the others, so that the translator's line stays above the buttons.
    constexpr int Line = LineHeight - 2;
    int top = 4;
    chkBackup = new QCheckBox(page);
    chkBackup->setObjectName(QStringLiteral("chkBackup"));
    chkPreview = new QCheckBox(page);
    chkPreview->setObjectName(QStringLiteral("chkPreview"));
    chkResumeGame = new QCheckBox(page);
    chkResumeGame->setObjectName(QStringLiteral("chkResumeGame"));
    for (QCheckBox* check : {chkBackup, chkPreview, chkResumeGame}) {
        check->setGeometry(TitleLeft, top, PageWidth - TitleLeft - 4, Line);
        top += Line;
    }
    top += 4;
    lblCStats = Title(page, top);
    lblCStats->setObjectName(QStringLiteral("lblCStats"));
    top += Line;
    radioHigh = new QRadioButton(page);
    radioHigh->setObjectName(QStringLiteral("radioHigh"));
    radioHigh->setGeometry(RowLeft, top, SecondColumn - RowLeft - 4, Line);
    bttHints = new QPushButton(page);
    bttHints->setObjectName(QStringLiteral("bttHints"));
    bttHints->setAutoDefault(false);
    bttHints->setGeometry(SecondColumn, top, 90, ButtonHeight - 1);
    top += Line;
    radioLow = new QRadioButton(page);
    radioLow->setObjectName(QStringLiteral("radioLow"));
    radioLow->setGeometry(RowLeft, top, SecondColumn - RowLeft - 4, Line);
    top += Line + 4;
    lblLang = Title(page, top);
    lblLang->setObjectName(QStringLiteral("lblLang"));
    top += Line;
    comboLang = new QComboBox(page);
    comboLang->setObjectName(QStringLiteral("comboLang"));
    comboLang->setEditable(false);
    comboLang->setGeometry(RowLeft, top, 120, EditHeight + 2);
    top += RowHeight + 2;
    lblTranslator = Caption(page, TitleLeft, top, PageWidth - TitleLeft - 4);
    lblTranslator->setObjectName(QStringLiteral("lblTranslator"));

    // Both buttons are connected although they mirror each other. bttHintState looks at radioLow
    // alone, so it does not matter which of the two signals comes first.
    for (QRadioButton* radio : {radioHigh, radioLow})
        connect(radio, &QRadioButton::toggled, this, &TfrmCfg::bttHintState);
    connect(bttHints, &QPushButton::clicked, this, &TfrmCfg::bttHintsClick);
    // activated is emitted only when the user picks an entry. With currentIndexChanged, filling
    // the list in FillLanguageList would itself switch the language.
    connect(comboLang, &QComboBox::activated, this, &TfrmCfg::comboLangChange);
}

// Only selects the page; showing the window is left to the caller.
void TfrmCfg::ShowCountModePage() {
    pcMain->setCurrentWidget(tsSpecial);
}

// Touches texts and tool tips but no setting, so it can run again in another language while the
// window holds unsaved edits. The two paths are shown from backPicture_ and backFolder_, which
// keep what the user has chosen.
void TfrmCfg::ProcStrings() {
    setWindowTitle(Text(TextId::CfgCaption));
    const std::pair<QWidget*, int> tabs[] = {
        {tsField, TextId::CfgTabField},     {tsStones, TextId::CfgTabStones},
        {tsBack, TextId::CfgTabBackground}, {tsAction, TextId::CfgTabActions},
        {tsSpecial, TextId::CfgTabSpecial},
    };
    // The tabs are found by their page and not by position, so their order in BuildParts can
    // change without mixing up the captions.
    for (const auto& [page, id] : tabs)
        pcMain->setTabText(pcMain->indexOf(page), Text(id));

    bttRestore->setText(Text(TextId::CfgRestore));
    bttRestore->setToolTip(Text(TextId::CfgRestoreHint));
    bttSave->setText(Text(TextId::CfgSave));
    bttSave->setToolTip(Text(TextId::CfgSaveHint));
    bttAbort->setText(Text(TextId::CfgAbort));
    bttAbort->setToolTip(Text(TextId::CfgAbortHint));

    lblTitF->setText(Text(TextId::CfgTitleField));
    lblFRow->setText(Text(TextId::CfgRows));
    spinFRow->setToolTip(Text(TextId::CfgRowsHint));
    lblFCols->setText(Text(TextId::CfgColumns));
    spinFCol->setToolTip(Text(TextId::CfgColumnsHint));
    lblFITH->setText(Text(TextId::CfgWindowHeight));
    lblFITH->setToolTip(Text(TextId::CfgWindowHeightHint));
    lblFIH->setToolTip(Text(TextId::CfgWindowHeightHint));
    lblFITW->setText(Text(TextId::CfgWindowWidth));
    lblFITW->setToolTip(Text(TextId::CfgWindowWidthHint));
    lblFIW->setToolTip(Text(TextId::CfgWindowWidthHint));
    lblTitSt->setText(Text(TextId::CfgTitleStones));
    lblStH->setText(Text(TextId::CfgStoneHeight));
    spinStH->setToolTip(Text(TextId::CfgStoneHeightHint));
    lblStW->setText(Text(TextId::CfgStoneWidth));
    spinStW->setToolTip(Text(TextId::CfgStoneWidthHint));
    shapeStone->setToolTip(Text(TextId::CfgStonePreviewHint));

    lblTitC->setText(Text(TextId::CfgTitleColours));
    lblCNb->setText(Text(TextId::CfgColourCount));
    spinC->setToolTip(Text(TextId::CfgColourCountHint));
    bttColSel->setText(Text(TextId::CfgChooseColours));
    bttColSel->setToolTip(Text(TextId::CfgChooseColoursHint));
    lblTitEff->setText(Text(TextId::CfgTitleEffects));
    chkTextured->setText(Text(TextId::CfgTextured));
    chkTextured->setToolTip(Text(TextId::CfgTexturedHint));
    chkVoyeur->setText(Text(TextId::CfgVoyeur));
    chkVoyeur->setToolTip(Text(TextId::CfgVoyeurHint));
    chkDrawRect->setText(Text(TextId::CfgDrawRect));
    chkDrawRect->setToolTip(Text(TextId::CfgDrawRectHint));
    lblTitSounds->setText(Text(TextId::CfgTitleSounds));
    chkSounds->setText(Text(TextId::CfgSounds));
    chkSounds->setToolTip(Text(TextId::CfgSoundsHint));

    lblTitSource->setText(Text(TextId::CfgTitleBackground));
    radioPic->setText(Text(TextId::CfgPicture));
    radioPic->setToolTip(Text(TextId::CfgPictureHint));
    radioDir->setText(Text(TextId::CfgFolder));
    radioDir->setToolTip(Text(TextId::CfgFolderHint));
    radioNone->setText(Text(TextId::CfgStandard));
    radioNone->setToolTip(Text(TextId::CfgStandardHint));
    radioGray->setText(Text(TextId::CfgGray));
    radioGray->setToolTip(Text(TextId::CfgGrayHint));
    chkResize->setText(Text(TextId::CfgFitWindow));
    chkResize->setToolTip(Text(TextId::CfgFitWindowHint));
    lblTitPic->setText(Text(TextId::CfgTitlePicture));
    bttChoose->setText(Text(TextId::CfgChoosePicture));
    bttChoose->setToolTip(Text(TextId::CfgChoosePictureHint));
    lblTitDir->setText(Text(TextId::CfgTitleFolder));
    bttchoose2->setText(Text(TextId::CfgChooseFolder));
    bttchoose2->setToolTip(Text(TextId::CfgChooseFolderHint));

    chkAction->setText(Text(TextId::CfgActions));
    chkAction->setToolTip(Text(TextId::CfgActionsHint));
    chkAnimations->setText(Text(TextId::CfgAnimations));
    chkAnimations->setToolTip(Text(TextId::CfgAnimationsHint));
    chkAutoDrop->setText(Text(TextId::CfgAutoDrop));
    chkAutoDrop->setToolTip(Text(TextId::CfgAutoDropHint));
    lblCountDown->setText(Text(TextId::CfgDuration));
    spinSecs->setToolTip(Text(TextId::CfgDurationHint));
    lblSecs->setText(Text(TextId::CfgSeconds));

    chkBackup->setText(Text(TextId::CfgUndo));
    chkBackup->setToolTip(Text(TextId::CfgUndoHint));
    chkPreview->setText(Text(TextId::CfgPreview));
    chkPreview->setToolTip(Text(TextId::CfgPreviewHint));
    chkResumeGame->setText(Text(TextId::CfgResumeGame));
    chkResumeGame->setToolTip(Text(TextId::CfgResumeGameHint));
    lblCStats->setText(Text(TextId::CfgCountMode));
    lblCStats->setToolTip(Text(TextId::CfgCountModeHint));
    radioHigh->setText(Text(TextId::CfgHighScore));
    radioHigh->setToolTip(Text(TextId::CfgHighScoreHint));
    radioLow->setText(Text(TextId::CfgLowScore));
    radioLow->setToolTip(Text(TextId::CfgLowScoreHint));
    bttHints->setText(Text(TextId::HintsCaption));
    bttHints->setToolTip(Text(TextId::CfgHintsHint));
    lblLang->setText(Text(TextId::CfgLanguage));
    lblTranslator->setText(Text(TextId::CfgTranslator));
    // The window size and the paths carry words of the language too.
    if (!filling_) {
        CalcWindow();
        ShowPath(lblPic, backPicture_, IsFile(backPicture_));
        ShowPath(lblDir, backFolder_, IsFolder(backFolder_));
    }
}

// The string at LanguageCount holds the number of languages as text, and their names follow under
// the next ids: a count of 5 reads LanguageCount + 1 to LanguageCount + 5. If that string is no
// number, the list gets the single entry Default.
void TfrmCfg::FillLanguageList() {
    comboLang->clear();
    bool isNumber = false;
    const int count = LoadStr(TextId::LanguageCount).toInt(&isNumber);
    if (!isNumber) {
        comboLang->addItem(QStringLiteral("Default"));
    } else {
        for (int i = 1; i <= count; ++i)
            comboLang->addItem(LoadStr(TextId::LanguageCount + i));
    }
    // The languages' texts lie 1000 ids apart, so an offset of 2000 selects entry 2.
    // comboLangChange does the reverse, and the two must keep the same step.
    comboLang->setCurrentIndex(LanguageOffset / 1000);
}

// Brings the whole window back to what the store holds and overwrites unsaved edits. It runs at
// construction and again on each abort, so it must set every value the window edits, including
// those that live only in members.
void TfrmCfg::FormCreate() {
    ProcStrings();
    FillLanguageList();
    pcMain->setCurrentWidget(tsField);

    // What is stored, which a save without a new game may have put ahead of the running game.
    const GameSettings settings = Stored();
    // Each setValue below that changes a value emits valueChanged and leads to CalcWindow, which
    // would show sizes mixed from old and new values. It returns at once while this flag is set.
    filling_ = true;
    spinStH->setValue(settings.StoneHeight);
    spinStW->setValue(settings.StoneWidth);
    spinFRow->setValue(settings.Rows);
    spinFCol->setValue(settings.Columns);
    spinC->setValue(settings.ColourCount);
    chkSounds->setChecked(settings.Sounds);
    // The preview takes a random one of the colours in play: with a count of 5 the index runs from
    // 0 to 4. The clamp keeps the index valid when the stored count is 0 or larger than
    // StoneColourCount.
    const int inPlay = std::clamp<int>(settings.ColourCount, 1, StoneColourCount);
    QPalette palette = shapeStone->palette();
    palette.setColor(
        QPalette::Window,
        ShownColour(settings.StoneColours[QRandomGenerator::global()->bounded(inPlay)]));
    shapeStone->setPalette(palette);
    chkResize->setChecked(settings.FitWindow);
    // Indexed with the stored mode, so the order must follow the values of the bm constants. A new
    // mode needs its button at the matching place.
    QRadioButton* modes[] = {radioNone, radioPic, radioDir, radioGray};
    // A stored value above bmGray would index past the end of the array, so it is taken as the
    // standard background.
    const std::uint8_t mode =
        settings.BackMode <= bmGray ? settings.BackMode : std::uint8_t{bmStandard};
    modes[mode]->setChecked(true);
    chkTextured->setChecked(settings.Textured);
    chkVoyeur->setChecked(settings.Voyeur);
    chkDrawRect->setChecked(settings.DrawRect);
    chkBackup->setChecked(settings.UndoInfos);
    chkPreview->setChecked(settings.Preview);
    chkResumeGame->setChecked(settings.ResumeGame);
    radioLow->setChecked(settings.LowScore);
    // In a group of exclusive radio buttons, setChecked(false) does not release the one that is
    // checked. Checking its partner does, so a stored high score mode takes effect through this
    // line.
    radioHigh->setChecked(!settings.LowScore);

    backPicture_ = QString::fromStdString(settings.BackPicture);
    backFolder_ = QString::fromStdString(settings.BackFolder);
    ShowPath(lblPic, backPicture_, IsFile(backPicture_));
    ShowPath(lblDir, backFolder_, IsFolder(backFolder_));
    backMode_ = mode;
    // Called directly because toggled is emitted only on a change. If the stored value equals what
    // the box already shows, no signal would bring the dependent box into line. The direct calls
    // to chkAutoDropClick, SetBackMode and bttHintState have the same reason.
    chkTexturedClick();

    chkAction->setChecked(settings.Actions);
    chkAnimations->setChecked(settings.Animations);
    chkAutoDrop->setChecked(settings.AutoDrop);
    spinSecs->setValue(settings.PlayTime);
    chkAutoDropClick();
    SetBackMode();
    // Has to be cleared before ShowStone: its call to CalcWindow does the one size estimate of the
    // whole filling and would otherwise return without showing anything.
    filling_ = false;
    ShowStone();
    bttHintState();
}

// The caller says whether the path exists, because one label stands for a file and the other for a
// folder. An empty path counts as nothing chosen and not as missing, so it gets no mark.
void TfrmCfg::ShowPath(QLabel* label, const QString& path, bool exists) {
    if (path.isEmpty()) {
        label->setToolTip(QString());
        label->setText(Text(TextId::CfgNothingChosen));
        return;
    }
    const QString mark = exists ? QString() : UnknownPathMark;
    const QString native = QDir::toNativeSeparators(path);
    label->setToolTip(mark + native);
    // The whole path is in the hint. The label keeps the mark of a missing path and both ends of
    // the path, where its place and its name are, and leaves out the middle.
    const QFontMetrics metrics = label->fontMetrics();
    // The mark takes its width from the label first: if it needs 25 of 130 pixels, the path is
    // shortened to 105. Shortening mark and path together could cut into the mark.
    const int room = label->width() - metrics.horizontalAdvance(mark);
    label->setText(mark + metrics.elidedText(native, Qt::ElideMiddle, room));
}

// The preview has the true pixel size of a stone. A changed stone also changes the field, so the
// window estimate follows here.
void TfrmCfg::ShowStone() {
    shapeStone->resize(spinStW->value(), spinStH->value());
    CalcWindow();
}

// The field's height plus the bars of the game window and one more pixel. For 10 rows of stones 25
// high the field gives 250, to which the two bar heights and 1 are added. The arithmetic repeats
// the game window's layout and has to follow it when a bar is added there.
int TfrmCfg::EstimatedHeight() const {
    return spinFRow->value() * spinStH->value() + GameWindowLayout::ToolBarHeight +
           GameWindowLayout::StatusBarHeight + 1;
}

// No bars stand beside the field, so 15 columns of stones 25 wide give 15 * 25 + 1 = 376.
int TfrmCfg::EstimatedWidth() const {
    return spinFCol->value() * spinStW->value() + 1;
}

void TfrmCfg::CalcWindow() {
    if (filling_)
        return;
    // This is the full size of the primary screen, including what a task bar covers.
    const QSize screen =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    const auto show = [](QLabel* label, int pixels, int room) {
        label->setText(QStringLiteral("%1 %2").arg(pixels).arg(Text(TextId::CfgPixel)));
        QPalette palette = label->palette();
        // The normal colour is set again whenever the size fits, since a label once turned red
        // would otherwise stay so. A size equal to the screen's still fits. The red is only a
        // warning: a save does not look at it.
        palette.setColor(QPalette::WindowText,
                         room < pixels ? QColor(Qt::red)
                                       : QApplication::palette().color(QPalette::WindowText));
        label->setPalette(palette);
    };
    show(lblFIH, EstimatedHeight(), screen.height());
    show(lblFIW, EstimatedWidth(), screen.width());
}

// Keeps backMode_, the value Edited saves, in step with the radio buttons. A path whose mode is
// not selected is greyed out but kept, so switching back brings it up again.
void TfrmCfg::SetBackMode() {
    backMode_ = radioPic->isChecked()    ? bmPicture
                : radioDir->isChecked()  ? bmFolder
                : radioGray->isChecked() ? bmGray
                                         : bmStandard;
    bttchoose2->setEnabled(backMode_ == bmFolder);
    lblDir->setEnabled(backMode_ == bmFolder);
    bttChoose->setEnabled(backMode_ == bmPicture);
    lblPic->setEnabled(backMode_ == bmPicture);
}

// Disables the dependent box but leaves its check mark alone. Edited saves that mark even while
// the box is disabled.
void TfrmCfg::chkTexturedClick() {
    chkVoyeur->setEnabled(chkTextured->isChecked());
}

void TfrmCfg::chkAutoDropClick() {
    const bool on = chkAutoDrop->isChecked();
    spinSecs->setEnabled(on);
    lblCountDown->setEnabled(on);
    lblSecs->setEnabled(on);
}

// The hints can be opened only while the low score mode is not selected.
void TfrmCfg::bttHintState() {
    bttHints->setEnabled(!radioLow->isChecked());
}

void TfrmCfg::bttHintsClick() {
    // The owner of the window supplies this callback; with none set, the click does nothing.
    if (HintsWanted)
        HintsWanted();
}

// Returns false and leaves the picture as it was when the user cancels. A new choice goes only
// into backPicture_ and reaches the store with a save.
bool TfrmCfg::ChoosePicture() {
    PictureRequest request{Text(TextId::CfgPictureDialogTitle), {}, {}};
    // The chooser opens at the present picture only if that file still exists; otherwise the
    // request leaves folder and selection empty.
    if (IsFile(backPicture_)) {
        request.Folder = QFileInfo(backPicture_).absolutePath();
        request.Selected = QFileInfo(backPicture_).fileName();
    }
    const std::optional<QString> chosen = pictureChoice_(this, request);
    if (!chosen)
        return false;
    backPicture_ = *chosen;
    ShowPath(lblPic, backPicture_, IsFile(backPicture_));
    return true;
}

// A folder is chosen by picking a picture in it, through the same chooser that ChoosePicture uses.
bool TfrmCfg::ChooseFolder() {
    PictureRequest request{Text(TextId::CfgFolderDialogTitle), {}, {}};
    if (IsFolder(backFolder_))
        request.Folder = backFolder_;
    const std::optional<QString> chosen = pictureChoice_(this, request);
    if (!chosen)
        return false;
    // Only the folder of the chosen picture is kept, ending in a slash: /pics/sea.jpg becomes
    // /pics/. The root folder already ends in one, and the test keeps it from getting a second.
    QString folder = QFileInfo(*chosen).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    backFolder_ = folder;
    ShowPath(lblDir, backFolder_, IsFolder(backFolder_));
    return true;
}

void TfrmCfg::bttChooseClick() {
    ChoosePicture();
}

void TfrmCfg::bttchoose2Click() {
    ChooseFolder();
}

void TfrmCfg::bttColSelClick() {
    // The colours as stored: the running game may still play the ones before the last change.
    TfrmSelColors dialog(store_, Stored(), this);
    dialog.exec();
}

// The language switches as soon as it is picked, without waiting for a save, and aborting does not
// switch it back. Entry 2 of the list stands for the offset 2000.
void TfrmCfg::comboLangChange(int index) {
    SwitchLanguage(store_, index * 1000);
}

// Puts the defaults into the widgets only. Nothing is written until the user saves, and aborting
// brings the stored values back. The stone colours and the language are left as they are. filling_
// is not set here, so the preview and the size estimate follow each change.
void TfrmCfg::bttRestoreClick() {
    const GameSettings defaults;
    spinStH->setValue(defaults.StoneHeight);
    spinStW->setValue(defaults.StoneWidth);
    spinFRow->setValue(defaults.Rows);
    spinFCol->setValue(defaults.Columns);
    spinC->setValue(defaults.ColourCount);
    chkSounds->setChecked(defaults.Sounds);
    radioNone->setChecked(true);
    chkResize->setChecked(defaults.FitWindow);
    // The paths have no input widget of their own, so the members are emptied and the labels
    // redrawn by hand.
    backPicture_.clear();
    backFolder_.clear();
    ShowPath(lblPic, backPicture_, false);
    ShowPath(lblDir, backFolder_, false);
    chkTextured->setChecked(defaults.Textured);
    chkVoyeur->setChecked(defaults.Voyeur);
    chkDrawRect->setChecked(defaults.DrawRect);
    chkAction->setChecked(defaults.Actions);
    chkAnimations->setChecked(defaults.Animations);
    chkAutoDrop->setChecked(defaults.AutoDrop);
    spinSecs->setValue(defaults.PlayTime);
    chkBackup->setChecked(defaults.UndoInfos);
    chkPreview->setChecked(defaults.Preview);
    chkResumeGame->setChecked(defaults.ResumeGame);
    radioLow->setChecked(defaults.LowScore);
    SetBackMode();
}

// The window is hidden and not destroyed, so the edits are discarded now. Otherwise they would
// still be there when it is next shown.
void TfrmCfg::bttAbortClick() {
    FormCreate();
    hide();
}

// QDialog calls this for Escape and for the title bar's close button, so both discard the edits
// just as the abort button does.
void TfrmCfg::reject() {
    bttAbortClick();
}

// Reads the store afresh on each call, so a change made elsewhere since the window was filled is
// seen. LoadGameSettings also reports a change of version, which is of no interest here.
GameSettings TfrmCfg::Stored() const {
    GameSettings settings;
    bool versionChanged = false;
    LoadGameSettings(store_, settings, versionChanged);
    return settings;
}

GameSettings TfrmCfg::Edited() const {
    // Starting from the stored settings carries along what this window does not edit itself, such
    // as the stone colours. A default object here would reset them in the values handed to Saved.
    GameSettings edited = Stored();
    edited.StoneHeight = spinStH->value();
    edited.StoneWidth = spinStW->value();
    edited.Rows = spinFRow->value();
    edited.Columns = spinFCol->value();
    // The cast keeps only the low eight bits, so the range the settings table gives the colour
    // count must stay within 255.
    edited.ColourCount = static_cast<std::uint8_t>(spinC->value());
    edited.BackMode = static_cast<std::uint8_t>(backMode_);
    edited.FitWindow = chkResize->isChecked();
    edited.BackPicture = backPicture_.toStdString();
    edited.BackFolder = backFolder_.toStdString();
    edited.Sounds = chkSounds->isChecked();
    edited.Textured = chkTextured->isChecked();
    edited.Voyeur = chkVoyeur->isChecked();
    edited.DrawRect = chkDrawRect->isChecked();
    edited.Actions = chkAction->isChecked();
    edited.Animations = chkAnimations->isChecked();
    edited.AutoDrop = chkAutoDrop->isChecked();
    edited.PlayTime = spinSecs->value();
    edited.UndoInfos = chkBackup->isChecked();
    edited.LowScore = radioLow->isChecked();
    edited.Preview = chkPreview->isChecked();
    edited.ResumeGame = chkResumeGame->isChecked();
    return edited;
}

// Checks the input, writes it and closes the window. Each early return leaves the window open with
// the edits in place, so the user can correct something and press the button again.
void TfrmCfg::bttSaveClick() {
    // Comes before anything reads the spin edits' values. findChildren searches through all the
    // pages, so a spin edit added to any of them is covered without a change here.
    for (TSpinEdit* spin : findChildren<TSpinEdit*>())
        spin->Settle();
    // Only an empty path holds up the save; one that is set but no longer exists is accepted.
    // After the message the chooser opens, but whatever is picked there is not saved until the
    // button is pressed again.
    if (radioDir->isChecked() && backFolder_.isEmpty()) {
        ShowError(this, Text(TextId::CfgFolderMissing));
        ChooseFolder();
        return;
    }
    if (radioPic->isChecked() && backPicture_.isEmpty()) {
        ShowError(this, Text(TextId::CfgPictureMissing));
        ChoosePicture();
        return;
    }

    // Taken once, so that the values written to the store and those handed to Saved are the same.
    const GameSettings edited = Edited();
    // Journaled: values held back by a locked or full store outlive the program.
    const TSysComp::WriteResult written = store_.WriteValues([&edited](TSysComp& store) {
        // The table also has rows that do not belong to this dialog. They are passed over, which
        // leaves their stored values untouched. A new setting is written here only if its row is
        // marked InDialog.
        for (const SettingValue& setting : GameSettingsTable())
            if (setting.InDialog)
                setting.Save(store, edited);
    });
    // A store that cannot be written keeps nothing: a new game would read the old values.
    if (written == TSysComp::WriteResult::Skipped)
        return;
    // Reached only when the write was not skipped, so a window that disappears after this button
    // means the values were taken. Saved runs last, when the store already has them, and gets the
    // same values directly; without a callback the save ends here.
    hide();
    if (Saved)
        Saved(edited);
}

} // namespace tessalume

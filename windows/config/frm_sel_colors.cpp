// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/config/frm_sel_colors.h"

#include "core/stone.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/message_boxes.h"

#include <QColorDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <utility>

namespace tessalume {

namespace {

// Edits the stone colours on a working copy, taken from the settings at construction. A click on a
// colour button goes to Farbwahl, which asks through colourPick_, turns down forbidden and
// duplicate colours, and otherwise changes working_ and redraws the button. Confirming writes the
// table only if modified_ is set, whereas restoring the defaults changes the store at once, before
// the dialog closes. Both record in tableChanged_ whether the stored table was touched.
constexpr int TextPixelSize = 11;
constexpr int PanelLeft = 4;
constexpr int PanelWidth = 261;
constexpr int PanelHeight = 197;
constexpr int Rows = 8;
constexpr int ColumnWidth = 120;
constexpr int RowHeight = 22;
constexpr int LabelLeft = 5;
constexpr int LabelTop = 7;
constexpr int LabelWidth = 70;
constexpr int ButtonLeft = 80;
constexpr int ButtonTop = 5;
constexpr QSize ColourButtonSize(25, 18);
constexpr QSize GlyphSize(16, 11);
constexpr int BottomButtonWidth = 80;
constexpr int BottomButtonHeight = 25;
constexpr ColourValue Black = 0x00000000;
constexpr ColourValue White = 0x00FFFFFF;
constexpr ColourValue InternalMark = 0xFFFFFFFF;

// The basic colours by their names, in the colour format of the game.
constexpr std::pair<ColourValue, const char*> BasicColours[] = {
    {0x000000, "Black"},  {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},   {0x800080, "Purple"},  {0x808000, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},   {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
};

// Red sits in the lowest byte, blue in the third: 0x000080 gives red 128 and no green or blue, the
// Maroon of the table above. The top byte is ignored.
QColor Shown(ColourValue colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The inverse of Shown: red 255, green 128, blue 0 becomes 0x000080FF. The top byte stays zero, so
// results compare directly with the table values.
ColourValue FromShown(const QColor& colour) {
    return ColourValue(colour.red()) | ColourValue(colour.green()) << 8 |
           ColourValue(colour.blue()) << 16;
}

std::optional<ColourValue> AskColour(QWidget* parent, ColourValue offered) {
    QColorDialog dialog(Shown(offered), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromShown(dialog.selectedColor());
}

} // namespace

TfrmSelColors::TfrmSelColors(TSysComp& store, const GameSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), working_(settings.StoneColours), colourCount_(settings.ColourCount),
      glyph_(GlyphSize, QImage::Format_RGB32), colourPick_(AskColour) {
    setObjectName(QStringLiteral("frmSelColors"));
    setModal(true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(TextPixelSize);
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);

    panelMain = new QFrame(this);

    panelMain->setObjectName(QStringLiteral("panelMain"));
    panelMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelMain->setGeometry(PanelLeft, PanelLeft, PanelWidth, PanelHeight);
    // Entries run down the first column, then the second: i = 9 lands in column 1, row 1, so left
    // is 120 and top is 22.
    for (int i = 0; i < StoneColourCount; ++i) {
        const int left = (i / Rows) * ColumnWidth;
        const int top = (i % Rows) * RowHeight;
        labels[i] = new QLabel(panelMain);
        labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels[i]->setGeometry(left + LabelLeft, top + LabelTop - 3, LabelWidth, 18);
        // A red label marks an entry among the first colourCount_, the colours in play; the others
        // can be edited just the same.
        if (i < colourCount_) {
            QPalette palette = labels[i]->palette();
            palette.setColor(QPalette::WindowText, Qt::red);
            labels[i]->setPalette(palette);
        }
        colourButtons[i] = new QToolButton(panelMain);
        colourButtons[i]->setGeometry(
            QRect(QPoint(left + ButtonLeft, top + ButtonTop), ColourButtonSize));
        colourButtons[i]->setIconSize(GlyphSize);
        connect(colourButtons[i], &QToolButton::clicked, this, [this, i] { Farbwahl(i); });
        PaintButton(i);
    }

    bttRestore = new QPushButton(this);
    bttCancel = new QPushButton(this);
    bttCancel->setObjectName(QStringLiteral("bttCancel"));
    bttOK = new QPushButton(QStringLiteral("&OK"), this);
    bttOK->setObjectName(QStringLiteral("bttOK"));
    // Enter cancels unless another push button has the focus, so a stray key press does not store
    // anything.
    bttCancel->setDefault(true);
    const int top = PanelLeft + PanelHeight + 8;
    // Integer division: (261 - 240) / 2 gives 10, which puts the buttons at 4, 94 and 184.
    const int gap = (PanelWidth - 3 * BottomButtonWidth) / 2;
    int left = PanelLeft;
    for (QPushButton* button : {bttRestore, bttCancel, bttOK}) {
        button->setGeometry(left, top, BottomButtonWidth, BottomButtonHeight);
        left += BottomButtonWidth + gap;
    }
    connect(bttRestore, &QPushButton::clicked, this, &TfrmSelColors::bttRestoreClick);
    connect(bttCancel, &QPushButton::clicked, this, &TfrmSelColors::bttCancelClick);
    connect(bttOK, &QPushButton::clicked, this, &TfrmSelColors::bttOKClick);
    // Needs the labels and the bottom buttons to exist, since it sets their texts through the
    // pointers.
    RefreshTexts();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmSelColors::RefreshTexts() {
    setWindowTitle(Text(TextId::CfgChooseColours));
    bttCancel->setText(Text(TextId::CfgAbort));
    bttRestore->setText(Text(TextId::CfgRestore));
    for (int i = 0; i < StoneColourCount; ++i)
        labels[i]->setText(QStringLiteral("%1 %2").arg(Text(TextId::InfoStone)).arg(i + 1));
}

// Compares the whole value, so a colour one step away from a basic one gets the number: 0x000080FF
// becomes "$000080FF", blue first and red last.
QString TfrmSelColors::ColourHint(ColourValue colour) {
    for (const auto& [value, name] : BasicColours)
        if (value == colour)
            return QString::fromLatin1(name);
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

bool TfrmSelColors::Refused(ColourValue colour) {
    // White is the mark of an empty cell when the field is drawn: a white stone could not be seen.
    return colour == Black || colour == White || colour == ActionColour || colour == InternalMark;
}

// Must follow every change of working_[index], as icon and tooltip are not derived from it
// otherwise. The one glyph_ image serves all buttons: the outlined rectangle covers all 16 by 11
// pixels, so nothing of the previous colour remains, and the pixmap made from it is independent of
// later painting.
void TfrmSelColors::PaintButton(int index) {
    QPainter painter(&glyph_);
    painter.setPen(Qt::black);
    painter.setBrush(Shown(working_[index]));
    painter.drawRect(0, 0, GlyphSize.width() - 1, GlyphSize.height() - 1);
    // The painter has to let go of the image before it is converted.
    painter.end();
    colourButtons[index]->setIcon(QIcon(QPixmap::fromImage(glyph_)));
    colourButtons[index]->setToolTip(ColourHint(working_[index]));
}

void TfrmSelColors::Farbwahl(int index) {
    const std::optional<ColourValue> chosen = colourPick_(this, working_[index]);
    if (!chosen)
        return;
    if (Refused(*chosen)) {
        ShowError(this, Text(TextId::ColourNotAllowed));
        return;
    }
    // The comparison runs over the whole table, including entries beyond the colours in play. The
    // entry itself is skipped, so picking its present colour again is accepted.
    for (int i = 0; i < StoneColourCount; ++i) {
        if (i != index && working_[i] == *chosen) {
            ShowError(this, Text(TextId::ColourTaken));
            return;
        }
    }
    working_[index] = *chosen;
    PaintButton(index);
    modified_ = true;
}

void TfrmSelColors::bttOKClick() {
    // Without an accepted pick there is nothing to write, and tableChanged_ keeps what a restore
    // may have set.
    if (modified_) {
        // Only the colours of this otherwise default table are filled in. The section filter below
        // is therefore essential: without it, the defaults would overwrite the player's other
        // stored settings.
        GameSettings table;
        table.StoneColours = working_;
        tableChanged_ = store_.WriteTogether([table](TSysComp& store) {
            for (const SettingValue& value : GameSettingsTable())
                if (value.Section == ColourSection)
                    value.Save(store, table);
        }) != TSysComp::WriteResult::Skipped;
    }
    accept();
}

void TfrmSelColors::bttCancelClick() {
    reject();
}

// Takes effect in the store immediately after the question is answered with yes, so cancelling the
// dialog later does not bring the old colours back. modified_ stays as it was: after a restore
// alone, OK has nothing more to write.
void TfrmSelColors::bttRestoreClick() {
    if (!AskYesNo(this, Text(TextId::ColoursWillBeLost) + QStringLiteral("\n\r") +
                            Text(TextId::ContinueQuestion)))
        return;
    working_ = DefaultStoneColours;
    for (int i = 0; i < StoneColourCount; ++i)
        PaintButton(i);
    store_.RemoveKey(ColourSection);
    tableChanged_ = true;
}

} // namespace tessalume

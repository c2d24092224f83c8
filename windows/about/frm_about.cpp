// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about/frm_about.h"

#include "pictures/stone_bitmaps.h"
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/message_boxes.h"
#include "ui/paint_box.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace tessalume {

namespace {

using namespace AboutLayout;

// A line of 13 pixels, the height of the one-line labels, holds this font.
constexpr int TextPixelSize = 11;

const QRect PanelPlace(10, 4, 281, 161);
// The panel's groove: a lowered and a raised line of one pixel each.
constexpr int PanelBevel = 2;
const QRect PortraitPlace(12, 12, PortraitWidth, PortraitHeight);
constexpr int TitleLeft = 70;
// The title line is wider than the author's line below it: it reaches to a little before the
// panel's right bevel.
const QRect TitlePlace(TitleLeft, 16, PanelPlace.width() - PanelBevel - 2 - TitleLeft, 13);
const QRect AuthorPlace(TitleLeft, 40, 190, 13);
const QRect PostcardPlace(10, 72, 253, 45);
const QRect AddressPlace(10, 120, 253, 33);
// The button places are measured from the window, not from the panel, which ends above them at 4 +
// 161 = 165.
const QRect MailPlace(8, 176, 62, 25);
const QRect WebPlace(80, 176, 65, 25);
const QRect OkPlace(211, 176, 80, 25);

// The postcard line is red at the steps 7, 9 and 11 of a cycle of 40 and normal again at 8, 10
// and 12: three short flashes one second into every five seconds.
constexpr int BlinkCycle = 40;
constexpr int FirstFlashTick = 7;
constexpr int LastFlashTick = 12;
const QColor FlashColour(255, 0, 0);

constexpr int QuarterTurn = 90;
constexpr int TurnsToUpright = 4;

QLabel* Label(QWidget* parent, const QRect& place, bool bold, bool wrapped) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    // Plain text, so that a caption with characters like < or & is shown as written and not taken
    // for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrapped);
    // Starts from the font inherited from the parent, so only the weight differs between labels.
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPushButton* Button(QWidget* parent, const QRect& place) {
    auto* button = new QPushButton(parent);
    button->setGeometry(place);
    return button;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("frmAbout"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(TextPixelSize);
    // Set before BuildParts, because Label derives each label's font from the one inherited from
    // the window.
    setFont(font);
    setFixedSize(ClientWidth, ClientHeight);
    BuildParts();

    portrait_ = ResourceImage(PictureName::MakerPortrait);
    // Needs the controls that BuildParts has made, since it writes to them without a null check.
    ProcStrings();
    // Push buttons in a dialog become the default while they hold the focus, so Enter first
    // presses OK although bttWWW is set as the default.
    bttOK->setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size is already fixed here, so rect() is final. Its middle is (148, 102); on a free
        // area of 1920 x 1040 at the origin, whose middle is (959, 519), the window goes to (811,
        // 417).
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmAbout::BuildParts() {
    panelMain = new QFrame(this);
    panelMain->setObjectName(QStringLiteral("panelMain"));
    panelMain->setGeometry(PanelPlace);
    panelMain->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panelMain->setLineWidth(1);
    panelMain->setMidLineWidth(0);

    ProgramIcon = new TPaintBox(panelMain);

    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(PortraitPlace);
    // Stretched pixel for pixel, without smoothing: a turned portrait is 50 x 47.
    ProgramIcon->SetPaintHandler([this](QPainter& painter) {
        if (!portrait_.isNull()) {
            painter.drawImage(ProgramIcon->rect(), portrait_);
        }
    });
    // Other mouse buttons are ignored; only the left one turns the portrait.
    ProgramIcon->SetMouseDownHandler([this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton) {
            ProgramIconClick();
        }
    });

    lblInfo1 = Label(panelMain, TitlePlace, true, false);

    lblInfo1->setObjectName(QStringLiteral("lblInfo1"));
    lblInfo2 = Label(panelMain, AuthorPlace, false, false);
    lblInfo2->setObjectName(QStringLiteral("lblInfo2"));
    lblInfo3 = Label(panelMain, PostcardPlace, true, true);
    lblInfo3->setObjectName(QStringLiteral("lblInfo3"));
    lblInfo4 = Label(panelMain, AddressPlace, false, true);
    lblInfo4->setObjectName(QStringLiteral("lblInfo4"));

    bttMail = Button(this, MailPlace);

    bttMail->setObjectName(QStringLiteral("bttMail"));
    bttWWW = Button(this, WebPlace);
    bttWWW->setObjectName(QStringLiteral("bttWWW"));
    bttWWW->setDefault(true);
    bttOK = Button(this, OkPlace);
    bttOK->setObjectName(QStringLiteral("bttOK"));
    // Both buttons share one handler, which tells them apart by the pointer passed here.
    connect(bttMail, &QPushButton::clicked, this, [this] { bttMailClick(bttMail); });
    connect(bttWWW, &QPushButton::clicked, this, [this] { bttMailClick(bttWWW); });
    connect(bttOK, &QPushButton::clicked, this, &TfrmAbout::bttOKClick);

    timerMain = new QTimer(this);

    timerMain->setObjectName(QStringLiteral("timerMain"));
    // 40 steps of 125 ms make the five-second cycle. The timer is only set up here; FormActivate
    // starts it.
    timerMain->setInterval(BlinkInterval);
    connect(timerMain, &QTimer::timeout, this, &TfrmAbout::timerMainTimer);
}

void TfrmAbout::ProcStrings() {
    setWindowTitle(Text(TextId::ProductName));
    lblInfo1->setText(Text(TextId::AboutProgramLine));
    lblInfo2->setText(Text(TextId::AboutAuthor));
    lblInfo3->setText(Text(TextId::AboutPostcard));
    lblInfo3->setToolTip(Text(TextId::AboutPostcardHint));
    lblInfo4->setText(Text(TextId::AboutAddress));
    lblInfo4->setToolTip(Text(TextId::AboutAddressHint));
    bttMail->setText(Text(TextId::AboutMailButton));
    bttWWW->setText(Text(TextId::AboutWebButton));
    bttOK->setText(Text(TextId::AboutOkButton));
    ProgramIcon->setToolTip(Text(TextId::AboutPortraitHint));
}

void TfrmAbout::FormActivate() {
    timerMain->start();
}

// Keeps blinkTick_ and the line's present colour, so the cycle goes on from the same step when the
// window becomes active again.
void TfrmAbout::FormDeactivate() {
    timerMain->stop();
}

// Handles the present step, then moves on. Step 7 gives (7 - 7) % 2 = 0 and red, step 8 gives 1
// and the normal colour, and so on to 12, which leaves the line normal. Outside 7 to 12 the colour
// is not touched.
void TfrmAbout::timerMainTimer() {
    if (blinkTick_ >= FirstFlashTick && blinkTick_ <= LastFlashTick) {
        const bool flash = (blinkTick_ - FirstFlashTick) % 2 == 0;
        // The normal colour comes from the window's palette, because the label's own palette may
        // still hold the red of the step before.
        SetPostcardColour(flash ? FlashColour : palette().color(QPalette::WindowText));
    }
    // Wraps from 39 to 0, so the value stays within a byte.
    blinkTick_ = static_cast<std::uint8_t>((blinkTick_ + 1) % BlinkCycle);
}

// Changes one role in a copy of the label's palette and sets it back, which leaves the label's
// other colours alone.
void TfrmAbout::SetPostcardColour(const QColor& colour) {
    QPalette colours = lblInfo3->palette();
    colours.setColor(QPalette::WindowText, colour);
    lblInfo3->setPalette(colours);
}

void TfrmAbout::ProgramIconClick() {
    // Every turn starts from the upright picture, so no turn adds to the error of another.
    const QImage upright = ResourceImage(PictureName::MakerPortrait);
    // portraitTurns_ still counts the turns before this click. From 0, 1 and 2 the picture is
    // drawn at 90, 180 and 270 degrees; from 3 the fourth turn is the upright picture itself, so
    // nothing is rotated.
    if (portraitTurns_ == TurnsToUpright - 1) {
        portrait_ = upright;
    } else {
        RotateBitmap((portraitTurns_ + 1) * QuarterTurn, upright, portrait_);
    }
    portraitTurns_ = (portraitTurns_ + 1) % TurnsToUpright;
    // The paint handler reads portrait_ only when the box is repainted, so a new picture needs
    // this request.
    ProgramIcon->update();
}

// A sender other than bttWWW counts as the mail button.
void TfrmAbout::bttMailClick(const QPushButton* sender) {
    // The addresses are the same in every language; the message is in the player's.
    const QString address =
        LoadStr(sender == bttWWW ? TextId::AboutWebAddress : TextId::AboutMailLink);
    // urlOpener_ must hold a callable, since calling an empty std::function throws. On failure the
    // message names the address, so the player can still use it by hand.
    if (urlOpener_(QUrl(address))) {
        return;
    }
    ShowError(this, Text(TextId::BrowserMissing) + address + QStringLiteral("\"."));
}

// Nothing is reset: a portrait turned once is still turned when the window is shown again.
void TfrmAbout::bttOKClick() {
    hide();
}

void TfrmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation, so
    // isActiveWindow() decides whether the flashing starts or stops.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            FormActivate();
        } else {
            FormDeactivate();
        }
    }
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // A plain Escape goes through the OK button, so it takes the same path as a click, and it does
    // not reach QDialog, which would reject the dialog. Escape with a modifier and other keys keep
    // QDialog's handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        bttOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/language_switch.h"

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QUrl;

namespace tessalume {

class TPaintBox;

// Places and sizes at design size; the panel's controls are placed inside the panel.
namespace AboutLayout {
inline constexpr int ClientWidth = 297;
inline constexpr int ClientHeight = 206;
inline constexpr int PortraitWidth = 47;
inline constexpr int PortraitHeight = 50;
// One step of the postcard line's flashing.
inline constexpr int BlinkInterval = 125;
} // namespace AboutLayout

// The About window: the program and its maker, the request for a postcard, whose line flashes
// red every five seconds while the window is active, the maker's portrait, which turns by a
// quarter on every click, and buttons that open the maker's web and mail addresses. It is made
// once and kept: closing only hides it.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // Hands an address to the desktop; false when nothing could open it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit TfrmAbout(QWidget* parent = nullptr);

    // Sets every caption and hint in the current language.
    void ProcStrings();

    // The desktop's own opener unless a test puts another in place.
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    void FormActivate();
    void FormDeactivate();
    // One step of the flashing.
    void timerMainTimer();
    void ProgramIconClick();
    // The web button opens the web address, the mail button the mail link.
    void bttMailClick(const QPushButton* sender);
    void bttOKClick();

    // The step of the five-second cycle the next tick makes (0 to 39).
    std::uint8_t BlinkTick() const { return blinkTick_; }
    // The portrait as drawn, and how many quarter turns it is away from upright (0 to 3).
    const QImage& Portrait() const { return portrait_; }
    int PortraitTurns() const { return portraitTurns_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The parts, named as the window's own; tests find them by these object names.
    QFrame* panelMain = nullptr;
    TPaintBox* ProgramIcon = nullptr;
    QLabel* lblInfo1 = nullptr;
    QLabel* lblInfo2 = nullptr;
    QLabel* lblInfo3 = nullptr;
    QLabel* lblInfo4 = nullptr;
    QPushButton* bttMail = nullptr;
    QPushButton* bttWWW = nullptr;
    QPushButton* bttOK = nullptr;
    QTimer* timerMain = nullptr;

    void BuildParts();
    void SetPostcardColour(const QColor& colour);

    UrlOpener urlOpener_;
    std::uint8_t blinkTick_ = 0;
    QImage portrait_;
    int portraitTurns_ = 0;
    TextRefresh textRefresh_{TextRefreshOrder::AboutWindow, [this] { ProcStrings(); }};
};

} // namespace tessalume

#pragma once

class QWidget;

namespace tessalume {

// The places where the game window hands over to windows and services of the program that are
// not built yet. Each does nothing for now; the piece that fills it in replaces its body. The
// pieces that act on one game (count-down, ramp, hints) are parts of its session instead.

// The About window (created on first use, not modal).
void ShowAboutWindow(QWidget* parent);
// The configuration dialog (created on first use, not modal).
void ShowConfigWindow(QWidget* parent);
// The help viewer at the topic of that context number.
void OpenHelpTopic(QWidget* parent, int contextNumber);

} // namespace tessalume

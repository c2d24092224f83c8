// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessalume {

class TfrmAbout;
class TfrmCfg;
class TfrmGame;

// The places where the game window hands over to the program-wide windows and services, and
// where those windows are told whom to report to.

// The game window's wishes (and its statistics window's) go to the windows and services below;
// the window takes the program's icon back after the boss key. Before the window is shown.
void ConnectProgramWindows(TfrmGame& game);

// Shows and activates the About window, not modal. It is made at the first call and belongs to
// the window of that call's parent (the game window or the statistics window, which both live
// until the program ends); closing it only hides it.
void ShowAboutWindow(QWidget* parent);
// The About window once it has been made, for a change of language; null before.
TfrmAbout* AboutWindow();
// The configuration dialog of the game window (made at the first call and kept; not modal),
// at its count-mode page when asked to be.
void ShowConfigWindow(QWidget* parent, bool countModePage = false);
// The configuration dialog once it has been made; null before.
TfrmCfg* ConfigWindow();
// The configuration dialog reports to the game window: its saves and its hints button.
void WireConfigDialog(TfrmCfg& dialog, TfrmGame& game);
// The help viewer at the topic of that context number, with the help file beside the program or
// in the data folder of the installed game.
void OpenHelpTopic(QWidget* parent, int contextNumber);

} // namespace tessalume

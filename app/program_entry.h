// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tessalume {

class TfrmGame;

// What the program sets on its application object before it makes any window: the application
// title "Tessalume!" (the name the desktop shows for the program), the desktop id of its menu
// entry (the app id that lets the desktop match the window with the entry and its icon) and the
// small sizes of the window icon, those a title bar and a task bar draw.
void SetUpApplication();
// What waits for the first paint of the game window: the hidden statistics window is made and the
// large sizes of the icon join the small ones; a program that is only timed ends there before
// (first_paint_exit.h).
void FinishAfterFirstPaint(TfrmGame& window);
// The program's icon in all its sizes.
QIcon ProgramIcon();

} // namespace tessalume

#pragma once

#include <QIcon>

namespace tessalume {

class TfrmGame;

// What the program sets on its application object before it makes any window: the application
// title "Tessalume!" (the name the desktop shows for the program) and the window icon.
void SetUpApplication();
// What waits for the first paint of the game window: a program that is only timed ends there
// (first_paint_exit.h).
void FinishAfterFirstPaint(TfrmGame& window);
// The program's icon in all its sizes.
QIcon ProgramIcon();

} // namespace tessalume

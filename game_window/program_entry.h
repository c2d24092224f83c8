#pragma once

#include <QIcon>

namespace tessalume {

// What the program sets on its application object before it makes any window: the application
// title "Tessalume!" (the name the desktop shows for the program) and the window icon.
void SetUpApplication();
// The program's icon in all its sizes.
QIcon ProgramIcon();

} // namespace tessalume

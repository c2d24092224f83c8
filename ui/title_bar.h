#pragma once

#include <QString>

namespace tessalume {

// The width a window needs for its title bar to show the title whole: the title in the bold face
// of the application font, and room for the window icon and three buttons as the common desktops
// draw them. A window narrower than this gets its title cut by the desktop.
int TitleBarWidth(const QString& title);

} // namespace tessalume

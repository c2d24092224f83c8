// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

namespace tessalume {

// A small tool window's title bar: its caption and a close button. Without buttons to minimise
// or maximise it (the window goes with the game window, and its size is fixed) the desktop
// leaves the caption the room those would take.
inline constexpr Qt::WindowFlags ToolWindowFlags = Qt::Tool | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                   Qt::MSWindowsFixedSizeDialogHint;

// The width a window with these flags needs for its title bar to show the title whole: the
// title in the bold face of the application font, and room for the window icon and the buttons
// it asks for as the common desktops draw them (all three unless it says which). A window
// narrower than this gets its title cut by the desktop.
int TitleBarWidth(const QString& title, Qt::WindowFlags flags = Qt::Window);

} // namespace tessalume

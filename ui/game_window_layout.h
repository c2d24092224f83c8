// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume::GameWindowLayout {

// The game window's bands above and below the field, which the configuration dialog counts in
// its estimate of the window's size.
inline constexpr int ToolBarHeight = 33;
inline constexpr int StatusBarHeight = 19;

} // namespace tessalume::GameWindowLayout

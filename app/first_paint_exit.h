// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// With this variable in its environment the program ends as soon as its first paint has reached
// the screen: the start-up benchmark times the game so. Nothing else reads it.
inline constexpr const char* ExitAfterFirstPaintVariable = "TESSALUME_EXIT_AFTER_FIRST_PAINT";

// Called once the first paint has been flushed. When the variable is set: waits until the display
// server has taken every request sent so far and ends the program at once, with exit status 0 and
// nothing torn down (the start is what is timed, not the end). Otherwise it does nothing.
void ExitIfOnlyTheStartWasAsked();

} // namespace tessalume

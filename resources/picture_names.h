// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace tessalume {

// The picture resources the game loads, by resource name.
namespace PictureName {

// Glyphs: normal, disabled and pressed image side by side. The tool bar of the game window (About
// also in the statistics window):
inline constexpr const char* NewGame = "SB_NEU";
inline constexpr const char* Undo = "SB_UNDO";
inline constexpr const char* Info = "SB_INFO";
inline constexpr const char* Config = "SB_CFG";
inline constexpr const char* About = "SB_ABOUT";
inline constexpr const char* Help = "SB_HELP";
// The statistics window's close button, and its best-list switch while the list is shown (arrow
// down) or hidden (arrow left).
inline constexpr const char* Quit = "SB_QUIT";
inline constexpr const char* SwitchDown = "SB_SWITCHD";
inline constexpr const char* SwitchLeft = "SB_SWITCHL";

// The configuration dialog's buttons: save, back to the defaults, and choose a picture or a
// folder; its "Abbrechen" has the close button's cross.
inline constexpr const char* Save = "BTN_SAVE";
inline constexpr const char* Restore = "BTN_RESTORE";
inline constexpr const char* Choose = "BTN_CHOOSE";

// The count-mode arrows: up for High-Score, down for Low-Score.
inline constexpr const char* ArrowUp = "SB_ARROWUP";
inline constexpr const char* ArrowDown = "SB_ARROWDOWN";

// The special stones; the rocket points right, its other directions are turned from it.
inline constexpr const char* Bomb = "ACTBMP1";
inline constexpr const char* Rocket = "ACTBMP2";
inline constexpr const char* Rock = "ACTBMP3";

// The frames of a bursting stone, in the order they are shown.
inline constexpr std::array<const char*, 4> BreakFrames{"BREAK0", "BREAK1", "BREAK2", "BREAK3"};

// The texture tiles a game draws its stones on, one of them chosen at random.
inline constexpr std::array<const char*, 4> Tiles{"KACHEL1", "KACHEL2", "KACHEL3", "KACHEL4"};

// The count-down's cells: the figures 0 to 9 by their value, and the dark cell of a blank.
inline constexpr std::array<const char*, 10> DigitFigures{"DIGIT0", "DIGIT1", "DIGIT2", "DIGIT3",
                                                          "DIGIT4", "DIGIT5", "DIGIT6", "DIGIT7",
                                                          "DIGIT8", "DIGIT9"};
inline constexpr const char* DigitDark = "DIGITLEER";

// The built-in background picture, a JPEG kept as raw data.
inline constexpr const char* Background = "JPG_BACK";

// The maker's portrait in the About window, 47 x 50.
inline constexpr const char* MakerPortrait = "MAKERPIC";

// The program's icon in each of its sizes: the usual 32 x 32 first, then from 16 x 16 up.
inline constexpr std::array<const char*, 7> ProgramIcons{"MAINICON",   "MAINICON16", "MAINICON22",
                                                         "MAINICON48", "MAINICON64", "MAINICON128",
                                                         "MAINICON256"};
// The first ones, up to 48 x 48, are the sizes a title bar and a task bar draw.
inline constexpr std::size_t SmallProgramIcons = 4;

// The icon of the boss key's disguise: a word-processor document.
inline constexpr const char* WordIcon = "WORDICON";

} // namespace PictureName

} // namespace tessalume

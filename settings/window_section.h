// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tessalume {

class TSysComp;

// Where and how a side window's position is remembered, apart from any window toolkit.

// The section of a window: its name without a leading "frm" ("frmHints" keeps "Hints").
std::string WindowSection(const std::string& windowName);

// Left and top of the window's frame; width and height of its inside.
struct WindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Stored positions are used as they are, on the screen or not. Beyond these bounds, which
// only a hand edit reaches, a window would be lost for good or too large to draw, so the
// default position or size is used instead.
inline constexpr std::int32_t MaxWindowCoordinate = 1'000'000;
inline constexpr std::int32_t MaxWindowExtent = 16384;

// "Links", "Oben", "Breite", "Höhe" of the section, in this order, each defaulting to def's; read
// together and written together, so that a position is never half another one.
WindowRect ReadWindowRect(TSysComp& store, const std::string& section, const WindowRect& def);
void SaveWindowRect(TSysComp& store, const std::string& section, const WindowRect& rect);

} // namespace tessalume

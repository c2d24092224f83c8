// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window_section.h"

#include "settings/store.h"

#include <cstdlib>
#include <string_view>

namespace tessalume {

namespace {

// Maps a window's name to a settings section and keeps four numbers there. Reading fetches all
// four in one ReadTogether call and checks them only afterwards, position and size separately, so
// a bad size does not discard a good position.
constexpr std::string_view WindowNamePrefix = "frm";

constexpr const char* LeftName = "Links";
constexpr const char* TopName = "Oben";
constexpr const char* WidthName = "Breite";
constexpr const char* HeightName = "Höhe";

bool UsableCoordinate(std::int32_t v) {
    // Widened first, because the absolute value of the smallest 32-bit number does not fit in 32
    // bits.
    return std::abs(std::int64_t{v}) <= MaxWindowCoordinate;
}
bool UsableExtent(std::int32_t v) {
    return v >= 1 && v <= MaxWindowExtent;
}

} // namespace

std::string WindowSection(const std::string& windowName) {
    if (windowName.starts_with(WindowNamePrefix))
        return windowName.substr(WindowNamePrefix.size());
    return windowName;
}

WindowRect ReadWindowRect(TSysComp& store, const std::string& section, const WindowRect& def) {
    WindowRect r;
    store.ReadTogether([&] {
        r.Left = store.ReadRegInt(section, LeftName, def.Left);
        r.Top = store.ReadRegInt(section, TopName, def.Top);
        r.Width = store.ReadRegInt(section, WidthName, def.Width);
        r.Height = store.ReadRegInt(section, HeightName, def.Height);
    });
    // One bad coordinate discards both: Left 2000000 with Top 50 gives def's Left and Top.
    if (!UsableCoordinate(r.Left) || !UsableCoordinate(r.Top)) {
        r.Left = def.Left;
        r.Top = def.Top;
    }
    if (!UsableExtent(r.Width) || !UsableExtent(r.Height)) {
        r.Width = def.Width;
        r.Height = def.Height;
    }
    return r;
}

void SaveWindowRect(TSysComp& store, const std::string& section, const WindowRect& rect) {
    // The lambda holds its own copies of section and rect, so it does not refer to the caller's
    // objects.
    store.WriteTogether([section, rect](TSysComp& s) {
        s.SaveRegInt(section, LeftName, rect.Left);
        s.SaveRegInt(section, TopName, rect.Top);
        s.SaveRegInt(section, WidthName, rect.Width);
        s.SaveRegInt(section, HeightName, rect.Height);
    });
}

} // namespace tessalume

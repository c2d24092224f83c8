// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/config_key.h"

#include <cstdio>

namespace tessalume {

namespace {

std::string Padded(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

} // namespace

ConfigKey BuildConfigKey(const GameSettings& settings) {
    ConfigKey key;
    key += Padded(settings.Columns, 2);
    key += Padded(settings.Rows, 2);
    key += std::to_string(settings.ColourCount);
    key += settings.Actions ? "A" : "0";
    // Without auto-drop the play time does not change what a result is worth.
    key += settings.AutoDrop ? Padded(settings.PlayTime, 3) : "000";
    key += settings.LowScore ? "0" : "H";
    key += "00";
    return key;
}

} // namespace tessalume

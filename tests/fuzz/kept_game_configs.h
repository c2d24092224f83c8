// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The configurations the kept-game fuzz target reads its inputs in: the input's first byte picks
// one, the rest is the kept value. The seed maker writes its seeds for the same ones.

#include "core/game_settings.h"

#include <array>

namespace tessalume::fuzz {

struct KeptGameConfig {
    GameSettings Settings;
    const char* Key;
    int Columns;
    int Rows;
};

inline std::array<KeptGameConfig, 3> KeptGameConfigs() {
    KeptGameConfig plain{GameSettings{}, "101650000000", 10, 16};
    KeptGameConfig autoDrop{GameSettings{}, "080812A090H00", 8, 8};
    autoDrop.Settings.Columns = 8;
    autoDrop.Settings.Rows = 8;
    autoDrop.Settings.ColourCount = 12;
    autoDrop.Settings.Actions = true;
    autoDrop.Settings.ActionFrequency = 5;
    autoDrop.Settings.AutoDrop = true;
    autoDrop.Settings.LowScore = false;
    KeptGameConfig noUndo{GameSettings{}, "060630000000", 6, 6};
    noUndo.Settings.Columns = 6;
    noUndo.Settings.Rows = 6;
    noUndo.Settings.ColourCount = 3;
    noUndo.Settings.UndoInfos = false;
    return {plain, autoDrop, noUndo};
}

} // namespace tessalume::fuzz

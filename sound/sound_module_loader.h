// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/sound_module/sound_module_api.h"

#include <filesystem>
#include <vector>

namespace tessalume {

// Where the running program looks for its sound module, in order: its folder (lib/tessalume, or
// lib/<architecture>/tessalume in a build for /usr) below the program's own folder (the build
// tree), then below the folder above it (bin/../lib/tessalume of an install). Found from the
// program's file, so an install may lie under any prefix.
std::vector<std::filesystem::path> SoundModuleCandidates();

// The table of the first candidate that is a sound module of this version; nullptr when none
// is. A module once loaded stays loaded for the rest of the program.
const SoundModuleTable* LoadSoundModule(const std::vector<std::filesystem::path>& candidates);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
// Shared libraries that are no sound module of this game: built as it stands, one whose table is
// of another version, whose entries are empty; built with WITHOUT_ENTRY, one without the entry
// at all. The loader must refuse both without calling into them.

#include "sound/sound_module/sound_module_api.h"

#ifndef WITHOUT_ENTRY
namespace {
constexpr tessalume::SoundModuleTable OtherVersion{
    tessalume::SoundModuleVersion + 1, nullptr, nullptr, nullptr, nullptr, nullptr};
}

extern "C" __attribute__((visibility("default"))) const tessalume::SoundModuleTable*
tessalume_sound_module() {
    return &OtherVersion;
}
#else
extern "C" __attribute__((visibility("default"))) int tessalume_no_sound_here() {
    return 0;
}
#endif

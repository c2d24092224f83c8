// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_module_loader.h"

#include <dlfcn.h>

namespace tessalume {

// Derives the module's possible paths from the program's own location and loads the first one that
// fits. When the link to the program cannot be read, the list is empty and LoadSoundModule returns
// nullptr for it.
std::vector<std::filesystem::path> SoundModuleCandidates() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::path folder = program.parent_path();
    const std::filesystem::path module =
        std::filesystem::path(SOUND_MODULE_FOLDER) / SOUND_MODULE_FILE;
    return {folder / module, folder.parent_path() / module};
}

const SoundModuleTable* LoadSoundModule(const std::vector<std::filesystem::path>& candidates) {
    for (const std::filesystem::path& file : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        // RTLD_NOW resolves the module's functions here, so an unresolved one fails the load and
        // the next candidate is tried, instead of failing at a later call.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            continue;
        }
        const auto entry =
            reinterpret_cast<SoundModuleEntryFunction>(dlsym(handle, SoundModuleEntry));
        const SoundModuleTable* table = entry != nullptr ? entry() : nullptr;
        if (table != nullptr && table->Version == SoundModuleVersion) {
            // The handle stays open, since the table and its functions lie inside the module.
            return table;
        }
        dlclose(handle);
    }
    return nullptr;
}

} // namespace tessalume

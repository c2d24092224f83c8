// SPDX-License-Identifier: GPL-3.0-or-later
// The store reader on any file found where the store should be: whatever it holds, reading and
// writing through the store neither crashes nor hangs, and a file the store does not take for
// the game's own is left byte for byte as it was.
#include "fuzz_check.h"
#include "settings/store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using tessalume::TSysComp;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz_store_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        FUZZ_CHECK(made != nullptr);
        return fs::path(made);
    }();
    return folder;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = Folder() / "store.sqlite";
    for (const fs::directory_entry& e : fs::directory_iterator(Folder()))
        fs::remove_all(e.path());
    const std::string before(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << before;

    bool tookIt = false;
    {
        TSysComp store(file);
        store.SetProgRoot(tessalume::TessalumeRoot);
        store.ReadRegInt("", "Version", -1);
        store.ReadRegStr("Konfiguration", "Name0", "");
        store.ReadRegFloat("Konfiguration", "F", 0.0);
        store.SectionExists("Konfiguration");
        store.SaveRegInt("Fuzz", "Wert", 7);
        tookIt = store.ReadRegInt("Fuzz", "Wert", -1) == 7;
        // Nothing waits: no other process holds the file.
        FUZZ_CHECK(!store.HasKeptWrites());
    }
    if (!tookIt)
        FUZZ_CHECK(Bytes(file) == before);
    return 0;
}

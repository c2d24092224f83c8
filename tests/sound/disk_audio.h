// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SDL's disk driver writes what would be heard to a file, in real time. These helpers point the
// game's sound output there and find the game's sounds in what was written. The environment is
// read when the device opens, so a program that uses them opens it nowhere else first.

#include "sound/play_wave.h"
#include "tests/sound/converted_sound.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace tessalume {

namespace disk_audio {

// Where needle starts in haystack, searched from `from`; npos when it is not there.
inline std::size_t Find(const Bytes& haystack, const Bytes& needle, std::size_t from = 0) {
    if (from > haystack.size()) {
        return std::string::npos;
    }
    const auto at =
        std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? std::string::npos : at - haystack.begin();
}

// Whether the whole sound lies in haystack, byte for byte.
inline bool Contains(const Bytes& haystack, const Bytes& sound) {
    return !sound.empty() && Find(haystack, sound) != std::string::npos;
}

// Sound output into a file of a fresh temporary folder, for as long as this lives.
class DiskOutput {
public:
    DiskOutput() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "disk_audio_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        file_ = folder_ / "heard.raw";
        CloseWaveOutput();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    ~DiskOutput() {
        CloseWaveOutput();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    DiskOutput(const DiskOutput&) = delete;
    DiskOutput& operator=(const DiskOutput&) = delete;

    // Waits until the audio thread has taken everything queued (the disk driver keeps real time,
    // and a loaded machine may lag far behind it), then closes the device, which finishes the
    // file, and reads it.
    Bytes Heard() const {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (PendingWaveBytes() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The last buffer taken is written after it leaves the queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        CloseWaveOutput();
        return Written();
    }

    // What the file holds now; complete once the device has closed.
    Bytes Written() const {
        std::ifstream in(file_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    static constexpr auto Patience = std::chrono::seconds(10);

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

} // namespace disk_audio

} // namespace tessalume

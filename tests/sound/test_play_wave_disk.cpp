// SPDX-License-Identifier: GPL-3.0-or-later
// The device opens on SDL's disk driver here, so this program runs in a process of its own.

#include "disk_audio.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace tessalume;

namespace {

using namespace disk_audio;

bool IsSilence(const Bytes& bytes, std::size_t from, std::size_t to, Uint8 silence) {
    return std::all_of(bytes.begin() + from, bytes.begin() + to,
                       [silence](Uint8 b) { return b == silence; });
}

// The long fanfare starts; once the device has taken a few buffers of it, the hit replaces it.
// What was heard is silence, the start of the fanfare, the whole hit, and silence again.
TEST(DiskOutputTest, SecondSoundCutsTheFirstShortWithoutGap) {
    const DiskOutput output;
    ASSERT_TRUE(PlayWave("SND_WON") && WaitForWaveOutput());
    const SoundFormat format = WaveOutputSpec().value();
    const Bytes won = ConvertedSound("SND_WON", format);
    const Bytes hit = ConvertedSound("SND_HIT", format);
    ASSERT_FALSE(won.empty());
    ASSERT_FALSE(hit.empty());
    ASSERT_GT(won.size(), 4 * hit.size());

    const auto deadline = std::chrono::steady_clock::now() + DiskOutput::Patience;
    while (PendingWaveBytes() + 3 * format.BufferBytes > won.size()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device took nothing";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(PlayWave("SND_HIT") && WaitForWaveOutput());
    const Bytes heard = output.Heard();

    // A few milliseconds of each are enough to find it; both begin faded, in the loud part.
    const std::size_t probe = std::min<std::size_t>(format.BufferBytes, hit.size() / 4);
    const std::size_t wonAt = Find(heard, Bytes(won.begin(), won.begin() + probe));
    ASSERT_NE(wonAt, std::string::npos) << "the fanfare never reached the output";
    const std::size_t hitAt = Find(heard, Bytes(hit.begin(), hit.begin() + probe), wonAt);
    ASSERT_NE(hitAt, std::string::npos) << "the hit never reached the output";

    const std::size_t wonHeard = hitAt - wonAt;
    EXPECT_GE(wonHeard, 3u * format.BufferBytes);
    EXPECT_LT(wonHeard, won.size());
    EXPECT_TRUE(std::equal(won.begin(), won.begin() + wonHeard, heard.begin() + wonAt));
    ASSERT_LE(hitAt + hit.size(), heard.size());
    EXPECT_TRUE(std::equal(hit.begin(), hit.end(), heard.begin() + hitAt));
    EXPECT_TRUE(IsSilence(heard, 0, wonAt, format.Silence));
    EXPECT_TRUE(IsSilence(heard, hitAt + hit.size(), heard.size(), format.Silence));
}

// The names of this process's threads.
std::vector<std::string> ThreadNames() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

// Whether the condition comes true within the patience.
template <class Condition> bool Comes(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + DiskOutput::Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// SDL's thread that feeds the device, named after it ("SDLAudioP2") once it runs.
bool DeviceThreadRuns() {
    const std::vector<std::string> names = ThreadNames();
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.rfind("SDLAudio", 0) == 0; });
}

bool DeviceThreadStarts() {
    return Comes([] { return DeviceThreadRuns(); });
}

bool DeviceThreadEnds() {
    return Comes([] { return !DeviceThreadRuns(); });
}

bool DeviceClosesByItself() {
    return Comes([] { return !WaveOutputSpec().has_value(); });
}

struct SilenceRow {
    const char* label;
    const char* first; // the sound that opens the device
    bool plays;
};

// Once the first sound has been played out and the silence after it has passed, the device
// closes and its thread ends, with the whole sound written; the next sound opens it again. A
// sound of no known name opens no device.
TEST(DiskOutputTest, DeviceClosesAfterTheSilenceAndOpensForTheNextSound) {
    const SilenceRow rows[] = {
        {"long sound", "SND_WON", true},
        {"unknown sound", "SND_NOSUCH", false},
    };
    for (const SilenceRow& row : rows) {
        SCOPED_TRACE(row.label);
        SetSilenceBeforeClose(std::chrono::milliseconds(100));
        const DiskOutput output;
        EXPECT_TRUE(DeviceThreadEnds());
        EXPECT_EQ(PlayWave(row.first) && WaitForWaveOutput(), row.plays);
        if (!row.plays) {
            EXPECT_FALSE(WaveOutputSpec().has_value());
            continue;
        }
        const SoundFormat format = WaveOutputSpec().value();
        EXPECT_TRUE(DeviceThreadStarts());

        ASSERT_TRUE(DeviceClosesByItself());
        EXPECT_TRUE(DeviceThreadEnds());
        const Bytes written = output.Written();
        EXPECT_TRUE(Contains(written, ConvertedSound(row.first, format)));

        ASSERT_TRUE(PlayWave("SND_NOHIT") && WaitForWaveOutput());
        EXPECT_TRUE(DeviceThreadStarts());
        EXPECT_TRUE(Contains(output.Heard(), ConvertedSound("SND_NOHIT", format)));
    }
    SetSilenceBeforeClose(SilenceBeforeClose);
}

} // namespace

// SDL's disk driver writes what would be heard to a file, in real time. This program opens the
// device there, so it runs in a process of its own.

#include "resources/resource_lookup.h"
#include "settings/play_wave.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<Uint8>;
using Clock = std::chrono::steady_clock;

// Generous: the disk driver keeps real time, and a loaded machine may lag far behind it.
constexpr auto Patience = std::chrono::seconds(10);

// A resource converted to the device's format the same way a player would hear it.
Bytes Converted(const char* name, const SDL_AudioSpec& output) {
    const QByteArray data = ResourceData(QString::fromLatin1(name));
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), 1,
                       &source, &buffer, &length) == nullptr) {
        return {};
    }
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                        output.format, output.channels, output.freq);
    Bytes pcm(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    if (built < 0) {
        return {};
    }
    if (built > 0) {
        pcm.resize(static_cast<std::size_t>(length) * cvt.len_mult);
        cvt.buf = pcm.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            return {};
        }
        pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    }
    return pcm;
}

template <typename Condition> bool WaitFor(Condition done) {
    const auto deadline = Clock::now() + Patience;
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Where needle starts in haystack, searched from `from`; npos when it is not there.
std::size_t Find(const Bytes& haystack, const Bytes& needle, std::size_t from = 0) {
    const auto at =
        std::search(haystack.begin() + from, haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? std::string::npos : at - haystack.begin();
}

bool IsSilence(const Bytes& bytes, std::size_t from, std::size_t to, Uint8 silence) {
    return std::all_of(bytes.begin() + from, bytes.begin() + to,
                       [silence](Uint8 b) { return b == silence; });
}

class DiskOutput : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "play_wave_disk_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        output_ = folder_ / "heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override {
        CloseWaveOutput();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    // Closing the device finishes the file.
    Bytes Heard() {
        CloseWaveOutput();
        std::ifstream file(output_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }

    fs::path folder_;
    fs::path output_;
};

// The long fanfare starts; once the device has taken a few buffers of it, the hit replaces it.
// What was heard is silence, the start of the fanfare, the whole hit, and silence again.
TEST_F(DiskOutput, SecondSoundCutsTheFirstShortWithoutGap) {
    ASSERT_TRUE(PlayWave("SND_WON"));
    const SDL_AudioSpec spec = WaveOutputSpec().value();
    const Bytes won = Converted("SND_WON", spec);
    const Bytes hit = Converted("SND_HIT", spec);
    ASSERT_FALSE(won.empty());
    ASSERT_FALSE(hit.empty());
    ASSERT_GT(won.size(), 4 * hit.size());

    ASSERT_TRUE(WaitFor([&] { return PendingWaveBytes() + 3 * spec.size <= won.size(); }));
    ASSERT_TRUE(PlayWave("SND_HIT"));
    ASSERT_TRUE(WaitFor([] { return PendingWaveBytes() == 0; }));
    // The last buffer taken is written after it leaves the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Bytes heard = Heard();

    // A few milliseconds of each are enough to find it; both begin faded, in the loud part.
    const std::size_t probe = std::min<std::size_t>(spec.size, hit.size() / 4);
    const std::size_t wonAt = Find(heard, Bytes(won.begin(), won.begin() + probe));
    ASSERT_NE(wonAt, std::string::npos) << "the fanfare never reached the output";
    const std::size_t hitAt = Find(heard, Bytes(hit.begin(), hit.begin() + probe), wonAt);
    ASSERT_NE(hitAt, std::string::npos) << "the hit never reached the output";

    const std::size_t wonHeard = hitAt - wonAt;
    EXPECT_GE(wonHeard, 3u * spec.size);
    EXPECT_LT(wonHeard, won.size());
    EXPECT_TRUE(std::equal(won.begin(), won.begin() + wonHeard, heard.begin() + wonAt));
    ASSERT_LE(hitAt + hit.size(), heard.size());
    EXPECT_TRUE(std::equal(hit.begin(), hit.end(), heard.begin() + hitAt));
    EXPECT_TRUE(IsSilence(heard, 0, wonAt, spec.silence));
    EXPECT_TRUE(IsSilence(heard, hitAt + hit.size(), heard.size(), spec.silence));
}

} // namespace

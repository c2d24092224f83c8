// The device opens on SDL's disk driver here, so this program runs in a process of its own.

#include "disk_audio.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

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
    ASSERT_TRUE(PlayWave("SND_WON"));
    const SDL_AudioSpec spec = WaveOutputSpec().value();
    const Bytes won = ConvertedSound("SND_WON", spec);
    const Bytes hit = ConvertedSound("SND_HIT", spec);
    ASSERT_FALSE(won.empty());
    ASSERT_FALSE(hit.empty());
    ASSERT_GT(won.size(), 4 * hit.size());

    const auto deadline = std::chrono::steady_clock::now() + DiskOutput::Patience;
    while (PendingWaveBytes() + 3 * spec.size > won.size()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device took nothing";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(PlayWave("SND_HIT"));
    const Bytes heard = output.Heard();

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"
#include "sound/play_wave.h"
#include "sound/sound_module_loader.h"
#include "tests/sound/converted_sound.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tessalume;

namespace {

namespace fs = std::filesystem;

// What a RIFF wave file says about itself, read field by field rather than through SDL, which
// would accept and decode compressed formats as well.
struct WaveFile {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

std::uint32_t Le(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

WaveFile ParseWave(const QByteArray& data) {
    WaveFile wave;
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        return wave;
    }
    for (qsizetype at = 12; at + 8 <= data.size();) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = Le(data, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > data.size()) {
            break;
        }
        if (id == "fmt " && size >= 16) {
            wave.formatTag = static_cast<int>(Le(data, body, 2));
            wave.channels = static_cast<int>(Le(data, body + 2, 2));
            wave.sampleRate = static_cast<int>(Le(data, body + 4, 4));
            wave.bitsPerSample = static_cast<int>(Le(data, body + 14, 2));
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(Le(data, body + i, 2)));
            }
        }
        at = body + size + (size & 1);
    }
    return wave;
}

double Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak / 32768.0;
}

// Sign changes per second: a rough measure of how bright a sound is.
double ZeroCrossingRate(const WaveFile& wave) {
    int crossings = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i) {
        crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
    }
    return crossings / wave.Seconds();
}

double Rms(const std::vector<std::int16_t>& samples) {
    double energy = 0.0;
    for (std::int16_t s : samples) {
        energy += static_cast<double>(s) * s;
    }
    return std::sqrt(energy / static_cast<double>(samples.size())) / 32768.0;
}

double Db(double level) {
    return 20.0 * std::log10(level);
}

WaveFile Sound(const char* name) {
    return ParseWave(ResourceData(QString::fromLatin1(name)));
}

struct SoundRow {
    const char* name;
    double maxSeconds;
    bool frequent; // played at moves, again and again; the two ends of a game are not
};

constexpr double ShortSound = 0.8;
constexpr double LongSound = 1.6;

const SoundRow SoundRows[] = {
    {"SND_HIT", ShortSound, true},     {"SND_HITANI", ShortSound, true},
    {"SND_EXPLODE", ShortSound, true}, {"SND_MISSILE", ShortSound, true},
    {"SND_NOHIT", ShortSound, true},   {"SND_END", LongSound, false},
    {"SND_WON", LongSound, false},     {"SND_UNDO", ShortSound, true},
    {"SND_DROP", ShortSound, true},
};

void PrintTo(const SoundRow& row, std::ostream* out) {
    *out << row.name;
}

class SoundResource : public testing::TestWithParam<SoundRow> {};

TEST_P(SoundResource, IsShortMonoPcmWithHeadroomThatStartsAndEndsInSilence) {
    const WaveFile wave = Sound(GetParam().name);
    EXPECT_EQ(wave.formatTag, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_GE(wave.sampleRate, 22050);
    ASSERT_FALSE(wave.samples.empty());
    EXPECT_GT(wave.Seconds(), 0.1);
    EXPECT_LE(wave.Seconds(), GetParam().maxSeconds);
    // At most -3 dBFS: room for the peaks that the conversion to the device's rate adds.
    EXPECT_LE(Db(Peak(wave.samples)), -2.95);
    // Both ends are faded: the first and last samples are silent, and a quarter of a
    // millisecond in the sound is still hardly audible, so it neither starts nor stops on a click.
    const std::size_t edge = wave.sampleRate / 4000;
    const std::vector<std::int16_t> head(wave.samples.begin(), wave.samples.begin() + edge);
    const std::vector<std::int16_t> tail(wave.samples.end() - edge, wave.samples.end());
    EXPECT_LT(std::abs(wave.samples.front()), 32);
    EXPECT_LT(std::abs(wave.samples.back()), 32);
    EXPECT_LT(Peak(head), 0.05);
    EXPECT_LT(Peak(tail), 0.05);
}

// Converted as the player converts it for the device, the sound still keeps clear of full
// scale: no sample is clipped, and 1 dB is left.
TEST_P(SoundResource, StaysBelowFullScaleAtTheDevicesRate) {
    CloseWaveOutput();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(PlayWave("SND_HIT") && WaitForWaveOutput());
    const SoundFormat device = WaveOutputSpec().value();
    ASSERT_EQ(device.Format, AUDIO_S16SYS);
    const Bytes pcm = ConvertedSound(GetParam().name, device);
    ASSERT_FALSE(pcm.empty());
    std::vector<std::int16_t> samples(pcm.size() / 2);
    std::memcpy(samples.data(), pcm.data(), samples.size() * 2);
    EXPECT_EQ(std::count_if(samples.begin(), samples.end(),
                            [](std::int16_t s) { return s == 32767 || s == -32768; }),
              0);
    EXPECT_LE(Db(Peak(samples)), -1.0);
}

INSTANTIATE_TEST_SUITE_P(Nine, SoundResource, testing::ValuesIn(SoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundLevel, FrequentSoundsAreWithin3DbOfEachOther) {
    double loudest = -100.0;
    double softest = 0.0;
    for (const SoundRow& row : SoundRows) {
        if (row.frequent) {
            const double level = Db(Rms(Sound(row.name).samples));
            loudest = std::max(loudest, level);
            softest = std::min(softest, level);
        }
    }
    EXPECT_LE(loudest - softest, 3.0);
    // And none of them so soft that it would be missed at a usual volume.
    EXPECT_GE(softest, -24.0);
}

TEST(SoundCharacter, HissingSoundsAreFarBrighterThanKnocks) {
    const double leastBright =
        std::min(ZeroCrossingRate(Sound("SND_MISSILE")), ZeroCrossingRate(Sound("SND_HITANI")));
    for (const char* knock : {"SND_HIT", "SND_NOHIT", "SND_DROP"}) {
        EXPECT_GT(leastBright, 3.0 * ZeroCrossingRate(Sound(knock))) << knock;
    }
}

// A folder of its own below the system's temporary folder, removed afterwards.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "play_wave_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Scratch() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void WriteFile(const fs::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

void UseDriver(const char* driver) {
    CloseWaveOutput();
    setenv("SDL_AUDIODRIVER", driver, 1);
}

enum class FileKind { None, Wave, NotWave, Missing };

struct NameRow {
    const char* label;
    const char* name;
    FileKind file; // what lies in the scratch folder under that name; None: a resource name
    bool plays;
};

const NameRow NameRows[] = {
    {"ResourceName", "SND_HIT", FileKind::None, true},
    {"ResourceNameInLowerCase", "snd_hit", FileKind::None, true},
    {"UnknownResource", "SND_NOSUCH", FileKind::None, false},
    {"EmptyName", "", FileKind::None, false},
    {"ResourceNameWithWaveExtensionIsAFile", "SND_HIT.wav", FileKind::None, false},
    {"WaveFile", "hit.wav", FileKind::Wave, true},
    {"WaveFileWithUpperCaseExtension", "HIT.WAV", FileKind::Wave, true},
    {"WaveFileWithMixedCaseExtension", "hit.Wav", FileKind::Wave, true},
    {"MissingWaveFile", "missing.wav", FileKind::Missing, false},
    {"FileThatIsNoWave", "text.wav", FileKind::NotWave, false},
};

void PrintTo(const NameRow& row, std::ostream* out) {
    *out << row.label;
}

class PlayWaveName : public testing::TestWithParam<NameRow> {
protected:
    void SetUp() override { UseDriver("dummy"); }
    Scratch scratch_;
};

// A long sound plays first: a name that plays replaces it with the shorter hit, a name that
// fails leaves it playing.
TEST_P(PlayWaveName, PlaysWhatTheNameNamesAndOnlyThat) {
    const NameRow& row = GetParam();
    std::string name = row.name;
    if (row.file != FileKind::None) {
        const fs::path path = scratch_.Path() / row.name;
        if (row.file == FileKind::Wave) {
            WriteFile(path, ResourceData("SND_HIT"));
        } else if (row.file == FileKind::NotWave) {
            WriteFile(path, "RIFF, but not really");
        }
        name = path.string();
    }
    ASSERT_TRUE(PlayWave("SND_WON") && WaitForWaveOutput());
    const std::uint32_t longSound = PendingWaveBytes();
    ASSERT_GT(longSound, 0u);

    EXPECT_EQ(PlayWave(name) && WaitForWaveOutput(), row.plays);
    const std::uint32_t pending = PendingWaveBytes();
    if (row.plays) {
        EXPECT_LT(pending, longSound / 2);
        EXPECT_GT(pending, 0u);
    } else {
        EXPECT_GT(pending, longSound / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PlayWaveName, testing::ValuesIn(NameRows),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PlayWaveDevice, WithoutDeviceFailsQuietlyAndRemembersIt) {
    Scratch scratch;
    struct Row {
        const char* label;
        const char* driver;
        std::string diskFile; // the disk driver cannot open a file in a missing folder
    };
    const Row rows[] = {
        {"no such driver", "nonexistent", ""},
        {"device cannot open", "disk", (scratch.Path() / "missing" / "out.raw").string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        UseDriver(row.driver);
        setenv("SDL_DISKAUDIOFILE", row.diskFile.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(PlayWave("SND_HIT") && WaitForWaveOutput());
        EXPECT_FALSE(WaveOutputSpec().has_value());
        EXPECT_EQ(PendingWaveBytes(), 0u);
        // A working driver now would be found only by probing again on every sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_FALSE(PlayWave("SND_HIT"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    // Closing forgets the failure, also when done twice.
    CloseWaveOutput();
    CloseWaveOutput();
    EXPECT_TRUE(PlayWave("SND_HIT") && WaitForWaveOutput());
    EXPECT_TRUE(WaveOutputSpec().has_value());
}

TEST(PlayWaveDevice, LeavesInterruptAndTerminateToTheGame) {
    UseDriver("dummy");
    ASSERT_TRUE(PlayWave("SND_HIT") && WaitForWaveOutput());
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
}

// What lies at a place where the sound module is looked for.
enum class Candidate { Missing, NoLibrary, OtherVersion, WithoutEntry, Module };

struct ModuleRow {
    const char* label;
    std::vector<Candidate> candidates;
    bool plays;
};

const ModuleRow ModuleRows[] = {
    {"NoPlaceToLook", {}, false},
    {"NoFile", {Candidate::Missing}, false},
    {"FileThatIsNoLibrary", {Candidate::NoLibrary}, false},
    {"ModuleOfAnotherVersion", {Candidate::OtherVersion}, false},
    {"LibraryWithoutTheEntry", {Candidate::WithoutEntry}, false},
    {"ModuleAfterAllOfThem",
     {Candidate::Missing, Candidate::NoLibrary, Candidate::OtherVersion, Candidate::WithoutEntry,
      Candidate::Module},
     true},
};

void PrintTo(const ModuleRow& row, std::ostream* out) {
    *out << row.label;
}

class SoundModule : public testing::TestWithParam<ModuleRow> {
protected:
    void SetUp() override { UseDriver("dummy"); }
    void TearDown() override { UseSoundModule(SoundModuleCandidates()); }

    std::vector<fs::path> Places() const {
        std::vector<fs::path> places;
        for (Candidate candidate : GetParam().candidates) {
            switch (candidate) {
            case Candidate::Missing:
                places.push_back(scratch_.Path() / "libtessalume_sound.so");
                break;
            case Candidate::NoLibrary:
                places.push_back(scratch_.Path() / "text.so");
                WriteFile(places.back(), "no library");
                break;
            case Candidate::OtherVersion:
                places.push_back(OTHER_VERSION_MODULE);
                break;
            case Candidate::WithoutEntry:
                places.push_back(MODULE_WITHOUT_ENTRY);
                break;
            case Candidate::Module:
                for (const fs::path& place : SoundModuleCandidates()) {
                    places.push_back(place);
                }
                break;
            }
        }
        return places;
    }

    Scratch scratch_;
};

// Without a module the game goes on in silence, whether the module was to be loaded ahead on
// the worker or at the first sound.
TEST_P(SoundModule, PlaysOnlyWithAModuleOfThisGame) {
    const bool plays = GetParam().plays;
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "loaded ahead" : "loaded at the first sound");
        UseSoundModule(Places());
        if (ahead) {
            PreloadWaveOutput();
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(PlayWave("SND_HIT") && WaitForWaveOutput(), plays);
        EXPECT_EQ(WaveOutputSpec().has_value(), plays);
        EXPECT_EQ(PendingWaveBytes() > 0, plays);
        EXPECT_EQ(PlayWave("SND_NOHIT"), plays);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// The device opens and a sound is converted on the worker, so that the first sound of a run
// costs the game's thread no more than the others; a sound already converted for the open device
// is queued at once by the caller.
TEST(PlayWaveThreads, OpeningAndConvertingStayOffTheCallersThread) {
    UseSoundModule({THREADS_MODULE});
    void* module = dlopen(THREADS_MODULE, RTLD_NOW | RTLD_NOLOAD);
    const pid_t caller = gettid();
    ASSERT_TRUE(PlayWave("SND_HIT"));
    ASSERT_TRUE(WaitForWaveOutput());
    ASSERT_NE(module = dlopen(THREADS_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
    const auto threadsOf =
        reinterpret_cast<void (*)(pid_t*)>(dlsym(module, "tessalume_module_threads"));
    ASSERT_NE(threadsOf, nullptr);
    pid_t threads[3] = {};
    threadsOf(threads);
    EXPECT_NE(threads[0], 0);
    EXPECT_NE(threads[0], caller) << "opened on the caller's thread";
    EXPECT_NE(threads[1], caller) << "converted on the caller's thread";
    EXPECT_GT(PendingWaveBytes(), 0u);

    ASSERT_TRUE(PlayWave("SND_HIT"));
    threadsOf(threads);
    EXPECT_EQ(threads[2], caller) << "an open device and a converted sound need no worker";
    dlclose(module);
    UseSoundModule(SoundModuleCandidates());
}

INSTANTIATE_TEST_SUITE_P(Places, SoundModule, testing::ValuesIn(ModuleRows),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace

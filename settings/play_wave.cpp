#include "settings/play_wave.h"

#include "resources/resource_lookup.h"
#include "settings/letter_case.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace tessalume {

namespace {

constexpr int OutputFrequency = 48000;
constexpr SDL_AudioFormat OutputFormat = AUDIO_S16SYS;
constexpr Uint8 OutputChannels = 2;
// The audio thread takes queued sound once per buffer, so a sound starts within one buffer:
// about 11 ms.
constexpr Uint16 OutputBufferFrames = 512;
// The device may play another rate, format or channel count: each sound is converted to it
// once, with SDL_AudioCVT, rather than by SDL's stream on every buffer.
constexpr int AllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                               SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
// A wave file larger than this is refused rather than converted in memory.
constexpr std::uintmax_t MaxWaveFileBytes = 64u << 20;

constexpr const char* WaveExtension = ".wav";

using Pcm = std::vector<Uint8>;

bool HasWaveExtension(const std::string& name) {
    return LowerCase(std::filesystem::path(name).extension().string()) == WaveExtension;
}

// Decodes a wave image (SDL closes the stream) and converts it to the device's format. Empty
// when the data is no wave SDL can read or convert.
Pcm DecodeWave(SDL_RWops* stream, const SDL_AudioSpec& output) {
    if (stream == nullptr) {
        return {};
    }
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(stream, 1, &source, &buffer, &length) == nullptr) {
        return {};
    }
    Pcm pcm;
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                        output.format, output.channels, output.freq);
    const long long needed = static_cast<long long>(length) * std::max(cvt.len_mult, 1);
    if (built >= 0 && length > 0 && needed <= INT_MAX) {
        pcm.assign(buffer, buffer + length);
        if (built > 0) {
            pcm.resize(static_cast<std::size_t>(needed));
            cvt.buf = pcm.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
            } else {
                pcm.clear();
            }
        }
    }
    SDL_FreeWAV(buffer);
    return pcm;
}

// The one audio device and the sounds converted for it. Lives for the whole program.
class WaveOutput {
public:
    ~WaveOutput() { Close(); }

    bool Play(const std::string& name) {
        if (!Open()) {
            return false;
        }
        if (HasWaveExtension(name)) {
            // A file may change between two plays, so it is read every time.
            return Queue(LoadFile(name));
        }
        const std::string key = UpperCase(name);
        auto cached = resources_.find(key);
        if (cached == resources_.end()) {
            const QByteArray data = ResourceData(QString::fromStdString(name));
            if (data.isEmpty()) {
                return false;
            }
            Pcm pcm = DecodeWave(
                SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())), spec_);
            if (pcm.empty()) {
                return false;
            }
            cached = resources_.emplace(key, std::move(pcm)).first;
        }
        return Queue(cached->second);
    }

    void Close() {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
        if (audioUp_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audioUp_ = false;
        }
        failed_ = false;
        resources_.clear();
    }

    std::optional<SDL_AudioSpec> Spec() const {
        return device_ != 0 ? std::optional<SDL_AudioSpec>(spec_) : std::nullopt;
    }

    std::uint32_t Pending() const { return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0; }

private:
    // A failure is remembered: without a device, every later sound fails at once instead of
    // probing the audio drivers again on each click.
    bool Open() {
        if (device_ != 0) {
            return true;
        }
        if (failed_) {
            return false;
        }
        failed_ = true;
        // Otherwise SDL takes over SIGINT and SIGTERM, and the game could no longer be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        audioUp_ = true;
        SDL_AudioSpec wanted{};
        wanted.freq = OutputFrequency;
        wanted.format = OutputFormat;
        wanted.channels = OutputChannels;
        wanted.samples = OutputBufferFrames;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, AllowedChanges);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audioUp_ = false;
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        failed_ = false;
        return true;
    }

    Pcm LoadFile(const std::string& path) const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (error || size > MaxWaveFileBytes) {
            return {};
        }
        return DecodeWave(SDL_RWFromFile(path.c_str(), "rb"), spec_);
    }

    // Replaces whatever is still queued; the lock keeps the audio thread from taking a buffer
    // between the two, so the new sound follows the old one without a gap.
    bool Queue(const Pcm& pcm) {
        if (pcm.empty()) {
            return false;
        }
        SDL_LockAudioDevice(device_);
        SDL_ClearQueuedAudio(device_);
        const bool queued =
            SDL_QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size())) == 0;
        SDL_UnlockAudioDevice(device_);
        return queued;
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool audioUp_ = false;
    bool failed_ = false;
    std::unordered_map<std::string, Pcm> resources_;
};

WaveOutput& Output() {
    static WaveOutput output;
    return output;
}

} // namespace

bool PlayWave(const std::string& name) {
    return Output().Play(name);
}

void CloseWaveOutput() {
    Output().Close();
}

std::optional<SDL_AudioSpec> WaveOutputSpec() {
    return Output().Spec();
}

std::uint32_t PendingWaveBytes() {
    return Output().Pending();
}

} // namespace tessalume

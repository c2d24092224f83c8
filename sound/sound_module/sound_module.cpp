// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL2 side of PlayWave: one audio device and the conversion of wave images to its format.

#include "sound/sound_module/sound_module_api.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <climits>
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

SDL_AudioDeviceID device = 0;
SDL_AudioSpec played{};

bool Open(SoundFormat* format) {
    if (device == 0) {
        // Otherwise SDL takes over SIGINT and SIGTERM, and the game could no longer be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = OutputFrequency;
        wanted.format = OutputFormat;
        wanted.channels = OutputChannels;
        wanted.samples = OutputBufferFrames;
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &played, AllowedChanges);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device, 0);
    }
    *format = {played.freq,    played.format,  played.channels,
               played.silence, played.samples, played.size};
    return true;
}

// Pausing would not do: SDL's device thread goes on waking once per buffer while paused, and
// some drivers keep a thread of their own while the audio subsystem is up.
void Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Convert(const void* wave, std::uint32_t bytes, SoundSink sink, void* context) {
    if (device == 0 || bytes > INT_MAX) {
        return false;
    }
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wave, static_cast<int>(bytes)), 1, &source, &buffer,
                       &length) == nullptr) {
        return false;
    }
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                        played.format, played.channels, played.freq);
    const long long needed = static_cast<long long>(length) * std::max(cvt.len_mult, 1);
    bool converted = false;
    if (built >= 0 && length > 0 && needed <= INT_MAX) {
        std::vector<Uint8> pcm(buffer, buffer + length);
        converted = true;
        if (built > 0) {
            pcm.resize(static_cast<std::size_t>(needed));
            cvt.buf = pcm.data();
            cvt.len = static_cast<int>(length);
            converted = SDL_ConvertAudio(&cvt) == 0;
            pcm.resize(converted ? static_cast<std::size_t>(cvt.len_cvt) : 0);
        }
        if (converted) {
            sink(context, pcm.data(), static_cast<std::uint32_t>(pcm.size()));
        }
    }
    SDL_FreeWAV(buffer);
    return converted;
}

// The lock keeps the audio thread from taking a buffer between clearing and queueing, so the
// new sound follows the old one without a gap.
bool Queue(const std::uint8_t* pcm, std::uint32_t bytes) {
    if (device == 0) {
        return false;
    }
    SDL_LockAudioDevice(device);
    SDL_ClearQueuedAudio(device);
    const bool queued = SDL_QueueAudio(device, pcm, bytes) == 0;
    SDL_UnlockAudioDevice(device);
    return queued;
}

std::uint32_t Pending() {
    return device != 0 ? SDL_GetQueuedAudioSize(device) : 0;
}

constexpr SoundModuleTable Table{SoundModuleVersion, Open, Close, Convert, Queue, Pending};

} // namespace

} // namespace tessalume

extern "C" __attribute__((visibility("default"))) const tessalume::SoundModuleTable*
tessalume_sound_module() {
    return &tessalume::Table;
}

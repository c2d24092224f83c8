// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sound module, libtessalume_sound.so, is the one part of the game that links SDL2. The game
// loads it with dlopen once its window is up and reaches it only through this table, so the
// program starts without SDL and the libraries SDL pulls in. The module keeps one audio device;
// its caller serialises the calls.

#include <cstdint>

namespace tessalume {

// What the open device plays.
struct SoundFormat {
    std::int32_t Frequency = 0;
    std::uint16_t Format = 0; // an SDL_AudioFormat
    std::uint8_t Channels = 0;
    std::uint8_t Silence = 0; // the byte value of silence
    std::uint16_t BufferFrames = 0;
    std::uint32_t BufferBytes = 0;

    bool operator==(const SoundFormat&) const = default;
};

// Receives converted sound; the bytes are valid during the call only.
using SoundSink = void (*)(void* context, const std::uint8_t* pcm, std::uint32_t bytes);

struct SoundModuleTable {
    std::uint32_t Version;
    // Starts SDL's audio and opens the device, playing; false when there is none.
    bool (*Open)(SoundFormat* played);
    // Closes the device and stops SDL's audio, so that none of its threads is left.
    void (*Close)();
    // Decodes a wave image and converts it to the open device's format for the sink; false when
    // it is no wave SDL can read or convert.
    bool (*Convert)(const void* wave, std::uint32_t bytes, SoundSink sink, void* context);
    // Replaces whatever is still queued with this sound.
    bool (*Queue)(const std::uint8_t* pcm, std::uint32_t bytes);
    // Bytes queued that the device's thread has not taken yet.
    std::uint32_t (*Pending)();
};

inline constexpr std::uint32_t SoundModuleVersion = 1;
// The module's one exported function, extern "C": const SoundModuleTable* (void).
inline constexpr const char* SoundModuleEntry = "tessalume_sound_module";
using SoundModuleEntryFunction = const SoundModuleTable* (*)();

} // namespace tessalume

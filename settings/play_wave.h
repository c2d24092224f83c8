#pragma once

#include <SDL2/SDL_audio.h>
#include <cstdint>
#include <optional>
#include <string>

namespace tessalume {

// Starts playing a wave sound and returns at once; true when playing started. The name is a
// file name when it ends in ".wav" (in any case), otherwise the name of a wave resource
// ("SND_HIT", matched without regard to case). There is one voice: a new sound replaces the one
// still playing. The audio device is opened at the first sound; without one every call returns
// false and the game goes on silently.
bool PlayWave(const std::string& name);

// Closes the audio device and SDL's audio. Safe to call more than once and at exit; the next
// PlayWave opens the device again.
void CloseWaveOutput();

// The format the open device plays, or nothing before the first sound or without a device.
std::optional<SDL_AudioSpec> WaveOutputSpec();

// Bytes queued for the device that its audio thread has not taken yet; 0 without a device.
std::uint32_t PendingWaveBytes();

} // namespace tessalume

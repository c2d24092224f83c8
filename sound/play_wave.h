#pragma once

#include "sound/sound_module/sound_module_api.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessalume {

// Starts playing a wave sound and returns at once; true when playing started. The name is a
// file name when it ends in ".wav" (in any case), otherwise the name of a wave resource
// ("SND_HIT", matched without regard to case). There is one voice: a new sound replaces the one
// still playing. The sound module is loaded at the first sound unless PreloadWaveOutput has done
// so already, and the audio device is opened then; without a module or a device every call
// returns false and the game goes on silently. Once a sound has ended and the silence after it
// has lasted SilenceBeforeClose, the device is closed, so that no thread of it wakes while
// the game is idle; the next sound opens it again.
bool PlayWave(const std::string& name);

// Loads the sound module on a worker thread, so that the first sound need not; a PlayWave that
// comes meanwhile waits for that load only. Does nothing once the module was tried.
void PreloadWaveOutput();

// Closes the audio device and forgets a device or module that failed; the next PlayWave tries
// them again. Safe to call more than once and at exit.
void CloseWaveOutput();

// The format the open device plays; nothing before the first sound, while the device is closed
// or without one.
std::optional<SoundFormat> WaveOutputSpec();

// Bytes queued for the device that its audio thread has not taken yet; 0 without a device.
std::uint32_t PendingWaveBytes();

inline constexpr std::chrono::milliseconds SilenceBeforeClose{2000};

// Where PlayWave looks for its module from now on (SoundModuleCandidates() at the start), and
// how long the device waits in silence before it closes; both close the output first.
void UseSoundModule(std::vector<std::filesystem::path> candidates);
void SetSilenceBeforeClose(std::chrono::milliseconds silence);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/sound_module/sound_module_api.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessalume {

// Starts playing a wave sound and returns at once; false when it cannot play. The name is a
// file name when it ends in ".wav" (in any case), otherwise the name of a wave resource
// ("SND_HIT", matched without regard to case). There is one voice: a new sound replaces the one
// still playing. What takes time (loading the sound module, opening the audio device, converting
// a sound at its first play, closing the device) is done on a worker thread: while the device
// is open and the sound converted it is queued at once and the answer is exact; otherwise it is
// handed to the worker, which plays it as soon as it can, and true means only that the sound
// exists and the module and device have not failed yet (WaitForWaveOutput tells the outcome).
// Without a module or a device the game goes on silently. Once a sound has ended and the silence
// after it has lasted SilenceBeforeClose, the device is closed, so that no thread of it wakes
// while the game is idle; the next sound opens it again.
bool PlayWave(const std::string& name);

// Loads the sound module on a worker thread, so that the first sound need not; a PlayWave that
// comes meanwhile waits for that load only. Does nothing once the module was tried.
void PreloadWaveOutput();

// Waits until the worker has carried out the sound handed to it, if any; true when the last sound
// asked for was queued for the device.
bool WaitForWaveOutput();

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

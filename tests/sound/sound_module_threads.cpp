// SPDX-License-Identifier: GPL-3.0-or-later
// A sound module without a device that notes which thread made each of its calls, for the tests
// to see which calls the game's thread makes. It plays into nothing: a converted sound is the
// wave's bytes as they are, and what is queued counts as pending until the next Close.

#include "sound/sound_module/sound_module_api.h"

#include <atomic>
#include <unistd.h>

namespace {

struct Threads {
    std::atomic<pid_t> Open{0};
    std::atomic<pid_t> Convert{0};
    std::atomic<pid_t> Queue{0};
};

Threads threads;
std::atomic<std::uint32_t> pending{0};

bool Open(tessalume::SoundFormat* format) {
    threads.Open = gettid();
    *format = {48000, 0x8010, 2, 0, 512, 2048};
    return true;
}

void Close() {
    pending = 0;
}

bool Convert(const void* wave, std::uint32_t bytes, tessalume::SoundSink sink, void* context) {
    threads.Convert = gettid();
    sink(context, static_cast<const std::uint8_t*>(wave), bytes);
    return true;
}

bool Queue(const std::uint8_t*, std::uint32_t bytes) {
    threads.Queue = gettid();
    pending = bytes;
    return true;
}

std::uint32_t Pending() {
    return pending;
}

constexpr tessalume::SoundModuleTable Table{
    tessalume::SoundModuleVersion, Open, Close, Convert, Queue, Pending};

} // namespace

extern "C" __attribute__((visibility("default"))) const tessalume::SoundModuleTable*
tessalume_sound_module() {
    return &Table;
}

// The threads of the last Open, Convert and Queue, in this order.
extern "C" __attribute__((visibility("default"))) void tessalume_module_threads(pid_t* ids) {
    ids[0] = threads.Open;
    ids[1] = threads.Convert;
    ids[2] = threads.Queue;
}

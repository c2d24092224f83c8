// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a sound is under way: from the call of PlayWave until the audio thread takes its first
// buffer, measured against the length of one device buffer (the reference: the audio thread
// wakes once per buffer, so a sound cannot start sooner on average than half of one); the same
// for the first sound after the device closed in a silence, which opens it again; and the time
// the game's thread spends in the call. Each reports mean, p95 and max, the sound after a stop
// min and median too.
// Plays into SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.

#include "sound/play_wave.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace tessalume;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* LongSound = "SND_WON";
constexpr const char* ShortSound = "SND_HIT";

double BufferSeconds() {
    const SoundFormat format = WaveOutputSpec().value();
    return static_cast<double>(format.BufferFrames) / format.Frequency;
}

// What PlayWave queues for the sound: the most seen right after the call (the audio thread
// may already have taken a buffer before the first look).
std::uint32_t QueuedBytes(const char* name) {
    std::uint32_t most = 0;
    for (int i = 0; i < 5; ++i) {
        PlayWave(name);
        most = std::max(most, PendingWaveBytes());
    }
    return most;
}

// Seconds, sorted: their mean, p95 and max (and min and median) as counters of the given
// prefix, in the given unit (1000: milliseconds).
void ReportSpread(benchmark::State& state, std::vector<double> seconds, const std::string& prefix,
                  double unit) {
    if (seconds.empty()) {
        return;
    }
    std::sort(seconds.begin(), seconds.end());
    const double mean =
        std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
    state.counters[prefix + "min"] = unit * seconds.front();
    state.counters[prefix + "median"] = unit * seconds[seconds.size() / 2];
    state.counters[prefix + "mean"] = unit * mean;
    state.counters[prefix + "p95"] = unit * seconds[seconds.size() * 95 / 100];
    state.counters[prefix + "max"] = unit * seconds.back();
}

// Waits until the audio thread has taken a buffer of what is queued.
void AwaitFirstBuffer(std::uint32_t queued) {
    while (PendingWaveBytes() >= queued) {
        std::this_thread::yield();
    }
}

void BM_PlayWaveUntilAudioThreadTakesIt(benchmark::State& state) {
    if (!PlayWave(LongSound)) {
        state.SkipWithError("no audio device");
        return;
    }
    const double buffer = BufferSeconds();
    const std::uint32_t queued = QueuedBytes(LongSound);
    // Clicks come at any moment of the audio thread's cycle, not right after it woke.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * buffer);
    std::vector<double> latencies;
    for (auto _ : state) {
        std::this_thread::sleep_for(Seconds(phase(random)));
        const auto start = Clock::now();
        PlayWave(LongSound);
        AwaitFirstBuffer(queued);
        const double latency = Seconds(Clock::now() - start).count();
        state.SetIterationTime(latency);
        latencies.push_back(latency);
    }
    state.counters["buffer_ms"] = 1000.0 * buffer;
    state.counters["mean_per_buffer"] =
        std::accumulate(latencies.begin(), latencies.end(), 0.0) / latencies.size() / buffer;
    state.counters["max_per_buffer"] =
        *std::max_element(latencies.begin(), latencies.end()) / buffer;
    ReportSpread(state, latencies, "ms_", 1000.0);
    CloseWaveOutput();
}
BENCHMARK(BM_PlayWaveUntilAudioThreadTakesIt)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

// The first sound after the device closed in the silence after the last one: SDL's audio starts
// and the device opens again inside the call. The sound itself was converted before. How long
// the silence lasted does not matter here, so it is short.
void BM_FirstSoundAfterTheDeviceClosed(benchmark::State& state) {
    SetSilenceBeforeClose(std::chrono::milliseconds(20));
    if (!PlayWave(ShortSound)) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::uint32_t queued = QueuedBytes(ShortSound);
    std::vector<double> calls;
    std::vector<double> untilTaken;
    for (auto _ : state) {
        while (WaveOutputSpec().has_value()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto start = Clock::now();
        PlayWave(ShortSound);
        const auto called = Clock::now();
        AwaitFirstBuffer(queued);
        const auto taken = Clock::now();
        calls.push_back(Seconds(called - start).count());
        untilTaken.push_back(Seconds(taken - start).count());
        state.SetIterationTime(untilTaken.back());
    }
    ReportSpread(state, calls, "call_ms_", 1000.0);
    ReportSpread(state, untilTaken, "taken_ms_", 1000.0);
    SetSilenceBeforeClose(SilenceBeforeClose);
}
BENCHMARK(BM_FirstSoundAfterTheDeviceClosed)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// The time the game's thread spends in PlayWave for a sound already converted, the device open.
void BM_PlayWaveCall(benchmark::State& state) {
    if (!PlayWave(LongSound)) {
        state.SkipWithError("no audio device");
        return;
    }
    std::vector<double> calls;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(PlayWave(LongSound));
        const double call = Seconds(Clock::now() - start).count();
        state.SetIterationTime(call);
        calls.push_back(call);
    }
    ReportSpread(state, calls, "us_", 1e6);
    CloseWaveOutput();
}
BENCHMARK(BM_PlayWaveCall)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

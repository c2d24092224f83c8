// How soon a sound is under way: from the call of PlayWave until the audio thread takes its first
// buffer, measured against the length of one device buffer (the reference: the audio thread
// wakes once per buffer, so a sound cannot start sooner on average than half of one).
// Plays into SDL's dummy driver unless SDL_AUDIODRIVER says otherwise.

#include "settings/play_wave.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

using namespace tessalume;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* LongSound = "SND_WON";

double BufferSeconds() {
    const SDL_AudioSpec spec = WaveOutputSpec().value();
    return static_cast<double>(spec.samples) / spec.freq;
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
        while (PendingWaveBytes() >= queued) {
            std::this_thread::yield();
        }
        const double latency = Seconds(Clock::now() - start).count();
        state.SetIterationTime(latency);
        latencies.push_back(latency);
    }
    std::sort(latencies.begin(), latencies.end());
    double sum = 0.0;
    for (double l : latencies) {
        sum += l;
    }
    const double mean = sum / static_cast<double>(latencies.size());
    const double p95 = latencies[latencies.size() * 95 / 100];
    state.counters["buffer_ms"] = 1000.0 * buffer;
    state.counters["mean_ms"] = 1000.0 * mean;
    state.counters["p95_ms"] = 1000.0 * p95;
    state.counters["max_ms"] = 1000.0 * latencies.back();
    state.counters["mean_per_buffer"] = mean / buffer;
    state.counters["max_per_buffer"] = latencies.back() / buffer;
    CloseWaveOutput();
}
BENCHMARK(BM_PlayWaveUntilAudioThreadTakesIt)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

// The time the game's thread spends in PlayWave for a sound already converted.
void BM_PlayWaveCall(benchmark::State& state) {
    if (!PlayWave(LongSound)) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayWave(LongSound));
    }
    CloseWaveOutput();
}
BENCHMARK(BM_PlayWaveCall)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

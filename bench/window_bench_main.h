// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/bench_home.h"
#include "sound/play_wave.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace tessalume {

// The main of a benchmark that drives the game window: a home of its own, and no sound module,
// which, loaded on a thread of its own after the first paint, would only take the processor from
// what is being timed.
// The fastest, the median and the slowest of times (in seconds), in milliseconds, and how many
// there were.
inline void ReportSpread(benchmark::State& state, std::vector<double> times) {
    if (times.empty()) {
        state.counters["samples"] = 0;
        return;
    }
    std::sort(times.begin(), times.end());
    state.counters["min_ms"] = 1000.0 * times.front();
    state.counters["median_ms"] = 1000.0 * times[times.size() / 2];
    state.counters["max_ms"] = 1000.0 * times.back();
    state.counters["samples"] = static_cast<double>(times.size());
}

inline int RunWindowBenchmarks(int argc, char** argv) {
    const BenchHome home;
    QApplication app(argc, argv);
    UseSoundModule({});
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/bench_home.h"
#include "sound/play_wave.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace tessalume {

// The main of a benchmark that drives the game window: a home of its own, and no sound module,
// which, loaded on a thread of its own after the first paint, would only take the processor from
// what is being timed.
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

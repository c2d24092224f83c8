// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept across a restart on the largest board with 400 moves of history (20 of them
// waiting for redo): keeping it at the close (the value built and written to the store in its one
// statement) and reading it at the start (read, decoded, the board drawn again from its number and
// every move replayed and checked). Each must stay within 5 ms; the figures give the minimum, the
// median and the maximum of 100 single runs, and the maximum is what the goal is held against.
#include "bench/bench_home.h"
#include "bench/kept_game_fixture.h"
#include "settings/kept_game_store.h"
#include "settings/store.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace tessalume;
using namespace tessalume::bench;

namespace {

BenchHome& Home() {
    static BenchHome home;
    return home;
}

TSysComp& Store() {
    static TSysComp store((Home().FilePath("kept.sqlite")).toStdString());
    static const bool rooted = [] {
        store.SetProgRoot(TessalumeRoot);
        return true;
    }();
    (void)rooted;
    return store;
}

const Game& Fixture() {
    static const std::unique_ptr<Game> game = KeptGameFixture();
    return *game;
}

void BM_KeepAtClose(benchmark::State& state) {
    const Game& game = Fixture();
    TSysComp& store = Store();
    // At a close the store exists and its connection is open: the file is made before the runs.
    store.SaveRegInt("", "Sprache", 0);
    for (auto _ : state) {
        const std::optional<KeptGame> kept = KeepGame(game, KeptKey, 0);
        SaveKeptGame(store, *kept);
    }
    state.counters["moves"] = static_cast<double>(game.Played().size() + game.RedoCells().size());
    state.counters["bytes"] =
        static_cast<double>(EncodeKeptGame(*KeepGame(game, KeptKey, 0)).size());
}

void BM_ReadAtStart(benchmark::State& state) {
    TSysComp& store = Store();
    SaveKeptGame(store, *KeepGame(Fixture(), KeptKey, 0));
    const GameSettings settings = KeptSettings();
    for (auto _ : state) {
        const StoredKeptGame stored = ReadKeptGame(store);
        ContinuedGame continued = ContinueGame(stored.Game, settings, KeptKey, KeptSide, KeptSide);
        if (continued.Fault != KeptGameFault::None) {
            state.SkipWithError("the kept game did not replay");
            return;
        }
        benchmark::DoNotOptimize(continued.Play);
    }
}

double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double Max(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

} // namespace

BENCHMARK(BM_KeepAtClose)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(100)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK(BM_ReadAtStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(100)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// The hint as the player waits for it: from the request (the key's command) to the move outlined
// on the field, through the real game window on the default settings (10 x 16 stones of five
// colours, the search on every core), each from the first position of a numbered board, where
// the most stones are left. Reports the fastest, the median and the slowest hint; the slowest is
// what has to stay within a second.
#include "app/window_hooks.h"
#include "bench/window_bench_main.h"
#include "settings/load_game_settings.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace tessalume;

namespace {

// A hint that has not come after this long is counted as missing.
constexpr int GiveUpMs = 10000;

struct Window {
    Window() {
        const std::filesystem::path store = TSysComp::DefaultStorePath();
        {
            TSysComp sysComp(store);
            sysComp.SetProgRoot(TessalumeRoot);
            // Sounds off only: the sound module is not loaded here at all.
            sysComp.SaveRegInt(ConfigSection, "Klänge", 0);
            sysComp.SaveRegInt("", "Version", StoreLayoutVersion);
        }
        GameSources sources;
        sources.FirstBoard = BoardNumber(1);
        Frm = std::make_unique<TfrmGame>(store, nullptr, std::move(sources));
        ConnectProgramWindows(*Frm);
        Frm->show();
        QApplication::processEvents();
    }

    std::unique_ptr<TfrmGame> Frm;
};

void BM_HintFromTheFirstPosition(benchmark::State& state) {
    Window window;
    std::vector<double> seconds;
    int missing = 0;
    std::uint64_t number = 1;
    for (auto _ : state) {
        state.PauseTiming();
        window.Frm->PlayBoard(static_cast<BoardNumber>(++number));
        QApplication::processEvents();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        window.Frm->HintPressed();
        QTimer giveUp;
        giveUp.setSingleShot(true);
        giveUp.start(GiveUpMs);
        while (!window.Frm->Preview().Hint().has_value() && giveUp.isActive()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        if (window.Frm->Preview().Hint().has_value()) {
            seconds.push_back(took.count());
        } else {
            ++missing;
        }
    }
    ReportSpread(state, std::move(seconds));
    state.counters["missing"] = missing;
}
BENCHMARK(BM_HintFromTheFirstPosition)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}

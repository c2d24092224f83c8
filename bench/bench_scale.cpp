// SPDX-License-Identifier: GPL-3.0-or-later
// The game window grown to 1920 x 1080 on the largest board, 40 x 40 textured stones:
// - a resize from the configured size to 1920 x 1080, with the field drawn anew at its new stone
//   size and painted, until the window has painted (goal: 16 ms, one frame at 60 Hz, for the
//   worst of 50);
// - every move of whole games played in the grown window, each click until the window has
//   painted what it changed (goal: 2 ms for the worst move, as at the configured size).
// Each reports the fastest, the median and the worst. Each game is played Plays times; as the
// paint benchmark of the configured size does, worst_move_ms is the worst move taken at its
// fastest of those plays, so that another process on the machine does not count as its cost;
// max_ms is the worst of all.

#include "bench/window_bench_main.h"
#include "core/game.h"
#include "settings/load_game_settings.h"
#include "settings/store.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

using namespace tessalume;

namespace {

constexpr int Cells = 40;
constexpr QSize Grown(1920, 1080);
constexpr int Resizes = 50;
constexpr int Plays = 3;

using Clock = std::chrono::steady_clock;

std::unique_ptr<TfrmGame> OpenWindow(int seed) {
    const std::filesystem::path store = TSysComp::DefaultStorePath();
    {
        TSysComp sysComp(store);
        sysComp.SetProgRoot(TessalumeRoot);
        for (const auto& [name, value] :
             {std::pair{"Anzahl Spalten", Cells}, std::pair{"Anzahl Zeilen", Cells},
              std::pair{"Fenster anpassen", 0}, std::pair{"Klänge", 0}, std::pair{"Animationen", 0},
              std::pair{"Texturiert", 1}, std::pair{"Farben", 3}}) {
            sysComp.SaveRegInt("Konfiguration", name, value);
        }
        sysComp.SaveRegInt("", "Version", StoreLayoutVersion);
    }
    GameSources sources;
    sources.NewRandom = [seed] { return std::make_unique<SeededRandom>(seed); };
    auto frm = std::make_unique<TfrmGame>(store, nullptr, std::move(sources));
    frm->show();
    QApplication::processEvents();
    return frm;
}

void BM_ResizeTo1920x1080(benchmark::State& state) {
    const auto frm = OpenWindow(1);
    const QSize configured = frm->ConfiguredClientSize();
    std::vector<double> times;
    for (auto _ : state) {
        frm->resize(configured);
        QApplication::processEvents();
        const auto start = Clock::now();
        frm->resize(Grown);
        QApplication::processEvents();
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count());
    }
    state.counters["stone_px"] = frm->Scale().Drawn.width();
    ReportSpread(state, std::move(times));
}
BENCHMARK(BM_ResizeTo1920x1080)
    ->UseManualTime()
    ->Iterations(Resizes)
    ->Unit(benchmark::kMillisecond);

// The first stone from the bottom left that a click takes away.
std::optional<int> BottomLeftPlayable(const Board& board) {
    for (int column = 1; column <= board.ColumnCount; ++column) {
        for (int row = board.RowCount; row >= 1; --row) {
            const Stone& stone =
                board.Stones[static_cast<std::size_t>(board.IndexOfCell(row, column))];
            if (stone.Present && stone.SameColourNeighbours > 0) {
                return board.IndexOfCell(row, column);
            }
        }
    }
    return std::nullopt;
}

void BM_MoveIn1920x1080(benchmark::State& state) {
    std::vector<double> times;
    // Per seed and move, the fastest of the plays.
    std::vector<std::vector<double>> fastest(3);
    for (auto _ : state) {
        for (int seed = 1; seed <= 3; ++seed) {
            std::vector<double>& moves = fastest[static_cast<std::size_t>(seed - 1)];
            for (int play = 0; play < Plays; ++play) {
                const auto frm = OpenWindow(seed);
                frm->resize(Grown);
                QApplication::processEvents();
                const Board& board = frm->CurrentGame()->GetBoard();
                const QSize stone = frm->Scale().Drawn;
                std::size_t move = 0;
                while (const std::optional<int> cell = BottomLeftPlayable(board)) {
                    const QPoint at(*cell % Cells * stone.width() + stone.width() / 2,
                                    *cell / Cells * stone.height() + stone.height() / 2);
                    QMouseEvent press(QEvent::MouseButtonPress, at,
                                      frm->FieldBox()->mapToGlobal(at), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
                    QMouseEvent release(QEvent::MouseButtonRelease, at,
                                        frm->FieldBox()->mapToGlobal(at), Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(frm->FieldBox(), &press);
                    const auto start = Clock::now();
                    QApplication::sendEvent(frm->FieldBox(), &release);
                    QApplication::processEvents();
                    const std::chrono::duration<double> took = Clock::now() - start;
                    times.push_back(took.count());
                    if (move >= moves.size()) {
                        moves.push_back(took.count());
                    }
                    moves[move] = std::min(moves[move], took.count());
                    ++move;
                }
            }
        }
    }
    double worstMove = 0;
    for (const std::vector<double>& moves : fastest) {
        worstMove = std::max(worstMove, *std::max_element(moves.begin(), moves.end()));
    }
    state.counters["worst_move_ms"] = 1000.0 * worstMove;
    ReportSpread(state, std::move(times));
}
BENCHMARK(BM_MoveIn1920x1080)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return tessalume::RunWindowBenchmarks(argc, argv);
}

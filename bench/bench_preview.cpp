// SPDX-License-Identifier: GPL-3.0-or-later
// The group preview on the largest board, 40 x 40 stones of 50 x 50 pixels: one pointer move over
// the field as the game window gets it, with the group search, the new outline and the repaint
// of what changed, until the window has painted. Each benchmark reports the median, the 99th
// percentile and the worst move; the worst is what decides whether the outline keeps up with the
// pointer (goal: 1 ms).
//
// The boards: one colour (the largest group there is, found on every move; the pointer moving in
// it changes no outline, entering and leaving the field repaints the whole border), two halves of
// two colours (each move swaps two large outlines), two combs whose teeth interlock (the longest
// outlines a group of half the board can have), and random boards of five colours and of two
// colours, the pointer over every cell in turn.

#include "app/window_hooks.h"
#include "bench/window_bench_main.h"
#include "settings/store.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace tessalume;

namespace {

constexpr int Cells = 40;
constexpr int StoneSize = 50;

using Pattern = std::function<int(int row, int column)>;

// The colour of every cell of each new board from the pattern, row by row; the draws before the
// board (the texture tile) get 0.
class PatternSource final : public RandomSource {
public:
    explicit PatternSource(Pattern pattern) : pattern_(std::move(pattern)) {}
    int Uniform(int n) override {
        if (!drawing_) {
            return 0;
        }
        const int cell = next_++;
        return pattern_(cell / Cells + 1, cell % Cells + 1) % n;
    }
    void Reseed() override {
        drawing_ = true;
        next_ = 0;
    }

private:
    Pattern pattern_;
    int next_ = 0;
    bool drawing_ = false;
};

// Counts the paints of the field.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return false;
    }
};

// The game window on a board of the pattern, shown and painted once.
struct Window {
    explicit Window(Pattern pattern) {
        const std::filesystem::path store = TSysComp::DefaultStorePath();
        {
            TSysComp sysComp(store);
            sysComp.SetProgRoot(TessalumeRoot);
            for (const auto& [name, value] :
                 {std::pair{"Anzahl Spalten", Cells}, std::pair{"Anzahl Zeilen", Cells},
                  std::pair{"Stein Breite", StoneSize}, std::pair{"Stein Höhe", StoneSize},
                  std::pair{"Fenster anpassen", 0}, std::pair{"Klänge", 0},
                  std::pair{"Animationen", 0}}) {
                sysComp.SaveRegInt("Konfiguration", name, value);
            }
            sysComp.SaveRegInt("", "Version", 3);
        }
        GameSources sources;
        sources.NewRandom = [pattern] { return std::make_unique<PatternSource>(pattern); };
        Frm = std::make_unique<TfrmGame>(store, nullptr, std::move(sources));
        ConnectProgramWindows(*Frm);
        Frm->show();
        QApplication::processEvents();
    }

    // The pointer comes to (x, y) of the field; the window paints what that changed.
    void MoveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, Frm->FieldBox()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Frm->FieldBox(), &move);
        QApplication::processEvents();
    }

    std::unique_ptr<TfrmGame> Frm;
};

QPoint CellCentre(int row, int column) {
    return {(column - 1) * StoneSize + StoneSize / 2, (row - 1) * StoneSize + StoneSize / 2};
}

// Moves the pointer along the points, round and round, one move an iteration.
void PointerMoves(benchmark::State& state, const Pattern& pattern,
                  const std::vector<QPoint>& points) {
    Window window(pattern);
    // One round first, so that every outline has been painted once.
    for (const QPoint& at : points) {
        window.MoveTo(at);
    }
    PaintCounter paints;
    window.Frm->FieldBox()->installEventFilter(&paints);
    std::vector<double> times;
    std::size_t next = 0;
    std::size_t outlined = 0;
    for (auto _ : state) {
        const QPoint at = points[next];
        next = (next + 1) % points.size();
        const auto start = std::chrono::steady_clock::now();
        window.MoveTo(at);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count());
        outlined = std::max(outlined, window.Frm->Preview().Shown().Cells.size());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = 1000.0 * times[times.size() / 2];
    state.counters["p99_ms"] = 1000.0 * times[times.size() * 99 / 100];
    state.counters["worst_ms"] = 1000.0 * times.back();
    state.counters["largest_group"] = static_cast<double>(outlined);
    // That the repaint is part of what was measured.
    state.counters["paints_per_move"] =
        static_cast<double>(paints.Paints) / static_cast<double>(times.size());
}

int OneColour(int, int) {
    return 0;
}

int TwoHalves(int, int column) {
    return column <= Cells / 2 ? 0 : 1;
}

// Colour 0: the top row and every odd column down to the second last row; colour 1: the bottom
// row and every even column up to the second row.
int TwoCombs(int row, int column) {
    if (row == 1) {
        return 0;
    }
    if (row == Cells) {
        return 1;
    }
    return column % 2 == 1 ? 0 : 1;
}

// A fixed scramble of the cells into colours, the same on every machine.
template <int Colours> int RandomColours(int row, int column) {
    const unsigned h = static_cast<unsigned>(row * 7919 + column * 104729) * 2654435761U;
    return static_cast<int>((h >> 16) % 5) % Colours;
}

// The pointer over every cell in turn, row by row, back and forth.
std::vector<QPoint> EveryCell() {
    std::vector<QPoint> points;
    for (int row = 1; row <= Cells; ++row) {
        for (int column = 1; column <= Cells; ++column) {
            points.push_back(CellCentre(row, row % 2 == 1 ? column : Cells + 1 - column));
        }
    }
    return points;
}

void BM_OneColourMovingInside(benchmark::State& state) {
    PointerMoves(state, OneColour, {CellCentre(20, 20), CellCentre(21, 20)});
}

void BM_OneColourEnteringAndLeaving(benchmark::State& state) {
    // The second point lies beside the field's last pixel, as when the pointer leaves it.
    const int outside = Cells * StoneSize + 1;
    PointerMoves(state, OneColour, {CellCentre(20, 20), QPoint(outside, 1000)});
}

void BM_TwoHalvesCrossing(benchmark::State& state) {
    PointerMoves(state, TwoHalves, {CellCentre(20, 20), CellCentre(20, 21)});
}

void BM_TwoCombsCrossing(benchmark::State& state) {
    PointerMoves(state, TwoCombs, {CellCentre(20, 1), CellCentre(20, 2)});
}

void BM_RandomFiveColoursEveryCell(benchmark::State& state) {
    PointerMoves(state, RandomColours<5>, EveryCell());
}

// With two colours a random board has groups of hundreds of stones with ragged outlines.
void BM_RandomTwoColoursEveryCell(benchmark::State& state) {
    PointerMoves(state, RandomColours<2>, EveryCell());
}

constexpr int Moves = 2000;
BENCHMARK(BM_OneColourMovingInside)
    ->UseManualTime()
    ->Iterations(Moves)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneColourEnteringAndLeaving)
    ->UseManualTime()
    ->Iterations(Moves)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHalvesCrossing)->UseManualTime()->Iterations(Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoCombsCrossing)->UseManualTime()->Iterations(Moves)->Unit(benchmark::kMicrosecond);
// Twice round the board.
BENCHMARK(BM_RandomFiveColoursEveryCell)
    ->UseManualTime()
    ->Iterations(2 * Cells * Cells)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomTwoColoursEveryCell)
    ->UseManualTime()
    ->Iterations(2 * Cells * Cells)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tessalume::RunWindowBenchmarks(argc, argv);
}

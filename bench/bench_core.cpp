// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the rules on the largest board: the undo entry of one move, the history of a whole
// game, and one move resolved at once, with and without the frames of its animation.
#include "core/game.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

using namespace tessalume;

namespace {

constexpr int Side = 40;
constexpr int StonePixels = 50;

GameSettings LargestBoard(bool animations) {
    GameSettings settings;
    settings.StoneWidth = settings.StoneHeight = StonePixels;
    settings.Animations = animations;
    return settings;
}

// The largest field a store can ask for, 1000 x 1000 stones of one pixel, and the moves played on
// it (a whole game has some 100 000).
constexpr int HugeSide = 1000;
constexpr int HugeFieldMoves = 200;

GameSettings HugeField() {
    GameSettings settings;
    settings.StoneWidth = settings.StoneHeight = 1;
    settings.Animations = false;
    return settings;
}

// The first cell, from the bottom left, that starts a group.
int FirstGroupCell(const Board& board) {
    for (int i = board.TotalStones - 1; i >= 0; --i) {
        const Stone& stone = board.Stones[static_cast<std::size_t>(i)];
        if (stone.Present && stone.Kind == StoneKind::Normal && stone.SameColourNeighbours >= 1) {
            return i;
        }
    }
    return -1;
}

// A move and its undo: the entry is written and read back. Reports the memory of one entry.
void BM_MoveAndUndo(benchmark::State& state) {
    SeededRandom random(1);
    Game game(LargestBoard(false), Side, Side, random);
    const int cell = FirstGroupCell(game.GetBoard());
    game.Click(cell);
    state.counters["bytes_per_entry"] = static_cast<double>(game.HistoryBytes());
    game.TakeBack(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Click(cell));
        benchmark::DoNotOptimize(game.TakeBack(false));
    }
    state.counters["stones"] = Side * Side;
}
BENCHMARK(BM_MoveAndUndo)->Unit(benchmark::kMicrosecond);

// A whole game of group clicks (always the lowest group first) with a fixed board; the history
// holds one entry per move.
void BM_WholeGameHistory(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t moves = 0;
    for (auto _ : state) {
        SeededRandom random(2026);
        Game game(LargestBoard(false), Side, Side, random);
        for (int cell = FirstGroupCell(game.GetBoard()); cell >= 0 && game.GameRunning();
             cell = FirstGroupCell(game.GetBoard())) {
            benchmark::DoNotOptimize(game.Click(cell));
        }
        bytes = game.HistoryBytes();
        moves = game.HistoryLength();
    }
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WholeGameHistory)->Unit(benchmark::kMillisecond);

// The history of the first moves on the huge field: what one move costs it on average, and the most
// a whole game can cost. A group move takes at least two stones, so a game has at most half as many
// moves as stones, each with at least two taken stones in its entry; the bound is that many entries
// of the measured size of a two-stone entry, with the history's own array grown to the next power
// of two (normal stones; a lone bomb may take a single stone).
void BM_HugeFieldHistory(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t moves = 0;
    std::size_t twoStoneEntry = 0;
    for (auto _ : state) {
        SeededRandom random(99);
        Game game(HugeField(), HugeSide, HugeSide, random);
        for (int cell = FirstGroupCell(game.GetBoard()); cell >= 0 && moves < HugeFieldMoves;
             cell = FirstGroupCell(game.GetBoard())) {
            const std::size_t before = game.HistoryBytes();
            const Move move = game.Click(cell);
            if (move.Taken.size() == 2 && twoStoneEntry == 0) {
                twoStoneEntry = game.HistoryBytes() - before;
            }
            ++moves;
        }
        bytes = game.HistoryBytes();
    }
    const double maxMoves = HugeSide * HugeSide / 2.0;
    std::size_t capacity = 1;
    while (capacity < static_cast<std::size_t>(maxMoves)) {
        capacity *= 2;
    }
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["bytes_per_move"] = static_cast<double>(bytes) / static_cast<double>(moves);
    state.counters["two_stone_entry"] = static_cast<double>(twoStoneEntry);
    state.counters["whole_game_bound_MiB"] =
        (maxMoves * static_cast<double>(twoStoneEntry - sizeof(HistoryEntry)) +
         static_cast<double>(capacity * sizeof(HistoryEntry))) /
        (1024.0 * 1024.0);
}
BENCHMARK(BM_HugeFieldHistory)->Iterations(1)->Unit(benchmark::kSecond);

// One group click on a full 40 x 40 board, undo entry included; argument 1 also writes down the
// frames of the animation, with the boards they are drawn from.
void BM_MoveOnLargestBoard(benchmark::State& state) {
    const GameSettings settings = LargestBoard(state.range(0) != 0);
    SeededRandom random(7);
    const Board start = Game(settings, Side, Side, random).GetBoard();
    const int cell = FirstGroupCell(start);
    std::size_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(settings, start);
        state.ResumeTiming();
        const Move move = game->Click(cell);
        steps = move.Steps.size();
        benchmark::DoNotOptimize(move);
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_MoveOnLargestBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

struct MoveTimes {
    std::vector<double> Milliseconds;
    void Add(Clock::time_point start) {
        Milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    void Report(benchmark::State& state) const {
        std::vector<double> sorted = Milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double fraction) {
            return sorted[static_cast<std::size_t>(
                fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
        };
        state.counters["moves"] = static_cast<double>(sorted.size());
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = sorted.back();
    }
};

// The rules of every move of a whole game on the 40 x 40 board (the first group from the bottom
// right each time), each move timed on its own: what the window's figures owe to the rules.
void BM_MovesOfAWholeGame(benchmark::State& state) {
    MoveTimes times;
    for (auto _ : state) {
        SeededRandom random(2026);
        Game game(LargestBoard(false), Side, Side, random);
        for (int cell = FirstGroupCell(game.GetBoard()); cell >= 0 && game.GameRunning();
             cell = FirstGroupCell(game.GetBoard())) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(game.Click(cell));
            times.Add(start);
        }
    }
    times.Report(state);
}
BENCHMARK(BM_MovesOfAWholeGame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first moves on the huge field, each timed on its own: a move
// costs what it changes, not what the board holds.
void BM_MovesOnHugeField(benchmark::State& state) {
    MoveTimes times;
    for (auto _ : state) {
        SeededRandom random(99);
        Game game(HugeField(), HugeSide, HugeSide, random);
        for (int move = 0, cell = FirstGroupCell(game.GetBoard());
             cell >= 0 && move < HugeFieldMoves; ++move, cell = FirstGroupCell(game.GetBoard())) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(game.Click(cell));
            times.Add(start);
        }
    }
    times.Report(state);
}
BENCHMARK(BM_MovesOnHugeField)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

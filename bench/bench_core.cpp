// Costs of the rules on the largest board: the undo snapshot of one move, the history of a
// whole game, and one move through a view that draws nothing.
#include "bench/null_view.h"
#include "core/game.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Side = 40;
constexpr int StonePixels = 50;

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int Uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

GameSettings LargestBoard(bool animations) {
    GameSettings settings;
    settings.StoneWidth = settings.StoneHeight = StonePixels;
    settings.Animations = animations;
    return settings;
}

std::size_t EntryBytes(const HistoryEntry& entry) {
    return sizeof(HistoryEntry) + entry.Snapshot.capacity() * sizeof(Stone);
}

void ClickCell(Game& game, int index) {
    const Stone& stone = game.GetBoard().Stones[static_cast<std::size_t>(index)];
    game.imgMainMouseUp(MouseButton::Left, stone.Left + StonePixels / 2,
                        stone.Top + StonePixels / 2);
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

// Argument 0: the history grows as in a game, each entry in fresh memory. Argument 1: every
// entry is dropped again at once, so its memory is reused.
void BM_RecordHistory(benchmark::State& state) {
    NullView view;
    SeededRandom random(1);
    Game game(LargestBoard(false), Side, Side, view, random);
    const bool reuse = state.range(0) != 0;
    for (auto _ : state) {
        game.RecordHistory();
        if (reuse) {
            game.MoveHistory.pop_back();
        } else if (game.MoveHistory.size() == 256) {
            state.PauseTiming();
            game.DeleteTheHistory();
            state.ResumeTiming();
        }
    }
    game.RecordHistory();
    state.counters["bytes_per_entry"] = static_cast<double>(EntryBytes(game.MoveHistory.back()));
    state.counters["stones"] = Side * Side;
}
BENCHMARK(BM_RecordHistory)->Arg(0)->Arg(1);

// A whole game of group clicks (always the lowest group first) with a fixed board; the history
// holds one full snapshot per move.
void BM_WholeGameHistory(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t moves = 0;
    for (auto _ : state) {
        NullView view;
        SeededRandom random(2026);
        Game game(LargestBoard(false), Side, Side, view, random);
        for (int cell = FirstGroupCell(game.GetBoard()); cell >= 0 && game.GameRunning;
             cell = FirstGroupCell(game.GetBoard())) {
            ClickCell(game, cell);
        }
        bytes = 0;
        for (const HistoryEntry& entry : game.MoveHistory) {
            bytes += EntryBytes(entry);
        }
        moves = game.MoveHistory.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["history_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WholeGameHistory)->Unit(benchmark::kMillisecond);

// One group click on a full 40 x 40 board, undo snapshot included; argument 1 runs the animation
// sequence against a view that neither draws nor waits.
void BM_MoveOnLargestBoard(benchmark::State& state) {
    NullView view;
    SeededRandom random(7);
    Game game(LargestBoard(state.range(0) != 0), Side, Side, view, random);
    const Board start = game.GetBoard();
    const int cell = FirstGroupCell(start);
    for (auto _ : state) {
        ClickCell(game, cell);
        state.PauseTiming();
        game.GetBoard() = start;
        game.DeleteTheHistory();
        game.GameRunning = true;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveOnLargestBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

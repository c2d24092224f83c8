// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis search: the speed of its board, how much of a long search one second finds, the
// small boards it proves, and its memory on the largest field. The long runs take their sizes
// from the command line (before Google Benchmark's own flags):
//   --boards=N        boards of 10 x 16 in the share runs (default 10; 100 for the full run)
//   --first-board=K   the first of them (default 0), so that a long run can be split in parts
//   --threads=N       threads of each search (default 0: every core)
//   --short=S         seconds of the short search (default 1)
//   --long=S          seconds of the long search (default 10; 60 for the full run)
//   --small-boards=N  boards of 5 x 5 to prove (default 100)
//   --memory-seconds=S  seconds of the search on 40 x 40 (default 10; 60 for the full run)
#include "search/rollout.h"
#include "search/search.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

struct Sizes {
    int Boards = 10;
    int FirstBoard = 0;
    int Threads = 0;
    double ShortSeconds = 1;
    double LongSeconds = 10;
    int SmallBoards = 100;
    double MemorySeconds = 10;
};
Sizes sizes;

SearchBoard RandomBoard(int columns, int rows, int colours, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<CellCode> cells(static_cast<std::size_t>(columns * rows));
    for (CellCode& cell : cells) {
        cell = static_cast<CellCode>(1 + random() % static_cast<unsigned>(colours));
    }
    return SearchBoard(columns, rows, std::move(cells));
}

SearchResult Analyse(const SearchBoard& board, Aim aim, double seconds, int threads = 0) {
    SearchLimits limits;
    limits.Seconds = seconds;
    limits.Threads = threads;
    Search search;
    return search.Run(board, aim, limits);
}

// Board b of the share runs, counted from the first one asked for.
SearchBoard ShareBoard(int b) {
    return RandomBoard(10, 16, 5, 1000 + static_cast<std::uint32_t>(sizes.FirstBoard + b));
}

void Spread(benchmark::State& state, const std::string& name, std::vector<double> values) {
    if (values.empty()) {
        return;
    }
    std::sort(values.begin(), values.end());
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_median"] = values[values.size() / 2];
    state.counters[name + "_max"] = values.back();
}

// Play-outs on seeded 10 x 16 boards of five colours, one thread: every move is the moves of the
// board found and one of them made.
void BM_SearchBoardMoves(benchmark::State& state) {
    std::vector<SearchBoard> boards;
    for (std::uint32_t seed = 1; seed <= 256; ++seed) {
        boards.push_back(RandomBoard(10, 16, 5, seed));
    }
    RolloutScratch scratch;
    SearchBoard board;
    std::uint64_t moves = 0;
    std::uint64_t game = 0;
    for (auto _ : state) {
        board = boards[game % boards.size()];
        benchmark::DoNotOptimize(PlayOut(board, ++game, scratch, nullptr, moves));
    }
    state.counters["moves_per_second"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchBoardMoves)->MinTime(1.0);

// The points of a short search on every core as a share of those of a long one, per board.
void BM_HighScoreShare(benchmark::State& state) {
    std::vector<double> shares;
    for (auto _ : state) {
        for (int b = 0; b < sizes.Boards; ++b) {
            const SearchBoard board = ShareBoard(b);
            const double quick =
                Analyse(board, Aim::HighScore, sizes.ShortSeconds, sizes.Threads).Points;
            const double slow =
                Analyse(board, Aim::HighScore, sizes.LongSeconds, sizes.Threads).Points;
            shares.push_back(100.0 * quick / std::max(1.0, slow));
            // Each board on its own line, so that the parts of a split run can be put together.
            std::fprintf(stderr, "high-score board %d: short %.0f long %.0f share %.2f %%\n",
                         sizes.FirstBoard + b, quick, slow, shares.back());
        }
    }
    state.counters["boards"] = sizes.Boards;
    state.counters["first_board"] = sizes.FirstBoard;
    state.counters["threads"] = sizes.Threads;
    state.counters["short_s"] = sizes.ShortSeconds;
    state.counters["long_s"] = sizes.LongSeconds;
    Spread(state, "share_pct", shares);
    double sum = 0;
    for (const double share : shares) {
        sum += share;
    }
    state.counters["share_pct_mean"] = sum / static_cast<double>(shares.size());
}
BENCHMARK(BM_HighScoreShare)->Iterations(1)->Unit(benchmark::kSecond);

// The boards a short and a long search clear in Low-Score.
void BM_LowScoreCleared(benchmark::State& state) {
    int quick = 0;
    int slow = 0;
    std::vector<double> quickLeft;
    std::vector<double> slowLeft;
    for (auto _ : state) {
        for (int b = 0; b < sizes.Boards; ++b) {
            const SearchBoard board = ShareBoard(b);
            const SearchResult a = Analyse(board, Aim::LowScore, sizes.ShortSeconds, sizes.Threads);
            const SearchResult c = Analyse(board, Aim::LowScore, sizes.LongSeconds, sizes.Threads);
            quick += a.StonesLeft == 0 ? 1 : 0;
            slow += c.StonesLeft == 0 ? 1 : 0;
            quickLeft.push_back(a.StonesLeft);
            slowLeft.push_back(c.StonesLeft);
            std::fprintf(stderr, "low-score board %d: short %d left long %d left\n",
                         sizes.FirstBoard + b, a.StonesLeft, c.StonesLeft);
        }
    }
    state.counters["boards"] = sizes.Boards;
    state.counters["first_board"] = sizes.FirstBoard;
    state.counters["threads"] = sizes.Threads;
    state.counters["cleared_short"] = quick;
    state.counters["cleared_long"] = slow;
    Spread(state, "left_short", quickLeft);
    Spread(state, "left_long", slowLeft);
}
BENCHMARK(BM_LowScoreCleared)->Iterations(1)->Unit(benchmark::kSecond);

// Boards of 25 stones in three colours, each given one second: how many are proven, and how long
// the slowest took.
void BM_ProveSmallBoards(benchmark::State& state) {
    int proven = 0;
    std::vector<double> millis;
    for (auto _ : state) {
        for (int b = 0; b < sizes.SmallBoards; ++b) {
            const SearchBoard board = RandomBoard(5, 5, 3, 5000 + static_cast<std::uint32_t>(b));
            for (const Aim aim : {Aim::HighScore, Aim::LowScore}) {
                const auto start = std::chrono::steady_clock::now();
                proven += Analyse(board, aim, 1.0).Proven ? 1 : 0;
                millis.push_back(std::chrono::duration<double, std::milli>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
            }
        }
    }
    state.counters["searches"] = 2.0 * sizes.SmallBoards;
    state.counters["proven"] = proven;
    Spread(state, "ms", millis);
}
BENCHMARK(BM_ProveSmallBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// The peak resident memory of the process over a search on 40 x 40 with the default bound, the
// peak of before the search cleared first.
void BM_PeakMemory40x40(benchmark::State& state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = PeakResidentMiB();
    for (auto _ : state) {
        const SearchBoard board = RandomBoard(40, 40, 5, 77);
        benchmark::DoNotOptimize(Analyse(board, Aim::HighScore, sizes.MemorySeconds).Points);
    }
    state.counters["seconds"] = sizes.MemorySeconds;
    state.counters["peak_mib"] = PeakResidentMiB();
    state.counters["peak_before_mib"] = before;
    state.counters["bound_mib"] = static_cast<double>(SearchLimits{}.MemoryBytes >> 20);
}
BENCHMARK(BM_PeakMemory40x40)->Iterations(1)->Unit(benchmark::kSecond);

bool ReadSize(const char* arg, const char* name, double& value) {
    const std::size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0) {
        return false;
    }
    value = std::stod(arg + length);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        double value = 0;
        if (ReadSize(argv[i], "--boards=", value)) {
            sizes.Boards = static_cast<int>(value);
        } else if (ReadSize(argv[i], "--first-board=", value)) {
            sizes.FirstBoard = static_cast<int>(value);
        } else if (ReadSize(argv[i], "--threads=", value)) {
            sizes.Threads = static_cast<int>(value);
        } else if (ReadSize(argv[i], "--short=", value)) {
            sizes.ShortSeconds = value;
        } else if (ReadSize(argv[i], "--long=", value)) {
            sizes.LongSeconds = value;
        } else if (ReadSize(argv[i], "--small-boards=", value)) {
            sizes.SmallBoards = static_cast<int>(value);
        } else if (ReadSize(argv[i], "--memory-seconds=", value)) {
            sizes.MemorySeconds = value;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

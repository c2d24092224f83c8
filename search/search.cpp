// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search.h"

#include "search/beam_search.h"
#include "search/exhaustive.h"
#include "search/rollout.h"
#include "search/search_control.h"
#include "search/worker_pool.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tessalume {

namespace {

// Boards of more stones than this go straight to the beam searches: their exhaustive search
// would only fill its table.
constexpr int ExhaustiveStones = 64;

// Gives each round its own seed, the same one for the same pair of numbers. Round 0 is the
// play-out, rounds from 1 on are the beam searches; the + 1 lets round 0 change the seed too.
std::uint64_t RoundSeed(std::uint64_t seed, std::uint64_t round) {
    std::uint64_t x = seed + 0x9E3779B97F4A7C15ULL * (round + 1);
    x = (x ^ (x >> 31)) * 0xBF58476D1CE4E5B9ULL;
    return x ^ (x >> 29);
}

// Zero or less asks for every core, and a larger number is capped: 16 on 8 cores gives 8. The
// library may report 0 cores when it can't tell, hence the lower bound of 1.
int ThreadsFor(const SearchLimits& limits) {
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return limits.Threads <= 0 ? cores : std::min(limits.Threads, cores);
}

} // namespace

// Replays the cells on a copy, in order, since each cell refers to the board the moves before it
// left.
SearchResult DescribeLine(const SearchBoard& board, const std::vector<std::int32_t>& cells) {
    SearchResult result;
    SearchBoard played = board;
    BoardScratch scratch;
    for (const std::int32_t cell : cells) {
        // Cells run up the columns: with 10 rows, cell 23 is column 3, row 4, both counted from 1.
        const int column = cell / board.Rows() + 1;
        const int row = cell % board.Rows() + 1;
        const int stones = played.Play(cell, scratch);
        const std::int64_t points = MovePoints(stones);
        result.Line.push_back({column, row, stones, points});
        result.Points += points;
    }
    result.StonesLeft = played.StonesLeft();
    std::vector<SearchMove> moves;
    played.Moves(moves, scratch);
    result.Finished = moves.empty();
    return result;
}

SearchResult Search::Run(const SearchBoard& board, Aim aim, const SearchLimits& limits,
                         const Improved& improved, const Progress& progress) {
    using Clock = SearchControl::Clock;
    const Clock::time_point start = Clock::now();
    const auto budget = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(0.0, limits.Seconds)));
    const SearchControl control(cancel_, start + budget, limits.MaxPositions);

    std::uint64_t positions = 0;
    FoundLine best;
    bool proven = false;
    // Reads best, proven and positions by reference, so each call describes the state at that
    // moment.
    const auto result = [&] {
        SearchResult found = DescribeLine(board, best.Cells);
        found.Proven = proven;
        found.Positions = positions;
        return found;
    };
    // The count is passed in because the exhaustive search keeps its own while it runs and writes
    // positions only when it returns. Without a time limit above 0 the share done is given as 1.
    const auto report = [&](std::uint64_t seen) {
        if (progress) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            const double done = limits.Seconds > 0 ? elapsed / limits.Seconds : 1.0;
            progress({std::min(1.0, done), seen});
        }
    };
    const auto tell = [&] {
        if (improved) {
            improved(result());
        }
    };

    {
        RolloutScratch scratch;
        SearchBoard played = board;
        const std::int64_t points =
            PlayOut(played, RoundSeed(limits.Seed, 0), scratch, &best.Cells, positions, &control);
        // A play-out stopped early is valued with the stones it leaves, so best always has a line
        // and a value that belong together.
        best.Value = LineValue(aim, points, played.StonesLeft());
        tell();
    }

    // The table lives only in this block, so its memory is free again before the beam searches get
    // the same limit.
    if (board.StonesLeft() <= ExhaustiveStones) {
        ExhaustiveSearch exhaustive(board, aim, limits.MemoryBytes);
        std::vector<std::int32_t> line;
        std::int64_t value = 0;
        // A search that gives up leaves line and value alone, so best stays the play-out's line.
        // Its boards still count in positions.
        if (exhaustive.Solve(control, start + budget / 2, line, value, positions, report)) {
            proven = true;
            best = {std::move(line), value};
            tell();
        }
    }

    if (!proven) {
        WorkerPool pool(ThreadsFor(limits));
        BeamSearch beam(board, aim, pool);
        const std::size_t widest = beam.MaxWidth(limits.MemoryBytes);
        std::size_t width = 1;
        for (std::uint64_t round = 1; !control.OutOfTime() && !control.OutOfPositions(positions);
             ++round) {
            beam.Run(width, RoundSeed(limits.Seed, round), control, best, positions,
                     [&](bool better) {
                         if (better) {
                             tell();
                         }
                         report(positions);
                     });
            // With a widest of 100 the widths go 1, 2, 4 and so on to 64, then stay at 100, where
            // only the round's seed still changes.
            width = std::min(widest, width * 2);
        }
    }
    report(positions);
    return result();
}

} // namespace tessalume

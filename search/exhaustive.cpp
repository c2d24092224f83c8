// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/exhaustive.h"

#include <limits>

namespace tessalume {

namespace {

// How many boards pass between two looks at the clock.
constexpr std::uint64_t ClockEvery = 4096;

} // namespace

// A line from n stones has at most n moves, so Best reaches depth n at the deepest: 5 stones give
// 7 entries, of which 0 to 5 can be used. Best holds references into both vectors while it
// recurses, so neither may be resized during a search.
ExhaustiveSearch::ExhaustiveSearch(const SearchBoard& root, Aim aim, std::size_t memoryBytes)
    : root_(root), aim_(aim), table_(root, memoryBytes) {
    // Every move takes at least one stone.
    const std::size_t depths = static_cast<std::size_t>(root.StonesLeft()) + 2;
    boards_.assign(depths, root);
    moves_.resize(depths);
}

std::int64_t ExhaustiveSearch::Best(int depth) {
    const SearchBoard& board = boards_[static_cast<std::size_t>(depth)];
    PositionTable::Entry entry;
    table_.SetKey(board);
    if (table_.Find(entry)) {
        return entry.Value;
    }
    std::vector<SearchMove>& moves = moves_[static_cast<std::size_t>(depth)];
    board.Moves(moves, scratch_);
    if (moves.empty()) {
        // The points are 0 because each caller adds those of its own move on the way back up. Such
        // a board is not stored, which is what ends the walk in Solve.
        return LineValue(aim_, 0, board.StonesLeft());
    }
    entry.Value = std::numeric_limits<std::int64_t>::min();
    SearchBoard& child = boards_[static_cast<std::size_t>(depth) + 1];
    for (const SearchMove& move : moves) {
        ++positions_;
        if (positions_ % ClockEvery == 0) {
            stopped_ = stopped_ || control_->PastDeadline(deadline_);
            (*tick_)(positions_);
        }
        // These two are asked for every board, the clock only at multiples of ClockEvery.
        if (control_->Cancelled() || control_->OutOfPositions(positions_)) {
            stopped_ = true;
        }
        if (stopped_) {
            return 0;
        }
        child = board;
        child.Play(move.Cell, scratch_);
        const std::int64_t value = MovePoints(move.Stones) + Best(depth + 1);
        // The 0 returned on a stop is no value. Leaving here keeps it out of the comparison and
        // out of the table, so the table holds only boards whose moves were all tried.
        if (stopped_) {
            return 0;
        }
        // Between equal values the earlier move stays.
        if (value > entry.Value) {
            entry.Value = value;
            entry.BestCell = move.Cell;
        }
    }
    // The key was overwritten by the boards below.
    table_.SetKey(board);
    if (!table_.Store(entry)) {
        stopped_ = true;
    }
    return entry.Value;
}

bool ExhaustiveSearch::Solve(const SearchControl& control,
                             SearchControl::Clock::time_point deadline,
                             std::vector<std::int32_t>& line, std::int64_t& value,
                             std::uint64_t& positions,
                             const std::function<void(std::uint64_t)>& tick) {
    control_ = &control;
    tick_ = &tick;
    deadline_ = deadline;
    // Counting goes on from the caller's number, so the position limit also covers boards made
    // before this search.
    positions_ = positions;
    stopped_ = false;
    boards_[0] = root_;
    const std::int64_t best = Best(0);
    positions = positions_;
    if (stopped_) {
        return false;
    }
    value = best;
    line.clear();
    // Every board with a move on the best line is in the table.
    SearchBoard board = root_;
    PositionTable::Entry entry;
    for (;;) {
        // Best stored the best cell of each board it finished, so following those cells from the
        // root rebuilds the line. The first board not found has no move left. A root without moves
        // gives an empty line.
        table_.SetKey(board);
        if (!table_.Find(entry)) {
            break;
        }
        line.push_back(entry.BestCell);
        board.Play(entry.BestCell, scratch_);
    }
    return true;
}

} // namespace tessalume

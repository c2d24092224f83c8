// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/rollout.h"
#include "search/search_control.h"
#include "search/search_result.h"
#include "search/worker_pool.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace tessalume {

// A complete line from the root: the cells clicked and its value (LineValue).
struct FoundLine {
    std::vector<std::int32_t> Cells;
    std::int64_t Value = 0;
};

// Beam search: the boards of one depth are widened by every move (in High-Score by the moves of
// most promise only), the children that are the same board are kept once, each is judged by
// playing it out (PlayOut), and the best make the next depth. Every play-out is a complete line,
// the best of which is kept. The work is split into numbered tasks (a board to widen, a fixed run
// of children to judge) merged in number order, so the result does not depend on the threads.
class BeamSearch {
public:
    BeamSearch(const SearchBoard& root, Aim aim, WorkerPool& pool);

    // The widest beam that fits in memoryBytes.
    std::size_t MaxWidth(std::size_t memoryBytes) const;
    // One search with a beam of width boards, its play-outs ordered by seed. After each complete
    // depth a better line replaces best, and afterDepth is told whether one did. False when the
    // control stopped it (the depth under way is then dropped).
    bool Run(std::size_t width, std::uint64_t seed, const SearchControl& control, FoundLine& best,
             std::uint64_t& positions, const std::function<void(bool better)>& afterDepth);

private:
    struct Node {
        SearchBoard Board;
        std::int64_t Points = 0;
    };
    struct Child {
        // Its promise (points and colour potential) until a play-out judges it.
        std::int64_t Value = 0;
        std::uint64_t Hash = 0;
        std::int32_t Parent = 0;
        std::int32_t Cell = 0;
        std::int32_t Stones = 0;
        // Where it was met among the children of its depth, which breaks ties.
        std::int32_t Order = 0;
    };
    // The best line a task found: the board of the beam, the child, the moves played out after
    // it.
    struct TaskLine {
        bool Found = false;
        std::int64_t Value = 0;
        std::int32_t Parent = 0;
        std::int32_t Cell = -1; // -1: the board itself has no move
        std::vector<std::int32_t> PlayedOut;
    };
    // A thread's own, on cache lines of its own: the vectors' ends change with every move, and
    // a line shared with another thread's would be handed back and forth.
    struct alignas(64) Scratch {
        RolloutScratch Rollout;
        SearchBoard Child;
        std::vector<SearchMove> Moves;
        std::vector<std::int32_t> Line;
    };
    // The children of beam board index, into children_[index]; a board without a move is a
    // line of its own, in ends_[index].
    void Widen(int index, Scratch& scratch);
    // Plays out the children of run index of distinct_.
    void Judge(int index, Scratch& scratch);
    // Makes board index of the next depth from the child of distinct_ it comes from.
    void Grow(int index, Scratch& scratch);
    // The cells from the root to board index of the current depth.
    std::vector<std::int32_t> PathTo(int index) const;
    // Takes the line when it is better than best.
    bool Take(const TaskLine& line, FoundLine& best) const;

    SearchBoard root_;
    Aim aim_;
    WorkerPool& pool_;
    std::uint64_t seed_ = 0;
    const SearchControl* control_ = nullptr;
    std::vector<Scratch> scratch_;
    std::vector<Node> beam_;
    std::vector<Node> next_;
    std::vector<std::vector<Child>> children_;
    std::vector<TaskLine> ends_;
    std::vector<Child> distinct_;
    std::vector<TaskLine> lines_;
    std::vector<std::uint64_t> taskPositions_;
    // Per depth, for each board of the beam: the board of the depth before it came from, and the
    // cell played there.
    struct Link {
        std::int32_t Parent = 0;
        std::int32_t Cell = 0;
    };
    std::vector<std::vector<Link>> links_;
    std::atomic<bool> stopped_{false};
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/beam_search.h"

#include "search/colour_potential.h"

#include <algorithm>
#include <unordered_set>

namespace tessalume {

BeamSearch::BeamSearch(const SearchBoard& root, Aim aim, WorkerPool& pool)
    : root_(root), aim_(aim), pool_(pool), scratch_(static_cast<std::size_t>(pool.Size())) {}

std::size_t BeamSearch::MaxWidth(std::size_t memoryBytes) const {
    // A bound per board of the beam: it and its successor, a child per stone at most (every move
    // takes one), and a link per depth.
    const std::size_t stones = static_cast<std::size_t>(root_.StonesLeft()) + 1;
    const std::size_t node = sizeof(Node) + root_.HeldBytes();
    // The set that keeps the beam's boards distinct holds a hash and a few pointers per board.
    constexpr std::size_t seenEntry = 64;
    const std::size_t perBoard = 2 * node + stones * (sizeof(Child) + sizeof(Link)) +
                                 sizeof(TaskLine) + stones * sizeof(std::int32_t) + seenEntry;
    return std::max<std::size_t>(1, memoryBytes / perBoard);
}

namespace {

// The children one task plays out.
constexpr std::size_t ChildrenPerTask = 8;
// In High-Score, the children of a board the play-outs judge: those of most points and colour
// potential. Play-outs cost most of the search; spent on these only, the same time affords a
// wider beam, and on seeded 10 x 16 boards that finds more points than judging every move.
constexpr std::size_t ChildrenJudged = 12;

} // namespace

void BeamSearch::Widen(int index, Scratch& scratch) {
    const Node& node = beam_[static_cast<std::size_t>(index)];
    std::vector<Child>& children = children_[static_cast<std::size_t>(index)];
    TaskLine& end = ends_[static_cast<std::size_t>(index)];
    children.clear();
    end.Found = false;
    node.Board.Moves(scratch.Moves, scratch.Rollout.Board);
    if (scratch.Moves.empty()) {
        end = {true, LineValue(aim_, node.Points, node.Board.StonesLeft()), index, -1, {}};
        return;
    }
    const ColourCounts counts = CountColours(node.Board);
    for (const SearchMove& move : scratch.Moves) {
        // A group takes stones of its colour only, so its child need not be made to be ranked;
        // bombs and rockets take any.
        const CellCode code = node.Board.AtCell(move.Cell);
        ColourCounts left = counts;
        if (IsColour(code)) {
            left[code] -= move.Stones;
        } else {
            scratch.Child = node.Board;
            scratch.Child.Play(move.Cell, scratch.Rollout.Board);
            left = CountColours(scratch.Child);
        }
        const std::int64_t promise = MovePoints(move.Stones) + ColourPotential(left);
        children.push_back({promise, 0, index, move.Cell, move.Stones, 0});
    }
    if (aim_ == Aim::HighScore && children.size() > ChildrenJudged) {
        // Stable, so that moves of equal promise keep their cell order.
        std::stable_sort(children.begin(), children.end(),
                         [](const Child& a, const Child& b) { return a.Value > b.Value; });
        children.resize(ChildrenJudged);
    }
    for (Child& child : children) {
        scratch.Child = node.Board;
        scratch.Child.Play(child.Cell, scratch.Rollout.Board);
        child.Hash = scratch.Child.Hash();
    }
}

void BeamSearch::Judge(int index, Scratch& scratch) {
    TaskLine& line = lines_[static_cast<std::size_t>(index)];
    std::uint64_t& positions = taskPositions_[static_cast<std::size_t>(index)];
    line.Found = false;
    line.PlayedOut.clear();
    const std::size_t first = static_cast<std::size_t>(index) * ChildrenPerTask;
    const std::size_t last = std::min(distinct_.size(), first + ChildrenPerTask);
    for (std::size_t i = first; i < last; ++i) {
        if (stopped_.load(std::memory_order_relaxed)) {
            return;
        }
        Child& child = distinct_[i];
        const Node& parent = beam_[static_cast<std::size_t>(child.Parent)];
        scratch.Child = parent.Board;
        scratch.Child.Play(child.Cell, scratch.Rollout.Board);
        ++positions;
        const std::int64_t points = parent.Points + MovePoints(child.Stones);
        scratch.Line.clear();
        const std::int64_t more =
            PlayOut(scratch.Child, seed_, scratch.Rollout, &scratch.Line, positions, control_);
        if (control_->OutOfTime()) {
            // The play-out may have stopped short of its end.
            stopped_ = true;
            return;
        }
        child.Value = LineValue(aim_, points + more, scratch.Child.StonesLeft());
        if (!line.Found || child.Value > line.Value) {
            line.Found = true;
            line.Value = child.Value;
            line.Parent = child.Parent;
            line.Cell = child.Cell;
            line.PlayedOut.swap(scratch.Line);
        }
    }
}

void BeamSearch::Grow(int index, Scratch& scratch) {
    const Child& child = distinct_[static_cast<std::size_t>(index)];
    Node& node = next_[static_cast<std::size_t>(index)];
    node = beam_[static_cast<std::size_t>(child.Parent)];
    node.Board.Play(child.Cell, scratch.Rollout.Board);
    node.Points += MovePoints(child.Stones);
}

std::vector<std::int32_t> BeamSearch::PathTo(int index) const {
    std::vector<std::int32_t> path;
    for (auto depth = links_.rbegin(); depth != links_.rend(); ++depth) {
        const Link& link = (*depth)[static_cast<std::size_t>(index)];
        path.push_back(link.Cell);
        index = link.Parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool BeamSearch::Take(const TaskLine& line, FoundLine& best) const {
    if (!line.Found || line.Value <= best.Value) {
        return false;
    }
    best.Value = line.Value;
    best.Cells = PathTo(line.Parent);
    if (line.Cell >= 0) {
        best.Cells.push_back(line.Cell);
        best.Cells.insert(best.Cells.end(), line.PlayedOut.begin(), line.PlayedOut.end());
    }
    return true;
}

bool BeamSearch::Run(std::size_t width, std::uint64_t seed, const SearchControl& control,
                     FoundLine& best, std::uint64_t& positions,
                     const std::function<void(bool)>& afterDepth) {
    seed_ = seed;
    control_ = &control;
    stopped_ = false;
    beam_.assign(1, Node{root_, 0});
    links_.clear();
    std::unordered_set<std::uint64_t> seen;
    const auto runTasks = [this](std::size_t count, auto task) {
        pool_.Run(static_cast<int>(count), [this, task](int index, int worker) {
            (this->*task)(index, scratch_[static_cast<std::size_t>(worker)]);
        });
    };
    while (!beam_.empty()) {
        if (control.OutOfTime() || control.OutOfPositions(positions)) {
            return false;
        }
        const std::size_t count = beam_.size();
        children_.resize(count);
        ends_.resize(count);
        runTasks(count, &BeamSearch::Widen);
        distinct_.clear();
        seen.clear();
        for (const std::vector<Child>& children : children_) {
            positions += children.size();
            for (const Child& child : children) {
                if (seen.insert(child.Hash).second) {
                    distinct_.push_back(child);
                    distinct_.back().Order = static_cast<std::int32_t>(distinct_.size());
                }
            }
        }
        const std::size_t tasks = (distinct_.size() + ChildrenPerTask - 1) / ChildrenPerTask;
        lines_.resize(tasks);
        taskPositions_.assign(tasks, 0);
        runTasks(tasks, &BeamSearch::Judge);
        if (stopped_) {
            return false;
        }
        bool better = false;
        for (const TaskLine& end : ends_) {
            better = Take(end, best) || better;
        }
        for (std::size_t i = 0; i < tasks; ++i) {
            positions += taskPositions_[i];
            better = Take(lines_[i], best) || better;
        }
        afterDepth(better);

        // The best children make the next depth; between equals the one met first, so ties fall
        // the same way on every run.
        const std::size_t kept = std::min(width, distinct_.size());
        std::partial_sort(distinct_.begin(), distinct_.begin() + static_cast<std::ptrdiff_t>(kept),
                          distinct_.end(), [](const Child& a, const Child& b) {
                              return a.Value > b.Value || (a.Value == b.Value && a.Order < b.Order);
                          });
        next_.resize(kept);
        runTasks(kept, &BeamSearch::Grow);
        std::vector<Link>& links = links_.emplace_back();
        for (std::size_t i = 0; i < kept; ++i) {
            links.push_back({distinct_[i].Parent, distinct_[i].Cell});
        }
        beam_.swap(next_);
    }
    return true;
}

} // namespace tessalume

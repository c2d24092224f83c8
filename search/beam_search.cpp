#include "search/beam_search.h"

#include <algorithm>
#include <unordered_set>

namespace tessalume {

BeamSearch::BeamSearch(const SearchBoard& root, Aim aim, WorkerPool& pool)
    : root_(root), aim_(aim), pool_(pool), scratch_(static_cast<std::size_t>(pool.Size())) {}

std::size_t BeamSearch::MaxWidth(std::size_t memoryBytes) const {
    // A bound per board of the beam: it and its successor, a child per stone at most (every move
    // takes one), and a link per depth.
    const std::size_t cells = root_.Cells().size();
    const std::size_t stones = static_cast<std::size_t>(root_.StonesLeft()) + 1;
    const std::size_t node = sizeof(Node) + cells + sizeof(std::int32_t) * root_.Columns();
    // The set that keeps the beam's boards distinct holds a hash and a few pointers per board.
    constexpr std::size_t seenEntry = 64;
    const std::size_t perBoard = 2 * node + stones * (sizeof(Child) + sizeof(Link)) +
                                 sizeof(TaskLine) + stones * sizeof(std::int32_t) + seenEntry;
    return std::max<std::size_t>(1, memoryBytes / perBoard);
}

void BeamSearch::Expand(int index, Scratch& scratch) {
    const Node& node = beam_[static_cast<std::size_t>(index)];
    std::vector<Child>& children = children_[static_cast<std::size_t>(index)];
    TaskLine& line = lines_[static_cast<std::size_t>(index)];
    std::uint64_t& positions = taskPositions_[static_cast<std::size_t>(index)];
    children.clear();
    line.Found = false;
    line.PlayedOut.clear();
    node.Board.Moves(scratch.Moves, scratch.Rollout.Board);
    if (scratch.Moves.empty()) {
        line = {true, LineValue(aim_, node.Points, node.Board.StonesLeft()), -1, {}};
        return;
    }
    for (const SearchMove& move : scratch.Moves) {
        if (stopped_.load(std::memory_order_relaxed) || control_->OutOfTime()) {
            stopped_ = true;
            return;
        }
        scratch.Child = node.Board;
        scratch.Child.Play(move.Cell, scratch.Rollout.Board);
        ++positions;
        const std::int64_t points = node.Points + MovePoints(move.Stones);
        scratch.PlayedOut = scratch.Child;
        scratch.Line.clear();
        const std::int64_t more =
            PlayOut(scratch.PlayedOut, seed_, scratch.Rollout, &scratch.Line, positions, control_);
        if (control_->OutOfTime()) {
            // The play-out may have stopped short of its end.
            stopped_ = true;
            return;
        }
        const std::int64_t value = LineValue(aim_, points + more, scratch.PlayedOut.StonesLeft());
        children.push_back({value, scratch.Child.Hash(), index, move.Cell, move.Stones});
        if (!line.Found || value > line.Value) {
            line.Found = true;
            line.Value = value;
            line.Cell = move.Cell;
            line.PlayedOut.swap(scratch.Line);
        }
    }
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

bool BeamSearch::Run(std::size_t width, std::uint64_t seed, const SearchControl& control,
                     FoundLine& best, std::uint64_t& positions,
                     const std::function<void(bool)>& afterDepth) {
    seed_ = seed;
    control_ = &control;
    stopped_ = false;
    beam_.assign(1, Node{root_, 0});
    links_.clear();
    std::vector<Child> all;
    std::vector<Node> next;
    std::unordered_set<std::uint64_t> seen;
    while (!beam_.empty()) {
        if (control.OutOfTime() || control.OutOfPositions(positions)) {
            return false;
        }
        const std::size_t count = beam_.size();
        children_.resize(count);
        lines_.resize(count);
        taskPositions_.assign(count, 0);
        pool_.Run(static_cast<int>(count), [this](int index, int worker) {
            Expand(index, scratch_[static_cast<std::size_t>(worker)]);
        });
        if (stopped_) {
            return false;
        }
        bool better = false;
        for (std::size_t i = 0; i < count; ++i) {
            positions += taskPositions_[i];
            const TaskLine& line = lines_[i];
            if (line.Found && line.Value > best.Value) {
                best.Value = line.Value;
                best.Cells = PathTo(static_cast<int>(i));
                if (line.Cell >= 0) {
                    best.Cells.push_back(line.Cell);
                    best.Cells.insert(best.Cells.end(), line.PlayedOut.begin(),
                                      line.PlayedOut.end());
                }
                better = true;
            }
        }
        afterDepth(better);

        all.clear();
        for (const std::vector<Child>& children : children_) {
            all.insert(all.end(), children.begin(), children.end());
        }
        // Children met in board order, so ties fall the same way on every run.
        std::stable_sort(all.begin(), all.end(),
                         [](const Child& a, const Child& b) { return a.Value > b.Value; });
        seen.clear();
        next.clear();
        std::vector<Link>& links = links_.emplace_back();
        for (const Child& child : all) {
            if (next.size() == width) {
                break;
            }
            if (!seen.insert(child.Hash).second) {
                continue;
            }
            const Node& parent = beam_[static_cast<std::size_t>(child.Parent)];
            Node& node = next.emplace_back(parent);
            node.Board.Play(child.Cell, scratch_[0].Rollout.Board);
            node.Points += MovePoints(child.Stones);
            links.push_back({child.Parent, child.Cell});
        }
        beam_.swap(next);
    }
    return true;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/rollout.h"

#include "core/board_number.h"
#include "search/search_result.h"

#include <array>

namespace tessalume {

namespace {

// The first draw of the stream the number seeds: SplitMix64's mixing of it.
std::uint64_t Mix(std::uint64_t x) {
    return BoardStream(x).Next();
}

CellCode MostFrequentColour(const SearchBoard& board) {
    std::array<int, cell_code::Count> counts{};
    for (int c = 0; c < board.Columns(); ++c) {
        for (int r = 0; r < board.Height(c); ++r) {
            ++counts[board.At(c, r)];
        }
    }
    CellCode best = cell_code::Empty;
    for (CellCode code = 1; code <= cell_code::MaxColour; ++code) {
        if (counts[code] > counts[best]) {
            best = code;
        }
    }
    return best;
}

} // namespace

std::int64_t PlayOut(SearchBoard& board, std::uint64_t seed, RolloutScratch& scratch,
                     std::vector<std::int32_t>* line, std::uint64_t& positions,
                     const SearchControl* control) {
    const CellCode kept = MostFrequentColour(board);
    std::int64_t points = 0;
    // Counted in positions only at the end: callers on other threads keep their counts side by
    // side, and a write per move to a shared cache line cost more than the move.
    for (int moves = 0;; ++moves) {
        // The clock costs more than a move of a small board.
        if (control != nullptr && moves % 16 == 15 && control->OutOfTime()) {
            positions += static_cast<std::uint64_t>(moves);
            return points;
        }
        board.Moves(scratch.Moves, scratch.Board);
        if (scratch.Moves.empty()) {
            positions += static_cast<std::uint64_t>(moves);
            return points;
        }
        // Rank: other colours before the kept one before bombs and rockets, then size, then the
        // seed's order, which is drawn only between moves equal in the rest.
        const SearchMove* chosen = nullptr;
        int chosenClass = 0;
        std::uint64_t chosenTie = 0;
        bool tieDrawn = false;
        for (const SearchMove& move : scratch.Moves) {
            const CellCode code = board.AtCell(move.Cell);
            const int moveClass = IsFiring(code) ? 0 : code == kept ? 1 : 2;
            if (chosen == nullptr || moveClass > chosenClass ||
                (moveClass == chosenClass && move.Stones > chosen->Stones)) {
                chosen = &move;
                chosenClass = moveClass;
                tieDrawn = false;
            } else if (moveClass == chosenClass && move.Stones == chosen->Stones) {
                if (!tieDrawn) {
                    chosenTie = Mix(seed ^ static_cast<std::uint64_t>(chosen->Cell));
                    tieDrawn = true;
                }
                const std::uint64_t tie = Mix(seed ^ static_cast<std::uint64_t>(move.Cell));
                if (tie > chosenTie) {
                    chosen = &move;
                    chosenTie = tie;
                }
            }
        }
        const std::int32_t cell = chosen->Cell;
        points += MovePoints(board.Play(cell, scratch.Board));
        if (line != nullptr) {
            line->push_back(cell);
        }
    }
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"
#include "search/search_result.h"

#include <atomic>
#include <functional>

namespace tessalume {

// The analysis of a board: a first line at once (a play-out), then better ones as they are
// found. A board of few stones is searched exhaustively first, which proves its line best when
// it finishes; every other board, and a small one the exhaustive search could not finish in half
// the time, goes to beam searches of growing width.
class Search {
public:
    using Improved = std::function<void(const SearchResult&)>;
    using Progress = std::function<void(const SearchProgress&)>;

    // Runs in the calling thread, with the limits' threads; improved is called with every better
    // line, progress now and then, both from the calling thread.
    SearchResult Run(const SearchBoard& board, Aim aim, const SearchLimits& limits,
                     const Improved& improved = {}, const Progress& progress = {});
    // From any thread: the running search (or the next one) stops within a fraction of a
    // millisecond, frees what it holds, and Run returns the best line found so far. A search
    // stopped before its first line reached the end returns the moves of that line so far, not
    // Finished.
    void Cancel() { cancel_ = true; }

private:
    std::atomic<bool> cancel_{false};
};

// The line of cells played as the player reads it, with the result it leads to.
SearchResult DescribeLine(const SearchBoard& board, const std::vector<std::int32_t>& cells);

} // namespace tessalume

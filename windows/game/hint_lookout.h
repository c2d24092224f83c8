// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/search_board.h"
#include "windows/analysis/search_runner.h"

namespace tessalume {

class Board;
class FieldPreview;
class GameDirector;
class StatusLine;

// The key T: the move the search recommends on the board the field shows, looked for on a
// thread of its own within a fixed time. Once found it is outlined and told on the message line,
// if the field still shows that board and no move is being shown.
class HintLookout {
public:
    // All three must outlive it; threads is how many the search may use.
    HintLookout(const GameDirector& director, FieldPreview& preview, StatusLine& status,
                int threads);

    // Looks for the best move from this board (a copy is taken) in the aim of the count mode.
    void Find(const Board& board, bool lowScore);
    // Forgets the search: nothing of it is shown.
    void Stop() { runner_.Stop(); }
    bool Searching() const { return runner_.Running(); }

private:
    void Found(const SearchResult& result);

    const GameDirector& director_;
    FieldPreview& preview_;
    StatusLine& status_;
    int threads_;
    // The board the hint is looked for on.
    SearchBoard board_;
    SearchRunner runner_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/position_table.h"
#include "search/search_control.h"
#include "search/search_result.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tessalume {

// Tries every line from a board, each board once (the table remembers the best value from every
// board met), and so finds the best line where the boards a field can reach are few enough.
class ExhaustiveSearch {
public:
    ExhaustiveSearch(const SearchBoard& root, Aim aim, std::size_t memoryBytes);

    // Searches until the best line is known (true, with line and value: the value of the whole
    // line, LineValue of its points and the stones it leaves), or until the control stops it or
    // the table is full (false). Every board made is counted in positions.
    // tick is called every few thousand boards.
    bool Solve(const SearchControl& control, SearchControl::Clock::time_point deadline,
               std::vector<std::int32_t>& line, std::int64_t& value, std::uint64_t& positions,
               const std::function<void(std::uint64_t positions)>& tick);

private:
    // The best value of the moves still to come from boards_[depth]; gives up (stopped_) when the
    // search has to stop.
    std::int64_t Best(int depth);

    SearchBoard root_;
    Aim aim_;
    PositionTable table_;
    std::vector<SearchBoard> boards_;
    std::vector<std::vector<SearchMove>> moves_;
    BoardScratch scratch_;
    const SearchControl* control_ = nullptr;
    const std::function<void(std::uint64_t)>* tick_ = nullptr;
    SearchControl::Clock::time_point deadline_;
    std::uint64_t positions_ = 0;
    bool stopped_ = false;
};

} // namespace tessalume

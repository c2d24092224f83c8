// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tessalume {

// When a search has to stop: a cancel, the clock, or the positions allowed. The cancel and the
// clock are asked often enough that a search stops within a fraction of a millisecond.
class SearchControl {
public:
    using Clock = std::chrono::steady_clock;

    SearchControl(const std::atomic<bool>& cancel, Clock::time_point deadline,
                  std::uint64_t maxPositions)
        : cancel_(cancel), deadline_(deadline), maxPositions_(maxPositions) {}

    bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    bool PastDeadline(Clock::time_point deadline) const { return Clock::now() >= deadline; }
    bool OutOfTime() const { return Cancelled() || PastDeadline(deadline_); }
    bool OutOfPositions(std::uint64_t positions) const {
        return maxPositions_ != 0 && positions >= maxPositions_;
    }

private:
    const std::atomic<bool>& cancel_;
    Clock::time_point deadline_;
    std::uint64_t maxPositions_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midend/ticker.h"

#include <functional>
#include <vector>

namespace tessalume {

// An animation clock the test winds by hand: a tick comes only when Tick is called.
class ManualTicker final : public Ticker {
public:
    void Start(int intervalMs, std::function<void()> onTick) override {
        due_ = std::move(onTick);
        Intervals.push_back(intervalMs);
    }
    void Stop() override { due_ = nullptr; }

    bool Due() const { return static_cast<bool>(due_); }
    // Delivers the tick that is due; false when none is.
    bool Tick() {
        if (!due_) {
            return false;
        }
        std::function<void()> tick = std::move(due_);
        due_ = nullptr;
        tick();
        return true;
    }
    // Ticks until nothing is due any more; returns how many ticks came.
    int RunOut() {
        int ticks = 0;
        while (Tick()) {
            ++ticks;
        }
        return ticks;
    }
    // The interval of every tick started, in order.
    std::vector<int> Intervals;

private:
    std::function<void()> due_;
};

} // namespace tessalume

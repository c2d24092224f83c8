// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace tessalume {

// A clock that ticks once: after the interval, then nothing until started again. The game's
// clocks are timers of the window; tests wind them by hand.
class Ticker {
public:
    virtual ~Ticker() = default;
    // Calls onTick once, intervalMs from now; a tick still due is dropped.
    virtual void Start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
};

} // namespace tessalume

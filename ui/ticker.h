// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "midend/ticker.h"

#include <functional>

class QTimer;

namespace tessalume {

// Ticks from a single-shot timer of the window.
class TimerTicker final : public Ticker {
public:
    explicit TimerTicker(QTimer& timer);
    void Start(int intervalMs, std::function<void()> onTick) override;
    void Stop() override;

private:
    QTimer& timer_;
    std::function<void()> onTick_;
};

} // namespace tessalume

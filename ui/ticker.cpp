// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ticker.h"

#include <QTimer>
#include <algorithm>

namespace tessalume {

TimerTicker::TimerTicker(QTimer& timer) : timer_(timer) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Taken out first: the tick may start the next one.
        std::function<void()> tick = std::move(onTick_);
        onTick_ = nullptr;
        if (tick) {
            tick();
        }
    });
}

void TimerTicker::Start(int intervalMs, std::function<void()> onTick) {
    onTick_ = std::move(onTick);
    // A negative interval counts as 0.
    timer_.start(std::max(0, intervalMs));
}

void TimerTicker::Stop() {
    timer_.stop();
    onTick_ = nullptr;
}

} // namespace tessalume

#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace tessalume {

// The clock of the animations: one tick after the interval, then nothing until started again.
// The game uses its animation timer; tests tick by hand.
class Ticker {
public:
    virtual ~Ticker() = default;
    // Calls onTick once, intervalMs from now; a tick still due is dropped.
    virtual void Start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
};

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

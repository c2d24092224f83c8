// SPDX-License-Identifier: GPL-3.0-or-later
#include "midend/count_down.h"

#include "midend/ticker.h"

namespace tessalume {

namespace {

constexpr int SecondMs = 1000;

} // namespace

CountDown::CountDown(Ticker& seconds, Ticker& drops, std::int32_t playTime,
                     std::int32_t dropInterval)
    : secondTicks_(seconds), dropTicks_(drops), playTime_(playTime), dropInterval_(dropInterval) {}

// Lifts an earlier pause and reports the seconds before arming, so that the figures show the full
// time at once.
void CountDown::StartFrom(std::int32_t seconds) {
    seconds_ = seconds;
    running_ = true;
    paused_ = false;
    if (OnSeconds) {
        OnSeconds(seconds_);
    }
    Arm();
}

void CountDown::Stop() {
    running_ = false;
    secondTicks_.Stop();
    dropTicks_.Stop();
}

void CountDown::Resume() {
    running_ = true;
    paused_ = false;
    Arm();
}

void CountDown::Pause(bool paused) {
    paused_ = paused;
    if (paused) {
        secondTicks_.Stop();
        dropTicks_.Stop();
    } else {
        Arm();
    }
}

// The check lets Pause(false) leave a stopped clock off: lifting a pause alone does not set
// running_.
void CountDown::Arm() {
    if (!running_ || paused_) {
        return;
    }
    secondTicks_.Start(SecondMs, [this] { TimerCDTimer(); });
    dropTicks_.Start(dropInterval_, [this] { TimerDropTimer(); });
}

// Each tick starts the next one, so a stop between two ticks ends the chain. Started from 3, the
// figures go on to 2, 1 and 0; the tick that reaches 0 stops both timers before it reports the
// end.
void CountDown::TimerCDTimer() {
    if (!running_ || paused_) {
        return;
    }
    --seconds_;
    if (OnSeconds) {
        OnSeconds(seconds_);
    }
    if (seconds_ <= 0) {
        Stop();
        if (OnTimeUp) {
            OnTimeUp();
        }
        return;
    }
    secondTicks_.Start(SecondMs, [this] { TimerCDTimer(); });
}

void CountDown::TimerDropTimer() {
    if (!running_ || paused_) {
        return;
    }
    // Armed again first: the tick may end the game, which stops it.
    dropTicks_.Start(dropInterval_, [this] { TimerDropTimer(); });
    if (OnDrop) {
        OnDrop();
    }
}

} // namespace tessalume

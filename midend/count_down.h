// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace tessalume {

class Ticker;

// The clock of an auto-drop game: the seconds of its play time, and the drop timer of the ramp,
// which runs only while the seconds run. Both stop at the end of the game and while it is paused;
// a resumed second starts in full.
class CountDown {
public:
    CountDown(Ticker& seconds, Ticker& drops, std::int32_t playTime, std::int32_t dropInterval);
    // The tickers outlive the game: nothing of it may tick after its end.
    ~CountDown() { Stop(); }
    CountDown(const CountDown&) = delete;
    CountDown& operator=(const CountDown&) = delete;

    // The figures show this many seconds.
    std::function<void(std::int32_t)> OnSeconds;
    // One tick of the drop timer.
    std::function<void()> OnDrop;
    // The last second has passed.
    std::function<void()> OnTimeUp;

    // StartCountDown: PlayTime seconds from now, the drop timer alongside.
    void Start() { StartFrom(playTime_); }
    // The same with the seconds a kept game had left.
    void StartFrom(std::int32_t seconds);
    // StopCountDown: both timers off for good (until Resume).
    void Stop();
    // Both timers on again with the seconds that were left.
    void Resume();
    // Suspend: off while paused, on again afterwards.
    void Pause(bool paused);
    bool Running() const { return running_; }
    std::int32_t SecondsLeft() const { return seconds_; }

private:
    void Arm();
    void TimerCDTimer();
    void TimerDropTimer();

    Ticker& secondTicks_;
    Ticker& dropTicks_;
    std::int32_t playTime_;
    std::int32_t dropInterval_;
    std::int32_t seconds_ = 0;
    bool running_ = false;
    bool paused_ = false;
};

} // namespace tessalume

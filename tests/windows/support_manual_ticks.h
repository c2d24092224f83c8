#pragma once

#include "core/random_source.h"
#include "ui/ticker.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tessalume::window_test {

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

// Colour numbers (of the palette) for the cells of every new board, row by row from the top
// left; the draws before a board (the texture tile) get 0.
class PatternRandom final : public RandomSource {
public:
    explicit PatternRandom(std::vector<int> pattern) : pattern_(std::move(pattern)) {}
    int Uniform(int n) override {
        if (!drawing_ || pattern_.empty()) {
            return 0;
        }
        return pattern_[next_++ % pattern_.size()] % n;
    }
    void Reseed() override {
        drawing_ = true;
        next_ = 0;
    }

private:
    std::vector<int> pattern_;
    std::size_t next_ = 0;
    bool drawing_ = false;
};

// The draws of PatternRandom that lay out every new board as rows of letters, top row first: a
// digit is a normal stone of that palette colour, '*' a bomb, '>' 'v' '<' rockets (right, down,
// left), '#' a rock. Each cell draws its colour, then with special stones its kind; a game with
// special stones needs an "Action-Häufigkeit" of 2 or more.
inline std::vector<int> LayoutDraws(const std::vector<std::string>& rows, bool actions) {
    std::vector<int> draws;
    for (const std::string& row : rows) {
        for (const char letter : row) {
            const bool normal = letter >= '0' && letter <= '9';
            draws.push_back(normal ? letter - '0' : 0);
            if (!actions) {
                continue;
            }
            draws.push_back(normal ? 1 : 0);
            if (letter == '*') {
                draws.push_back(0);
            } else if (letter == '#') {
                draws.push_back(2);
            } else if (!normal) {
                draws.push_back(1);
                draws.push_back(letter == '>' ? 0 : letter == 'v' ? 1 : 2);
            }
        }
    }
    return draws;
}

} // namespace tessalume::window_test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board_number.h"

#include <cstdint>
#include <optional>
#include <random>

namespace tessalume {

// The board's only source of chance. The game draws each board from its board number; tests
// inject their own sources to build any board they want.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0 .. n-1; n is at least 1.
    virtual int Uniform(int n) = 0;
    // Called where a new board is about to be drawn.
    virtual void Reseed() {}
    // The number of the board drawn since the last Reseed; none for a source without numbers.
    virtual std::optional<BoardNumber> NumberOfBoard() const { return std::nullopt; }
};

// Draws each board from its number: the number asked for, or one the clock picks at every new
// board. The ramp's stones then come from the same stream.
class NumberedRandom final : public RandomSource {
public:
    NumberedRandom() { Reseed(); }
    explicit NumberedRandom(BoardNumber asked) : asked_(asked) { Reseed(); }
    int Uniform(int n) override {
        return static_cast<int>(stream_.Below(static_cast<std::uint32_t>(n)));
    }
    void Reseed() override {
        number_ = asked_ ? *asked_ : BoardNumberFromClock();
        stream_ = BoardStream(number_);
    }
    std::optional<BoardNumber> NumberOfBoard() const override { return number_; }

private:
    std::optional<BoardNumber> asked_;
    BoardNumber number_ = FirstBoardNumber;
    BoardStream stream_{FirstBoardNumber};
};

// The game's source when the player asks for no number.
using ClockRandom = NumberedRandom;

// The same numbers for the same seed on every machine: tests and benchmarks replay a run with it.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int Uniform(int n) override {
        return static_cast<int>(engine_() % static_cast<std::uint32_t>(n));
    }

private:
    std::mt19937 engine_;
};

} // namespace tessalume

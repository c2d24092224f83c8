#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace tessalume {

// The board's only source of chance. The game seeds one from the clock; tests inject their own
// to build any board they want.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0 .. n-1; n is at least 1.
    virtual int Uniform(int n) = 0;
    // Called where a new board is about to be drawn.
    virtual void Reseed() {}
};

class ClockRandom final : public RandomSource {
public:
    ClockRandom() { Reseed(); }
    int Uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    void Reseed() override {
        engine_.seed(static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }

private:
    std::mt19937_64 engine_;
};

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

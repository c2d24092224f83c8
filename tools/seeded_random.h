// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small, fully specified random source (SplitMix64), so that the generated pictures and sounds
// never depend on the standard library's distributions: a seed gives the same bytes on every run.

#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1): white noise.
    double White() { return 2.0 * Unit() - 1.0; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

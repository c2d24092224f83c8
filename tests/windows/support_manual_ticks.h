// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/random_source.h"
#include "support/manual_ticker.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tessalume::window_test {

using tessalume::ManualTicker;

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

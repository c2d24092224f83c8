// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the seven segments of the count-down digits lie in their 14 x 28 cell. The digit
// pictures are drawn from this geometry, and it tells where to look for a lit segment.

#include <array>

namespace pictures {

inline constexpr int DigitWidth = 14;
inline constexpr int DigitHeight = 28;

// A segment's covered pixels, left, top, width and height.
struct DigitSegment {
    char name;
    int x;
    int y;
    int width;
    int height;
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

// Top, upper right, lower right, bottom, lower left, upper left, middle.
inline constexpr std::array<DigitSegment, 7> DigitSegments = {{
    {'a', 3, 1, 8, 2},
    {'b', 11, 3, 2, 10},
    {'c', 11, 15, 2, 10},
    {'d', 3, 25, 8, 2},
    {'e', 1, 15, 2, 10},
    {'f', 1, 3, 2, 10},
    {'g', 3, 13, 8, 2},
}};

// The lit segments of each figure, one bit per segment in the order above (bit 0 is 'a').
inline constexpr std::array<int, 10> DigitSegmentMasks = {
    0b0111111, // 0
    0b0000110, // 1
    0b1011011, // 2
    0b1001111, // 3
    0b1100110, // 4
    0b1101101, // 5
    0b1111101, // 6
    0b0000111, // 7
    0b1111111, // 8
    0b1101111, // 9
};

} // namespace pictures

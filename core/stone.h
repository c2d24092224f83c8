// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tessalume {

// Colours are 32-bit values with red in bits 0-7, green 8-15, blue 16-23.
using ColourValue = std::uint32_t;

// Every bomb, rocket and rock carries this colour; no palette colour may equal it.
inline constexpr ColourValue ActionColour = 0x02FFFFFE;
// A present stone of this colour is drawn like an empty cell.
inline constexpr ColourValue WhiteColour = 0x00FFFFFF;

enum class StoneKind : std::uint8_t {
    Normal = 0,
    Bomb = 1,
    RocketRight = 2,
    RocketDown = 3,
    RocketLeft = 4,
    Rock = 5,
};

inline constexpr bool IsRocket(StoneKind k) {
    return k == StoneKind::RocketRight || k == StoneKind::RocketDown || k == StoneKind::RocketLeft;
}
// Bombs and rockets fire when clicked; rocks never do.
inline constexpr bool IsActionStone(StoneKind k) {
    return k == StoneKind::Bomb || IsRocket(k);
}

// The places in Board::Neighbours.
enum NeighbourSlot { Above = 0, LeftOf = 1, RightOf = 2, Below = 3 };

// One cell of the board. Where it stands and who its neighbours are follow from its number and
// the board's size, so a board is its cells alone and copies as one block (the analysis copies
// boards by the thousand).
struct Stone {
    StoneKind Kind = StoneKind::Normal;
    bool Present = false;
    std::uint8_t SameColourNeighbours = 0;
    ColourValue Colour = 0;

    bool operator==(const Stone&) const = default;
};

} // namespace tessalume

#pragma once

#include <array>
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

// Directions of the Neighbours array.
enum NeighbourSlot { Above = 0, LeftOf = 1, RightOf = 2, Below = 3 };

struct Stone {
    std::int32_t Index = 0; // cell number; -1 only for the scratch stone of the ramp
    std::int32_t Left = 0;  // pixel x of the cell's left edge in the field
    std::int32_t Top = 0;   // pixel y of the cell's top edge
    StoneKind Kind = StoneKind::Normal;
    ColourValue Colour = 0;
    bool Present = false;
    std::array<std::int32_t, 4> Neighbours{-1, -1, -1, -1};
    std::uint8_t SameColourNeighbours = 0;

    bool operator==(const Stone&) const = default;
};

} // namespace tessalume

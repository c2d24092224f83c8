// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace tessalume {

// The size of a field: its cells and the size of one stone. The field is one pixel wider and
// higher than its cells, for the contour lines along its right and bottom edges.
struct FieldGeometry {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t StoneWidth = 0;
    std::int32_t StoneHeight = 0;

    // The largest field the game builds, in pixels and in cells, and the largest stone: the
    // field's pictures, the stone-sized pictures (one per special stone and break frame) and the
    // board must fit in memory, whatever a hand-edited store asks for.
    static constexpr std::int64_t MaxPixels = 32LL * 1024 * 1024;
    static constexpr std::int64_t MaxCells = 1'000'000;
    static constexpr std::int64_t MaxStonePixels = 512 * 512;

    std::int64_t Width() const { return std::int64_t{Columns} * StoneWidth + 1; }
    // The pixel corner of cell index (numbered row by row from the top left); the field fits.
    int CellLeft(int index) const { return index % Columns * StoneWidth; }
    int CellTop(int index) const { return index / Columns * StoneHeight; }
    // The cell under a point of the field; none outside it. The hit area of a cell lies one
    // pixel right of and below the drawn cell.
    std::optional<int> CellAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
            return std::nullopt;
        }
        return ((y - 1) / StoneHeight) * Columns + (x - 1) / StoneWidth;
    }
    std::int64_t Height() const { return std::int64_t{Rows} * StoneHeight + 1; }
    // Every count and size at least 1, and the field within the limits.
    bool Fits() const {
        return Columns >= 1 && Rows >= 1 && StoneWidth >= 1 && StoneHeight >= 1 &&
               std::int64_t{Columns} * Rows <= MaxCells &&
               std::int64_t{StoneWidth} * StoneHeight <= MaxStonePixels &&
               Width() * Height() <= MaxPixels;
    }
    // A length of quarters of a stone (the unit of the frames of a move) in pixels along a stone
    // of size pixels, to the nearest pixel, halves away from zero.
    static int Quarters(int quarters, int size) {
        const int pixels = ((quarters < 0 ? -quarters : quarters) * size + 2) / 4;
        return quarters < 0 ? -pixels : pixels;
    }
    int QuartersX(int quarters) const { return Quarters(quarters, StoneWidth); }
    int QuartersY(int quarters) const { return Quarters(quarters, StoneHeight); }
    bool operator==(const FieldGeometry&) const = default;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

namespace tessalume {

struct FieldGeometry;

// What the field shows over its canvas without drawing it into the canvas: filled rectangles,
// the dark ones first and the light ones over them.
struct FieldOverlay {
    std::vector<QRect> Dark;
    std::vector<QRect> Light;
    // Rectangles that cover all of them together, fewer than they are: a line and the line beside
    // it make one.
    std::vector<QRect> Covered;

    bool Empty() const { return Covered.empty(); }
    // Every pixel the overlay covers, and perhaps a few beside them.
    QRegion Area() const;
    bool operator==(const FieldOverlay&) const = default;
};

// A light line on every edge between a cell of cells and a cell outside them (or the field's
// edge), with a dark line along its inner side, so that it shows on light and dark stones alike.
// The lines of one edge of the grid are joined into one rectangle.
void AddGroupOutline(const FieldGeometry& field, const std::vector<std::int32_t>& cells,
                     FieldOverlay& overlay);
// The keyboard cursor: a frame inside the cell, a light line between two dark ones.
void AddCellFrame(const FieldGeometry& field, int cell, FieldOverlay& overlay);

} // namespace tessalume

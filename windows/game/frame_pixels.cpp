// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/frame_pixels.h"

namespace tessalume {

QPoint SlideOffset(const FieldGeometry& field, const step::DrawCell& draw) {
    return {field.QuartersX(draw.Dx), field.QuartersY(draw.Dy)};
}

QRect GroundRect(const FieldGeometry& field, const step::CopyGround& ground) {
    const int width = field.QuartersX(ground.Width);
    // The strip a stone sliding left uncovers ends at the cell's right edge.
    const int left = field.CellLeft(ground.Cell) + field.StoneWidth - width;
    return {left, field.CellTop(ground.Cell) + field.QuartersY(ground.Dy), width,
            field.QuartersY(ground.Height)};
}

QPoint BreakCorner(const FieldGeometry& field, const step::DrawBreak& frame) {
    return {field.CellLeft(frame.Cell), field.CellTop(frame.Cell)};
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/move.h"
#include "windows/game/field_geometry.h"

#include <QPoint>
#include <QRect>

namespace tessalume {

// Where the frames of a move, which speak of cells and quarters of a stone, fall on a field of
// this geometry.
QPoint SlideOffset(const FieldGeometry& field, const step::DrawCell& draw);
QRect GroundRect(const FieldGeometry& field, const step::CopyGround& ground);
QPoint BreakCorner(const FieldGeometry& field, const step::DrawBreak& frame);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;

namespace tessalume {

class FieldRenderer;
class Game;
struct FieldGeometry;

// The ramp above the field of an auto-drop game as the player sees it: the background colour of
// the field's picture, a black line along its bottom and the stones the game has on it.
class Ramp {
public:
    // RampPaint: the whole ramp of size width x height, drawn aside and shown at once.
    void Paint(QPainter& painter, int width, int height, const Game& game,
               const FieldGeometry& field, FieldRenderer& renderer);

private:
    QImage canvas_;
};

} // namespace tessalume

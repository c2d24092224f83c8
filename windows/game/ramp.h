// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPainter;

namespace tessalume {

class FieldRenderer;
class Game;
struct FieldScale;

// The ramp above the field of an auto-drop game as the player sees it: the background colour of
// the field's picture, a black line along its bottom and the stones the game has on it.
class Ramp {
public:
    // RampPaint: the whole ramp of size width x height device pixels, drawn aside and shown at
    // once at ratio device pixels per layout pixel, its stones where scale puts them.
    void Paint(QPainter& painter, int width, int height, const Game& game, FieldRenderer& renderer,
               const FieldScale& scale, qreal ratio = 1.0);

private:
    QImage canvas_;
};

} // namespace tessalume

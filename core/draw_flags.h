// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// What changes how a cell is drawn at a given moment of the game.
struct DrawFlags {
    bool RampDrawing = false;   // a ramp stone: no contour, no ground under special stones
    bool StoneDropping = false; // a ramp stone falling in: textured stones get no contour
    bool AnimationBusy = false; // an animation runs: no contours at all
    bool operator==(const DrawFlags&) const = default;
};

} // namespace tessalume

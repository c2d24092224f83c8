#pragma once

#include "ui/density_picture.h"
#include "windows/game/field_renderer.h"
#include "windows/game/ramp.h"

namespace tessalume {

// What the window makes for one game: the off-screen pictures of its field and the picture they
// are made from, the status-bar arrows and the ramp's picture. The game itself lives in the mid
// end.
struct GameSession {
    FieldRenderer Renderer;
    // The background as loaded, for drawing the field again at another stone size.
    ScaledPicture Picture;
    DensityPicture ArrowUpBitmap;
    DensityPicture ArrowDownBitmap;
    Ramp RampView;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/game/field_geometry.h"
#include "windows/game/field_renderer.h"
#include "windows/game/ramp.h"

#include <future>

namespace tessalume {

// What the window makes for one game: where its cells lie as drawn, the off-screen pictures of
// its field and the picture they are made from, and the ramp's picture. The game itself lives in
// the mid end.
struct GameSession {
    FieldGeometry Field;
    FieldRenderer Renderer;
    // The background picture while it is decoded on a worker; the renderer shows its
    // placeholder until then.
    std::shared_future<ScaledPicture> PictureComing;
    // The background as loaded: the field at its configured size is drawn from it, every pixel
    // as it always was.
    ScaledPicture Picture;
    // The same picture decoded again, less reduced, for a larger field; null until one needs it.
    ScaledPicture LargerPicture;
    Ramp RampView;
};

} // namespace tessalume

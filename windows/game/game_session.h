// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/game/field_geometry.h"
#include "windows/game/field_renderer.h"
#include "windows/game/ramp.h"

#include <QImage>
#include <future>

namespace tessalume {

// What the window makes for one game: where its cells lie, the off-screen pictures of its field,
// the status-bar arrows and the ramp's picture. The game itself lives in the mid end.
struct GameSession {
    FieldGeometry Field;
    FieldRenderer Renderer;
    // The background picture while it is decoded on a worker; the renderer shows its
    // placeholder until then.
    std::shared_future<ScaledPicture> PictureComing;
    QImage ArrowUpBitmap;
    QImage ArrowDownBitmap;
    Ramp RampView;
};

} // namespace tessalume

#pragma once

#include "windows/game/field_renderer.h"
#include "windows/game/ramp.h"

#include <QImage>

namespace tessalume {

// What the window makes for one game: the off-screen pictures of its field, the status-bar
// arrows and the ramp's picture. The game itself lives in the mid end.
struct GameSession {
    FieldRenderer Renderer;
    QImage ArrowUpBitmap;
    QImage ArrowDownBitmap;
    Ramp RampView;
};

} // namespace tessalume

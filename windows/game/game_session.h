#pragma once

#include "core/game.h"
#include "core/game_settings.h"
#include "core/random_source.h"
#include "ui/density_picture.h"
#include "windows/game/count_down.h"
#include "windows/game/field_renderer.h"
#include "windows/game/hints.h"
#include "windows/game/ramp.h"

#include <memory>

namespace tessalume {

// Everything one game creates: its settings as read at its start, the off-screen pictures, the
// status-bar arrows, the random source, the game itself and the pieces that act on it beside the
// field. Destroying it ends the game.
struct GameSession {
    explicit GameSession(std::unique_ptr<RandomSource> random) : Random(std::move(random)) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameSettings Settings;
    std::unique_ptr<RandomSource> Random;
    FieldRenderer Renderer;
    // The background as loaded, for drawing the field again at another stone size.
    ScaledPicture Picture;
    DensityPicture ArrowUpBitmap;
    DensityPicture ArrowDownBitmap;
    std::unique_ptr<Game> Play;
    // The seconds and the drop timer of an auto-drop game; made with the game.
    std::unique_ptr<CountDown> Clock;
    Ramp RampView;
    Hints HintsWindow;
};

} // namespace tessalume

#pragma once

#include "core/game.h"
#include "core/game_settings.h"
#include "core/random_source.h"
#include "game_window/field_renderer.h"
#include "game_window/qt_game_view.h"

#include <QImage>
#include <memory>

class TfrmGame;

// How the game's flags of this moment change the drawing of a cell.
inline DrawFlags DrawFlagsOf(const Game& game) {
    return {game.RampDrawing, game.StoneDropping, game.AnimationBusy};
}

// Everything one game creates: its settings as read at its start, the off-screen pictures, the
// status-bar arrows, the random source and the game itself. Destroying it ends the game.
struct GameSession {
    explicit GameSession(TfrmGame& window) : View(window, Renderer) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameSettings Settings;
    ClockRandom Random;
    FieldRenderer Renderer;
    QImage ArrowUpBitmap;
    QImage ArrowDownBitmap;
    QtGameView View;
    // Last, so it goes first: it refers to the view and the random source.
    std::unique_ptr<Game> Play;
};

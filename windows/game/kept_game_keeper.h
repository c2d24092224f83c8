// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "core/random_source.h"

#include <memory>

namespace tessalume {

class GameDirector;
class StatsState;
class TSysComp;

// The game in progress kept in the store across the end of the program ("Spiel fortsetzen"),
// and the first game of a run going on with it.
class KeptGameKeeper {
public:
    // All three must outlive it.
    KeptGameKeeper(TSysComp& store, GameDirector& director, const StatsState& stats);

    // The director's game into the store, or out of it when it cannot be continued or the
    // setting is off: surely at the end of the program, after every move only when the store
    // takes it at once (the next move writes it anew).
    void Keep(bool surely);

    enum class Continued { No, Yes, Refused };
    // The kept game of the store goes on in the director with random, if the settings and the
    // field of columns x rows let it; Refused when one is kept that cannot go on.
    Continued Continue(const GameSettings& settings, int columns, int rows,
                       std::unique_ptr<RandomSource>& random);

private:
    TSysComp& store_;
    GameDirector& director_;
    const StatsState& stats_;
    // The store may hold a kept game (at the start: one of the last run).
    bool inStore_ = true;
};

} // namespace tessalume

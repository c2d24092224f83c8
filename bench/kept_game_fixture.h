// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game on the largest board with a long history, as a player leaves it when the program ends:
// moves made one after the other, the last ones taken back for redo.

#include "core/game.h"
#include "core/random_source.h"

#include <memory>

namespace tessalume::bench {

inline constexpr int KeptSide = 40;
inline constexpr int KeptMoves = 400;
inline constexpr int KeptRedo = 20;
inline constexpr BoardNumber KeptBoard = 20260102;
// The configuration key of KeptSettings.
inline constexpr const char* KeptKey = "404050000000";

inline GameSettings KeptSettings() {
    GameSettings settings;
    settings.Columns = settings.Rows = KeptSide;
    settings.StoneWidth = settings.StoneHeight = 10;
    settings.FitWindow = false;
    settings.Animations = false;
    settings.Sounds = false;
    return settings;
}

// KeptMoves moves of the smallest groups (which makes the longest games), the last KeptRedo of
// them taken back.
inline std::unique_ptr<Game> KeptGameFixture() {
    NumberedRandom random(KeptBoard);
    auto game = std::make_unique<Game>(KeptSettings(), KeptSide, KeptSide, random);
    for (int move = 0; move < KeptMoves && game->GameRunning(); ++move) {
        int best = -1;
        std::size_t smallest = 0;
        for (int cell = 0; cell < game->GetBoard().TotalStones; ++cell) {
            const std::size_t n = game->PreviewClick(cell).Cells.size();
            if (n > 0 && (best < 0 || n < smallest)) {
                best = cell;
                smallest = n;
            }
        }
        game->Click(best);
    }
    for (int i = 0; i < KeptRedo; ++i) {
        game->TakeBack(false);
    }
    return game;
}

} // namespace tessalume::bench

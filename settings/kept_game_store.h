// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kept_game.h"

namespace tessalume {

class TSysComp;

// The game in progress lies in the store as one text value, so that one statement writes it
// whole: a program killed at any moment leaves the value of before or the one of after.
inline constexpr const char* KeptGameSection = "Spielstand";
inline constexpr const char* KeptGameName = "Laufendes Spiel";

// surely: kept and written later when the store cannot take it now (at the end of the program);
// otherwise done now or not at all (after every move, which the next move writes anew).
void SaveKeptGame(TSysComp& store, const KeptGame& kept, bool surely = true);
void DiscardKeptGame(TSysComp& store, bool surely = true);

struct StoredKeptGame {
    enum class State : std::uint8_t { None, Damaged, Read };
    State Found = State::None;
    KeptGame Game;
};
StoredKeptGame ReadKeptGame(TSysComp& store);

} // namespace tessalume

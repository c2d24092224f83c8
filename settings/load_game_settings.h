// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"

#include <functional>

namespace tessalume {

class TSysComp;

// The layout marker of the store, kept in the root value "Version".
inline constexpr std::int32_t StoreLayoutVersion = 3;

// What moves the values of an older layout into the current one, given the settings loaded.
using LayoutMove = std::function<void(TSysComp&, const GameSettings&)>;

// Fills every remembered field of settings from the store (a missing or unreadable value gives
// its default), brings hand-edited values the game cannot play with into range
// (BringIntoLimits), and sets LanguageOffset. versionChanged := the store's "Version" was read
// and was not the current layout; it is then written at once, so the next load finds it
// unchanged, in one transaction with move, which runs only when the marker is still not the
// current one at that moment (another instance may have moved the values meanwhile). A store
// that cannot be read now gives the defaults and no change of layout.
void LoadGameSettings(TSysComp& store, GameSettings& settings, bool& versionChanged,
                      const LayoutMove& move = {});

} // namespace tessalume

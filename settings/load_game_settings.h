#pragma once

#include "core/game_settings.h"

namespace tessalume {

class TSysComp;

// The layout marker of the store, kept in the root value "Version".
inline constexpr std::int32_t StoreLayoutVersion = 3;

// Fills every remembered field of settings from the store (a missing or unreadable value gives
// its default), brings hand-edited values the game cannot play with into range
// (BringIntoLimits), and sets LanguageOffset. versionChanged := the store's "Version" was read
// and was not the current layout; it is then written at once, so the next load finds it
// unchanged. A store that cannot be read now gives the defaults and no change of layout.
void LoadGameSettings(TSysComp& store, GameSettings& settings, bool& versionChanged);

} // namespace tessalume

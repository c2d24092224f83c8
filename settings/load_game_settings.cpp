// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/load_game_settings.h"

#include "settings/language.h"
#include "settings/settings_limits.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "settings/toolkit_language.h"

namespace tessalume {

namespace {

constexpr const char* VersionName = "Version";
constexpr std::int32_t NoVersion = -1;

} // namespace

void LoadGameSettings(TSysComp& store, GameSettings& settings, bool& versionChanged,
                      const LayoutMove& move) {
    // However locked the store is, the game starts after one wait for it.
    const TSysComp::Operation load(store);
    std::int32_t version = NoVersion;
    const bool known = store.ReadTogether([&] {
        version = store.ReadRegInt("", VersionName, NoVersion);
        for (const SettingValue& value : GameSettingsTable())
            value.Read(store, settings);
    });
    // A marker that could not be read is no change of layout: the game then neither reads the
    // older sections nor writes over anything.
    versionChanged = known && version != StoreLayoutVersion;
    BringIntoLimits(settings);
    if (versionChanged)
        store.WriteTogether([move, settings](TSysComp& s) {
            if (s.ReadRegInt("", VersionName, NoVersion) == StoreLayoutVersion)
                return;
            if (move)
                move(s, settings);
            s.SaveRegInt("", VersionName, StoreLayoutVersion);
        });

    LanguageOffset = LanguageOffsetForCode(WindowsLanguageCode(store));
    FollowLanguageInToolkit(LanguageOffset);
}

} // namespace tessalume

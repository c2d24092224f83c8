#include "settings/load_game_settings.h"

#include "settings/language.h"
#include "settings/settings_limits.h"
#include "settings/settings_table.h"
#include "settings/store.h"

namespace tessalume {

namespace {

constexpr const char* VersionName = "Version";
constexpr std::int32_t NoVersion = -1;

} // namespace

void LoadGameSettings(TSysComp& store, GameSettings& settings, bool& versionChanged) {
    versionChanged = store.ReadRegInt("", VersionName, NoVersion) != StoreLayoutVersion;
    if (versionChanged)
        store.SaveRegInt("", VersionName, StoreLayoutVersion);

    for (const SettingValue& value : GameSettingsTable())
        value.Read(store, settings);
    BringIntoLimits(settings);

    LanguageOffset = LanguageOffsetForCode(WindowsLanguageCode(store));
}

} // namespace tessalume

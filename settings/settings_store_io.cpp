// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_table.h"
#include "settings/store.h"

#include <algorithm>
#include <limits>

namespace tessalume {

namespace {

// Folds several lambdas into one object whose call operators form one overload set, so std::visit
// runs the one that fits the alternative held in Field. An alternative of SettingField without a
// fitting lambda does not compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

using S = GameSettings;

constexpr const char* ShowPlayersName = "Spieler zeigen";
constexpr bool ShowPlayersDefault = true;

} // namespace

// The fallback for each value comes from one default GameSettings, built at the first call and
// shared by every entry.
void SettingValue::Read(TSysComp& store, GameSettings& settings) const {
    static const GameSettings defaults;
    std::visit(
        Overloaded{
            [&](std::int32_t S::*f) { settings.*f = store.ReadRegInt(Section, Name, defaults.*f); },
            [&](std::uint8_t S::*f) {
                // Saturated rather than wrapped, so that 256 does not turn into 0.
                const std::int32_t v = store.ReadRegInt(Section, Name, defaults.*f);
                // A stored -5 is held as 0, which BringIntoLimits later lifts to 1 for
                // ColourCount.
                settings.*f = static_cast<std::uint8_t>(
                    std::clamp<std::int32_t>(v, 0, std::numeric_limits<std::uint8_t>::max()));
            },
            [&](bool S::*f) { settings.*f = store.ReadRegBool(Section, Name, defaults.*f); },
            [&](std::string S::*f) { settings.*f = store.ReadRegStr(Section, Name, defaults.*f); },
            [&](ColourSlot c) {
                // Colours pass through the store's signed 32-bit integer. One with bits above 23
                // set is taken as read here; BringIntoLimits puts the default in its place.
                const auto def = static_cast<std::int32_t>(defaults.StoneColours[c.Index]);
                settings.StoneColours[c.Index] =
                    static_cast<ColourValue>(store.ReadRegInt(Section, Name, def));
            },
        },
        Field);
}

// Must use the same kind of value per field type as Read, which would otherwise give the default
// back. Each call is a write of its own unless the caller has a group or a listing open.
void SettingValue::Save(TSysComp& store, const GameSettings& settings) const {
    std::visit(Overloaded{
                   [&](std::int32_t S::*f) { store.SaveRegInt(Section, Name, settings.*f); },
                   [&](std::uint8_t S::*f) { store.SaveRegInt(Section, Name, settings.*f); },
                   [&](bool S::*f) { store.SaveRegBool(Section, Name, settings.*f); },
                   [&](std::string S::*f) { store.SaveRegStr(Section, Name, settings.*f); },
                   [&](ColourSlot c) {
                       store.SaveRegInt(Section, Name,
                                        static_cast<std::int32_t>(settings.StoneColours[c.Index]));
                   },
               },
               Field);
}

// This value has no entry in GameSettingsTable, so LoadGameSettings and EffectsOfSave pass it by.
bool ReadShowPlayers(TSysComp& store) {
    return store.ReadRegBool(ConfigSection, ShowPlayersName, ShowPlayersDefault);
}

void SaveShowPlayers(TSysComp& store, bool show) {
    store.SaveRegBool(ConfigSection, ShowPlayersName, show);
}

} // namespace tessalume

#pragma once

#include "core/game_settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessalume {

class TSysComp;

inline constexpr const char* ConfigSection = "Konfiguration";
inline constexpr const char* ColourSection = "User-Farben";

// Entry i of StoneColours.
struct ColourSlot {
    int Index;
};

// The field a stored value fills; its type decides how the value is stored: a 32-bit field an
// integer, an 8-bit field an integer held in 8 bits, bool a boolean, std::string a string,
// a colour slot an integer colour.
using SettingField = std::variant<std::int32_t GameSettings::*, std::uint8_t GameSettings::*,
                                  bool GameSettings::*, std::string GameSettings::*, ColourSlot>;

// One remembered value of GameSettings: where it lies in the store and which field holds it.
// Its default is the field's value in a default GameSettings.
struct SettingValue {
    std::string Section;
    std::string Name;
    SettingField Field;

    // The field := the stored value, or the default when it is absent or of another kind.
    void Read(TSysComp& store, GameSettings& settings) const;
    void Save(TSysComp& store, const GameSettings& settings) const;
};

// Every remembered value of GameSettings, each once, in the order the game reads them.
const std::vector<SettingValue>& GameSettingsTable();
// The entry of a section and value name; null when there is none.
const SettingValue* FindSetting(std::string_view section, std::string_view name);

// "Spieler zeigen" lies among the game's settings but belongs to the statistics window, which
// reads it when it is made and writes it from its show/hide button.
bool ReadShowPlayers(TSysComp& store);
void SaveShowPlayers(TSysComp& store, bool show);

} // namespace tessalume

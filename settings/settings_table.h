// SPDX-License-Identifier: GPL-3.0-or-later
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

// What saving a changed value sets off in the running program.
enum class SaveEffect : std::uint8_t {
    NextGame,   // only the next game reads it
    Look,       // the running game takes it over
    FieldLook,  // the running game takes it over and its field is drawn anew with it
    NewGame,    // a new game starts with it
    ConfigKey,  // the statistics switch to the board's configuration, and a new game starts
    CountMode,  // the statistics count the other way, and a new game starts
    EndProgram, // the program ends (after saying why): only a new start reads it
};

// The values the configuration dialog offers for a number; none for a value it has no spin edit
// for.
struct DialogRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
    bool operator==(const DialogRange&) const = default;
};

// One remembered value of GameSettings: where it lies in the store, which field holds it, what
// saving a change of it sets off, and whether (and with which range) the configuration dialog
// saves it. Its default is the field's value in a default GameSettings.
struct SettingValue {
    std::string Section;
    std::string Name;
    SettingField Field;
    SaveEffect Effect = SaveEffect::NextGame;
    // The configuration dialog shows it and writes it when saved.
    bool InDialog = false;
    DialogRange Range{};

    // The field := the stored value, or the default when it is absent or of another kind.
    void Read(TSysComp& store, GameSettings& settings) const;
    void Save(TSysComp& store, const GameSettings& settings) const;
    // The field holds the same value in both.
    bool Same(const GameSettings& a, const GameSettings& b) const;
    // The field of to := the field of from.
    void Copy(const GameSettings& from, GameSettings& to) const;
};

// Every remembered value of GameSettings, each once, in the order the game reads them.
const std::vector<SettingValue>& GameSettingsTable();
// The entry of a section and value name; null when there is none.
const SettingValue* FindSetting(std::string_view section, std::string_view name);

// The entry of the configuration dialog's value name; throws std::out_of_range for a name the
// table does not hold, so a misspelt name fails at once.
const SettingValue& DialogSetting(std::string_view name);

// What a save sets off, from the values that differ between the running game's settings and
// the saved ones.
struct SaveEffects {
    bool LookChanged = false;
    // Among the look, what the field draws.
    bool FieldLookChanged = false;
    bool NewGame = false;
    bool ConfigKeyChanged = false;
    bool CountModeChanged = false;
    bool EndProgram = false;
};
SaveEffects EffectsOfSave(const GameSettings& running, const GameSettings& saved);
// The running game's settings with every value of effect Look or FieldLook taken from saved.
GameSettings WithLook(const GameSettings& running, const GameSettings& saved);
// The settings with every value of effect FieldLook taken from drawn: the look a field keeps.
GameSettings WithFieldLook(const GameSettings& settings, const GameSettings& drawn);

// "Spieler zeigen" lies among the game's settings but belongs to the statistics window, which
// reads it when it is made and writes it from its show/hide button.
bool ReadShowPlayers(TSysComp& store);
void SaveShowPlayers(TSysComp& store, bool show);

} // namespace tessalume

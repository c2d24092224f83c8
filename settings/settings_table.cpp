// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_table.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tessalume {

namespace {

// For a ColourSlot both lambdas of a visit below fit; the one that names the type wins over the
// generic one, which could not apply a slot as a member pointer.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

using S = GameSettings;

using E = SaveEffect;

// Builds the rows in the order LoadGameSettings reads them. The names are the keys of existing
// stores: a changed spelling would make the old value look absent and give the default.
std::vector<SettingValue> BuildTable() {
    std::vector<SettingValue> table = {
        {ConfigSection, "Stein Höhe", &S::StoneHeight, E::ConfigKey, true, {5, 50}},
        {ConfigSection, "Stein Breite", &S::StoneWidth, E::ConfigKey, true, {5, 50}},
        {ConfigSection, "Anzahl Zeilen", &S::Rows, E::ConfigKey, true, {6, 40}},
        {ConfigSection, "Anzahl Spalten", &S::Columns, E::ConfigKey, true, {6, 40}},
        {ConfigSection, "Farben", &S::ColourCount, E::ConfigKey, true, {2, StoneColourCount}},
    };
    // The colour dialog writes the colours itself; the next save brings them into play.
    for (int i = 0; i < StoneColourCount; ++i)
        table.push_back({ColourSection, "Farbe" + std::to_string(i), ColourSlot{i}, E::NewGame});
    // A row that stops after its field, such as "JPEG-Position", has effect NextGame and is not in
    // the dialog: changing it sets no flag in EffectsOfSave, and DialogSetting refuses its name.
    const std::vector<SettingValue> rest = {
        {ConfigSection, "Hintergrund-Modus", &S::BackMode, E::NextGame, true},
        // Where the next game finds its background; kept in the running game's settings, which
        // the statistics and the next fit read.
        {ConfigSection, "Fenster anpassen", &S::FitWindow, E::Look, true},
        {ConfigSection, "Hintergrund-Bildchen", &S::BackPicture, E::Look, true},
        {ConfigSection, "Hintergrund-Verzeichnis", &S::BackFolder, E::Look, true},
        {ConfigSection, "JPEG-Position", &S::FolderPosition},
        {ConfigSection, "Klänge", &S::Sounds, E::Look, true},
        {ConfigSection, "Texturiert", &S::Textured, E::FieldLook, true},
        {ConfigSection, "Voyeur", &S::Voyeur, E::FieldLook, true},
        {ConfigSection, "Rahmen zeichnen", &S::DrawRect, E::FieldLook, true},
        {ConfigSection, "Actions", &S::Actions, E::ConfigKey, true},
        {ConfigSection, "Action-Häufigkeit", &S::ActionFrequency},
        {ConfigSection, "Animationen", &S::Animations, E::FieldLook, true},
        {ConfigSection, "Auto-Drop", &S::AutoDrop, E::ConfigKey, true},
        {ConfigSection, "Undo-Infos", &S::UndoInfos, E::EndProgram, true},
        {ConfigSection, "Low-Score", &S::LowScore, E::CountMode, true},
        {ConfigSection, "Spielzeit", &S::PlayTime, E::ConfigKey, true, {10, 999}},
        {ConfigSection, "Ani-Interval Delete", &S::AniIntervalDelete},
        {ConfigSection, "Ani-Interval MoveStone", &S::AniIntervalMoveStone},
        {ConfigSection, "Ani-Interval MoveRow", &S::AniIntervalMoveRow},
        {ConfigSection, "Ani-Interval Drop", &S::AniIntervalDrop},
        {ConfigSection, "Neuer Stein alle", &S::NewStoneEvery},
        {ConfigSection, "Interval Drop", &S::DropInterval},
        {ConfigSection, "DropStone Offset", &S::DropStoneOffset},
        {ConfigSection, "Vorschau", &S::Preview, E::Look, true},
        {ConfigSection, "Spiel fortsetzen", &S::ResumeGame, E::Look, true},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

} // namespace

// Compares the two objects in memory, not the store. A colour slot compares its one entry of
// StoneColours, so each changed colour counts by itself.
bool SettingValue::Same(const GameSettings& a, const GameSettings& b) const {
    return std::visit(
        Overloaded{
            [&](ColourSlot c) { return a.StoneColours[c.Index] == b.StoneColours[c.Index]; },
            [&](auto f) { return a.*f == b.*f; },
        },
        Field);
}

void SettingValue::Copy(const GameSettings& from, GameSettings& to) const {
    std::visit(Overloaded{
                   [&](ColourSlot c) { to.StoneColours[c.Index] = from.StoneColours[c.Index]; },
                   [&](auto f) { to.*f = from.*f; },
               },
               Field);
}

// Built at the first call and constant afterwards, so the pointers and references that FindSetting
// and DialogSetting hand out stay valid while the program runs.
const std::vector<SettingValue>& GameSettingsTable() {
    static const std::vector<SettingValue> table = BuildTable();
    return table;
}

// Compares section and name exactly, case included. The pointer leads into the shared table and is
// not the caller's to delete.
const SettingValue* FindSetting(std::string_view section, std::string_view name) {
    const auto& table = GameSettingsTable();
    const auto it = std::find_if(table.begin(), table.end(), [&](const SettingValue& v) {
        return v.Section == section && v.Name == name;
    });
    return it == table.end() ? nullptr : &*it;
}

// Throws as well for a name that is in the table but not in the dialog: "Interval Drop" is found
// by FindSetting and still refused here.
const SettingValue& DialogSetting(std::string_view name) {
    const SettingValue* setting = FindSetting(ConfigSection, name);
    if (setting == nullptr || !setting->InDialog) {
        throw std::out_of_range("no dialog setting " + std::string(name));
    }
    return *setting;
}

// Flags are only ever raised, so several changes add up: different Rows and different Sounds
// together give ConfigKeyChanged, NewGame and LookChanged. Equal settings leave every flag false.
SaveEffects EffectsOfSave(const GameSettings& running, const GameSettings& saved) {
    SaveEffects effects;
    for (const SettingValue& setting : GameSettingsTable()) {
        if (setting.Same(running, saved)) {
            continue;
        }
        // A new SaveEffect needs a case here; without one a change of its values would set nothing
        // off.
        switch (setting.Effect) {
        case SaveEffect::NextGame:
            break;
        case SaveEffect::Look:
            effects.LookChanged = true;
            break;
        case SaveEffect::FieldLook:
            // The field's look is part of the look, so a caller that tests LookChanged alone still
            // notices this change.
            effects.LookChanged = effects.FieldLookChanged = true;
            break;
        case SaveEffect::NewGame:
            effects.NewGame = true;
            break;
        case SaveEffect::ConfigKey:
            // The board's configuration cannot change under a running game, so the switch of
            // statistics comes together with a new game.
            effects.ConfigKeyChanged = effects.NewGame = true;
            break;
        case SaveEffect::CountMode:
            effects.CountModeChanged = effects.NewGame = true;
            break;
        case SaveEffect::EndProgram:
            effects.EndProgram = true;
            break;
        }
    }
    return effects;
}

// Starts from the running settings so that values which need a new game stay as played: with Rows
// and Sounds both changed, the result has the new Sounds and the old Rows.
GameSettings WithLook(const GameSettings& running, const GameSettings& saved) {
    GameSettings adopted = running;
    for (const SettingValue& setting : GameSettingsTable()) {
        if (setting.Effect == SaveEffect::Look || setting.Effect == SaveEffect::FieldLook) {
            setting.Copy(saved, adopted);
        }
    }
    return adopted;
}

// The narrower counterpart of WithLook: Textured comes from drawn, while Sounds, whose effect is
// Look, stays as it is in settings.
GameSettings WithFieldLook(const GameSettings& settings, const GameSettings& drawn) {
    GameSettings kept = settings;
    for (const SettingValue& setting : GameSettingsTable()) {
        if (setting.Effect == SaveEffect::FieldLook) {
            setting.Copy(drawn, kept);
        }
    }
    return kept;
}

} // namespace tessalume

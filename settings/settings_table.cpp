#include "settings/settings_table.h"

#include "settings/store.h"

#include <algorithm>
#include <limits>

namespace tessalume {

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

using S = GameSettings;

constexpr const char* ShowPlayersName = "Spieler zeigen";
constexpr bool ShowPlayersDefault = true;

std::vector<SettingValue> BuildTable() {
    std::vector<SettingValue> table = {
        {ConfigSection, "Stein Höhe", &S::StoneHeight},
        {ConfigSection, "Stein Breite", &S::StoneWidth},
        {ConfigSection, "Anzahl Zeilen", &S::Rows},
        {ConfigSection, "Anzahl Spalten", &S::Columns},
        {ConfigSection, "Farben", &S::ColourCount},
    };
    for (int i = 0; i < StoneColourCount; ++i)
        table.push_back({ColourSection, "Farbe" + std::to_string(i), ColourSlot{i}});
    const std::vector<SettingValue> rest = {
        {ConfigSection, "Hintergrund-Modus", &S::BackMode},
        {ConfigSection, "Fenster anpassen", &S::FitWindow},
        {ConfigSection, "Hintergrund-Bildchen", &S::BackPicture},
        {ConfigSection, "Hintergrund-Verzeichnis", &S::BackFolder},
        {ConfigSection, "JPEG-Position", &S::FolderPosition},
        {ConfigSection, "Klänge", &S::Sounds},
        {ConfigSection, "Texturiert", &S::Textured},
        {ConfigSection, "Voyeur", &S::Voyeur},
        {ConfigSection, "Rahmen zeichnen", &S::DrawRect},
        {ConfigSection, "Actions", &S::Actions},
        {ConfigSection, "Action-Häufigkeit", &S::ActionFrequency},
        {ConfigSection, "Animationen", &S::Animations},
        {ConfigSection, "Auto-Drop", &S::AutoDrop},
        {ConfigSection, "Undo-Infos", &S::UndoInfos},
        {ConfigSection, "Low-Score", &S::LowScore},
        {ConfigSection, "Spielzeit", &S::PlayTime},
        {ConfigSection, "Ani-Interval Delete", &S::AniIntervalDelete},
        {ConfigSection, "Ani-Interval MoveStone", &S::AniIntervalMoveStone},
        {ConfigSection, "Ani-Interval MoveRow", &S::AniIntervalMoveRow},
        {ConfigSection, "Ani-Interval Drop", &S::AniIntervalDrop},
        {ConfigSection, "Neuer Stein alle", &S::NewStoneEvery},
        {ConfigSection, "Interval Drop", &S::DropInterval},
        {ConfigSection, "DropStone Offset", &S::DropStoneOffset},
        {ConfigSection, "Vorschau", &S::Preview},
        {ConfigSection, "Spiel fortsetzen", &S::ResumeGame},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

} // namespace

void SettingValue::Read(TSysComp& store, GameSettings& settings) const {
    static const GameSettings defaults;
    std::visit(
        Overloaded{
            [&](std::int32_t S::*f) { settings.*f = store.ReadRegInt(Section, Name, defaults.*f); },
            [&](std::uint8_t S::*f) {
                // Saturated rather than wrapped, so that 256 does not turn into 0.
                const std::int32_t v = store.ReadRegInt(Section, Name, defaults.*f);
                settings.*f = static_cast<std::uint8_t>(
                    std::clamp<std::int32_t>(v, 0, std::numeric_limits<std::uint8_t>::max()));
            },
            [&](bool S::*f) { settings.*f = store.ReadRegBool(Section, Name, defaults.*f); },
            [&](std::string S::*f) { settings.*f = store.ReadRegStr(Section, Name, defaults.*f); },
            [&](ColourSlot c) {
                const auto def = static_cast<std::int32_t>(defaults.StoneColours[c.Index]);
                settings.StoneColours[c.Index] =
                    static_cast<ColourValue>(store.ReadRegInt(Section, Name, def));
            },
        },
        Field);
}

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

const std::vector<SettingValue>& GameSettingsTable() {
    static const std::vector<SettingValue> table = BuildTable();
    return table;
}

const SettingValue* FindSetting(std::string_view section, std::string_view name) {
    const auto& table = GameSettingsTable();
    const auto it = std::find_if(table.begin(), table.end(), [&](const SettingValue& v) {
        return v.Section == section && v.Name == name;
    });
    return it == table.end() ? nullptr : &*it;
}

bool ReadShowPlayers(TSysComp& store) {
    return store.ReadRegBool(ConfigSection, ShowPlayersName, ShowPlayersDefault);
}

void SaveShowPlayers(TSysComp& store, bool show) {
    store.SaveRegBool(ConfigSection, ShowPlayersName, show);
}

} // namespace tessalume

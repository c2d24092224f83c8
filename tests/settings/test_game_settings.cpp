// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/field_fit.h"
#include "settings/language.h"
#include "settings/load_game_settings.h"
#include "settings/settings_limits.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "support/store_processes.h"
#include "support_store_files.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <variant>

using namespace tessalume;

namespace {

// Each row of the case tables below names its test.
constexpr auto ByName = [](const auto& info) { return std::string(info.param.Name); };

// The raw looks take the whole key, while the store takes sections relative to this root. Section
// "" is therefore Root itself in the file, and section "Konfiguration" is Root, a backslash and
// that name.
const std::string Root = TessalumeRoot;

using Stored = std::variant<std::int32_t, std::string>;
using FieldText = std::function<std::string(const GameSettings&)>;

// Turns a member pointer into a function that gives the field as text, so one table can hold
// numbers, switches and strings. A bool or an 8-bit number is widened to int by std::to_string, so
// true shows as "1" and a count of 12 as "12". The if constexpr is needed because std::to_string
// takes no std::string.
template <class T> FieldText Show(T GameSettings::*field) {
    return [field](const GameSettings& s) {
        if constexpr (std::is_same_v<T, std::string>)
            return s.*field;
        else
            return std::to_string(s.*field);
    };
}
// An array element has no member pointer of its own, so the index is captured instead. The text is
// decimal: a stored 0x123456 is expected as "1193046".
FieldText ShowColour(int i) {
    return [i](const GameSettings& s) { return std::to_string(s.StoneColours[i]); };
}

// Put and Load each open a store of their own on the same file and close it again, so whatever
// Load returns has gone through the file and not through the memory of an object that wrote it.
class GameSettingsTest : public ::testing::Test {
protected:
    // The program root is set before the store is handed out, because Put and Load name their
    // sections relative to it. The caller owns the store, and it must be gone before the fixture's
    // folder is removed.
    std::unique_ptr<TSysComp> Open() {
        auto store = std::make_unique<TSysComp>(folder.StoreFile());
        store->SetProgRoot(TessalumeRoot);
        return store;
    }
    // The alternative held by the variant decides the kind of row written. A case with 40 stores
    // an integer and one with "40" stores text, which is how the tables below produce a value of
    // the wrong kind.
    void Put(const std::string& section, const std::string& name, const Stored& value) {
        auto store = Open();
        if (const auto* i = std::get_if<std::int32_t>(&value))
            store->SaveRegInt(section, name, *i);
        else
            store->SaveRegStr(section, name, std::get<std::string>(value));
    }
    // Returns the settings as a starting game would get them. The store is a temporary that lives
    // until the end of the LoadGameSettings call, so it is closed before a test looks into the
    // file or opens it again.
    GameSettings Load(bool* versionChanged = nullptr) {
        GameSettings settings;
        // Start from values no store gives, so that an unread field shows.
        settings.StoneHeight = settings.Rows = settings.PlayTime = -99;
        // Text needs a marker too: without a stored picture an empty string is expected, which an
        // untouched field could otherwise give by chance.
        settings.BackPicture = "nicht gelesen";
        bool changed = false;
        LoadGameSettings(*Open(), settings, changed);
        // The caller's flag is overwritten whatever it held, as LoadGameSettings works on a local
        // one that begins as false. A test can thus preset its flag to the wrong answer to be sure
        // that this line ran.
        if (versionChanged)
            *versionChanged = changed;
        return settings;
    }

    // GoogleTest builds a new fixture for each test and each table row, so every case begins in an
    // empty folder and no stored value can leak from one case into the next.
    TempFolder folder;
};

// ---- Every value is read from its own name ----

struct StoredValueCase {
    const char* Name;
    // Relative to the program root, not the full key that RawValue takes.
    std::string Section;
    std::string ValueName;
    // Its C++ type matters as much as its value: a string literal here becomes a text row and a
    // number an integer row.
    Stored Value;
    FieldText Field;
    // What the field shows after loading, which differs from Value where the load corrects it: 16
    // colours stored give "15", and -3 give "1".
    std::string Expected;
};

// Joins the store fixture with the table parameter, so that both tables below run through the same
// single test body.
class StoredValue : public GameSettingsTest,
                    public ::testing::WithParamInterface<StoredValueCase> {};

// Only one value is stored per case; everything else is absent. For SixteenColours, Put writes 16
// under "Farben", Load corrects it to 15, and Show turns that into the text "15" that is compared.
// A name misspelt on either side would leave the default, which the rows of the first table avoid
// as their expected value.
TEST_P(StoredValue, ReachesItsFieldCheckedAndCorrected) {
    const StoredValueCase& c = GetParam();
    Put(c.Section, c.ValueName, c.Value);
    EXPECT_EQ(c.Field(Load()), c.Expected);
}

// Section of every table row except the colours, which lie in "User-Farben". The version and the
// language lie in neither but directly in the root.
constexpr const char* K = "Konfiguration";

// The names as a player editing the store sees them; each row stores a value no default has.
INSTANTIATE_TEST_SUITE_P(
    EachName, StoredValue,
    ::testing::Values(
        StoredValueCase{"StoneHeight", K, "Stein Höhe", 33, Show(&GameSettings::StoneHeight), "33"},
        StoredValueCase{"StoneWidth", K, "Stein Breite", 34, Show(&GameSettings::StoneWidth), "34"},
        StoredValueCase{"Rows", K, "Anzahl Zeilen", 35, Show(&GameSettings::Rows), "35"},
        StoredValueCase{"Columns", K, "Anzahl Spalten", 36, Show(&GameSettings::Columns), "36"},
        StoredValueCase{"ColourCount", K, "Farben", 12, Show(&GameSettings::ColourCount), "12"},
        StoredValueCase{"Colour0", "User-Farben", "Farbe0", 0x123456, ShowColour(0), "1193046"},
        StoredValueCase{"Colour14", "User-Farben", "Farbe14", 0x010203, ShowColour(14), "66051"},
        StoredValueCase{"BackMode", K, "Hintergrund-Modus", 2, Show(&GameSettings::BackMode), "2"},
        StoredValueCase{"FitWindow", K, "Fenster anpassen", 0, Show(&GameSettings::FitWindow), "0"},
        StoredValueCase{"BackPicture", K, "Hintergrund-Bildchen", "/b/ä.jpg",
                        Show(&GameSettings::BackPicture), "/b/ä.jpg"},
        StoredValueCase{"BackFolder", K, "Hintergrund-Verzeichnis", "/bilder/",
                        Show(&GameSettings::BackFolder), "/bilder/"},
        StoredValueCase{"FolderPosition", K, "JPEG-Position", 4,
                        Show(&GameSettings::FolderPosition), "4"},
        StoredValueCase{"Sounds", K, "Klänge", 0, Show(&GameSettings::Sounds), "0"},
        StoredValueCase{"Textured", K, "Texturiert", 0, Show(&GameSettings::Textured), "0"},
        StoredValueCase{"Voyeur", K, "Voyeur", 1, Show(&GameSettings::Voyeur), "1"},
        StoredValueCase{"DrawRect", K, "Rahmen zeichnen", 0, Show(&GameSettings::DrawRect), "0"},
        StoredValueCase{"Actions", K, "Actions", 1, Show(&GameSettings::Actions), "1"},
        StoredValueCase{"ActionFrequency", K, "Action-Häufigkeit", 9,
                        Show(&GameSettings::ActionFrequency), "9"},
        StoredValueCase{"Animations", K, "Animationen", 0, Show(&GameSettings::Animations), "0"},
        StoredValueCase{"AutoDrop", K, "Auto-Drop", 1, Show(&GameSettings::AutoDrop), "1"},
        StoredValueCase{"UndoInfos", K, "Undo-Infos", 0, Show(&GameSettings::UndoInfos), "0"},
        StoredValueCase{"LowScore", K, "Low-Score", 0, Show(&GameSettings::LowScore), "0"},
        StoredValueCase{"PlayTime", K, "Spielzeit", 120, Show(&GameSettings::PlayTime), "120"},
        StoredValueCase{"AniDelete", K, "Ani-Interval Delete", 51,
                        Show(&GameSettings::AniIntervalDelete), "51"},
        StoredValueCase{"AniMoveStone", K, "Ani-Interval MoveStone", 31,
                        Show(&GameSettings::AniIntervalMoveStone), "31"},
        StoredValueCase{"AniMoveRow", K, "Ani-Interval MoveRow", 52,
                        Show(&GameSettings::AniIntervalMoveRow), "52"},
        StoredValueCase{"AniDrop", K, "Ani-Interval Drop", 151,
                        Show(&GameSettings::AniIntervalDrop), "151"},
        StoredValueCase{"NewStoneEvery", K, "Neuer Stein alle", 8,
                        Show(&GameSettings::NewStoneEvery), "8"},
        StoredValueCase{"DropInterval", K, "Interval Drop", 401, Show(&GameSettings::DropInterval),
                        "401"},
        StoredValueCase{"DropStoneOffset", K, "DropStone Offset", 6,
                        Show(&GameSettings::DropStoneOffset), "6"},
        StoredValueCase{"Preview", K, "Vorschau", 0, Show(&GameSettings::Preview), "0"},
        StoredValueCase{"ResumeGame", K, "Spiel fortsetzen", 0, Show(&GameSettings::ResumeGame),
                        "0"}),
    ByName);

// Values only a hand edit puts in the store, each decided once.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, StoredValue,
    ::testing::Values(
        StoredValueCase{"AllFifteenColours", K, "Farben", 15, Show(&GameSettings::ColourCount),
                        "15"},
        StoredValueCase{"TwoColours", K, "Farben", 2, Show(&GameSettings::ColourCount), "2"},
        StoredValueCase{"NoColours", K, "Farben", 0, Show(&GameSettings::ColourCount), "1"},
        StoredValueCase{"NegativeColours", K, "Farben", -3, Show(&GameSettings::ColourCount), "1"},
        StoredValueCase{"SixteenColours", K, "Farben", 16, Show(&GameSettings::ColourCount), "15"},
        // Would wrap to 0 in 8 bits.
        StoredValueCase{"ColoursBeyond8Bits", K, "Farben", 256, Show(&GameSettings::ColourCount),
                        "15"},
        StoredValueCase{"ActionFrequencyZero", K, "Action-Häufigkeit", 0,
                        Show(&GameSettings::ActionFrequency), "1"},
        StoredValueCase{"ActionFrequencyNegative", K, "Action-Häufigkeit", -40,
                        Show(&GameSettings::ActionFrequency), "1"},
        StoredValueCase{"NewStoneEveryZero", K, "Neuer Stein alle", 0,
                        Show(&GameSettings::NewStoneEvery), "1"},
        StoredValueCase{"FolderPositionBeforeTheFirst", K, "JPEG-Position", -1,
                        Show(&GameSettings::FolderPosition), "-1"},
        StoredValueCase{"FolderPositionFarBelow", K, "JPEG-Position", -7,
                        Show(&GameSettings::FolderPosition), "-1"},
        // An unknown mode is the built-in picture, as the dialog shows it.
        StoredValueCase{"BackModeBeyond8Bits", K, "Hintergrund-Modus", 256,
                        Show(&GameSettings::BackMode), "0"},
        StoredValueCase{"BackModeJustBeyondGray", K, "Hintergrund-Modus", 4,
                        Show(&GameSettings::BackMode), "0"},
        StoredValueCase{"BackModeHighest8Bit", K, "Hintergrund-Modus", 255,
                        Show(&GameSettings::BackMode), "0"},
        StoredValueCase{"BackModeGray", K, "Hintergrund-Modus", 3, Show(&GameSettings::BackMode),
                        "3"},
        StoredValueCase{"ColourOfTheSpecialStones", "User-Farben", "Farbe4",
                        static_cast<std::int32_t>(ActionColour), ShowColour(4),
                        std::to_string(DefaultStoneColours[4])},
        StoredValueCase{"ColourAllBitsSet", "User-Farben", "Farbe5", -1, ShowColour(5),
                        std::to_string(DefaultStoneColours[5])},
        StoredValueCase{"ColourBlack", "User-Farben", "Farbe6", 0, ShowColour(6),
                        std::to_string(DefaultStoneColours[6])},
        StoredValueCase{"ColourWhite", "User-Farben", "Farbe7", 0x00FFFFFF, ShowColour(7),
                        std::to_string(DefaultStoneColours[7])},
        StoredValueCase{"ColourNearlyWhite", "User-Farben", "Farbe8", 0x00FFFFFE, ShowColour(8),
                        "16777214"},
        StoredValueCase{"BoolStoredAsFive", K, "Voyeur", 5, Show(&GameSettings::Voyeur), "1"},
        StoredValueCase{"BoolStoredAsText", K, "Fenster anpassen", "0",
                        Show(&GameSettings::FitWindow), "1"},
        StoredValueCase{"IntStoredAsText", K, "Anzahl Zeilen", "40", Show(&GameSettings::Rows),
                        "16"},
        StoredValueCase{"StringStoredAsInt", K, "Hintergrund-Bildchen", 5,
                        Show(&GameSettings::BackPicture), ""},
        // A timer of 0 ms would spin; one of 24 days would hold the first move that long.
        StoredValueCase{"AniDeleteZero", K, "Ani-Interval Delete", 0,
                        Show(&GameSettings::AniIntervalDelete), "1"},
        StoredValueCase{"AniMoveStoneOfDays", K, "Ani-Interval MoveStone", 2147483647,
                        Show(&GameSettings::AniIntervalMoveStone), "1000"},
        StoredValueCase{"AniMoveRowNegative", K, "Ani-Interval MoveRow", -50,
                        Show(&GameSettings::AniIntervalMoveRow), "1"},
        StoredValueCase{"AniDropJustTooLong", K, "Ani-Interval Drop", 1001,
                        Show(&GameSettings::AniIntervalDrop), "1000"},
        StoredValueCase{"AniDropLongest", K, "Ani-Interval Drop", 1000,
                        Show(&GameSettings::AniIntervalDrop), "1000"},
        StoredValueCase{"DropIntervalZero", K, "Interval Drop", 0,
                        Show(&GameSettings::DropInterval), "1"},
        StoredValueCase{"DropIntervalOfDays", K, "Interval Drop", 2147483647,
                        Show(&GameSettings::DropInterval), "1000"},
        // Used as they are; the window refuses a field it cannot build.
        StoredValueCase{"RowsZero", K, "Anzahl Zeilen", 0, Show(&GameSettings::Rows), "0"},
        StoredValueCase{"HugeStones", K, "Stein Breite", 1000000, Show(&GameSettings::StoneWidth),
                        "1000000"}),
    ByName);

// Checks both sides of a first start: the settings that come out and the rows that are left
// behind. The second matters because a load that wrote its defaults back would fix them in the
// player's store.
TEST_F(GameSettingsTest, AnEmptyStoreGivesTheDefaultsAndGetsOnlyTheMarkers) {
    bool changed = false;
    const GameSettings s = Load(&changed);
    const GameSettings d;
    // A missing version counts as a change, just like an older one.
    EXPECT_TRUE(changed);
    // The defaults are written out as literals, so changing one in the game means changing it here
    // as well. For StoneHeight and Rows the match also proves that the load replaced the -99 set
    // by the fixture.
    EXPECT_EQ(std::tie(s.StoneHeight, s.StoneWidth, s.Rows, s.Columns, s.ColourCount),
              std::make_tuple(21, 20, 16, 10, std::uint8_t{5}));
    // With no colour stored, the whole array must match, not just the five colours in use.
    EXPECT_EQ(s.StoneColours, DefaultStoneColours);
    EXPECT_EQ(std::tie(s.BackMode, s.FitWindow, s.BackPicture, s.BackFolder, s.FolderPosition),
              std::make_tuple(std::uint8_t{bmStandard}, true, std::string(), std::string(), 0));
    EXPECT_EQ(std::tie(s.Sounds, s.Textured, s.Voyeur, s.DrawRect, s.Actions, s.Animations,
                       s.AutoDrop, s.UndoInfos, s.LowScore, s.Preview),
              std::make_tuple(true, true, false, true, false, true, false, true, true, true));
    EXPECT_EQ(std::tie(s.ActionFrequency, s.PlayTime, s.AniIntervalDelete, s.AniIntervalMoveStone,
                       s.AniIntervalMoveRow, s.AniIntervalDrop, s.NewStoneEvery, s.DropInterval,
                       s.DropStoneOffset),
              std::make_tuple(30, 90, 50, 30, 50, 150, 7, 400, 5));
    // Type 4 is how an integer lies in the file. Data holds SQL's quote() of the value, so the
    // integer gives a bare 3, while text would carry quotation marks inside the string.
    EXPECT_EQ(RawValue(folder.StoreFile(), Root, "Version"), (RawRow{4, "3"}));
    // Only the presence of the language is checked, not which one was chosen.
    EXPECT_TRUE(RawValue(folder.StoreFile(), Root, "Sprache").has_value());
    // The two rows are the version and the language just looked up. A third would mean that the
    // load had stored a setting the player never chose.
    EXPECT_EQ(RawValueCount(folder.StoreFile()), 2);
}

struct VersionCase {
    const char* Name;
    // Without a value no row is written at all, which is a different case from a row with an old
    // or odd value.
    std::optional<Stored> Value;
    // What the first load must report; the second load must report no change in every case.
    bool Changed;
};

class Version : public GameSettingsTest, public ::testing::WithParamInterface<VersionCase> {};

// The first load reports the change and also puts the current version in the store, so the second
// finds nothing to report. With CurrentAsText, the text "3" counts as a change and is replaced by
// the integer 3, as the raw look confirms.
TEST_P(Version, AnythingButThreeIsAChangeOnlyUntilTheNextLoad) {
    const VersionCase& c = GetParam();
    if (c.Value)
        Put("", "Version", *c.Value);
    // Starts as the opposite of the expected answer, so the comparison fails if the flag is never
    // written.
    bool changed = !c.Changed;
    Load(&changed);
    EXPECT_EQ(changed, c.Changed);
    EXPECT_EQ(RawValue(folder.StoreFile(), Root, "Version"), (RawRow{4, "3"}));
    Load(&changed);
    EXPECT_FALSE(changed);
}

// The kind of the row counts, not just its content: the integer 3 is current, the text "3" is not.
INSTANTIATE_TEST_SUITE_P(Store, Version,
                         ::testing::Values(VersionCase{"Absent", std::nullopt, true},
                                           VersionCase{"Older", Stored{2}, true},
                                           VersionCase{"Current", Stored{3}, false},
                                           VersionCase{"CurrentAsText", Stored{"3"}, true}),
                         ByName);

// Another program holds the store so that nobody may even read it while the game starts: the
// game starts with the defaults at once, sees no change of layout and writes nothing, so that the
// player's store is as it was when the lock ends.
TEST_F(GameSettingsTest, AStoreLockedAtTheStartGivesTheDefaultsAndIsLeftAsItWas) {
    // Version 2 would normally be reported as a change, so the false expected under the lock shows
    // that an unreadable version is not taken for an old or missing one.
    Put("", "Version", 2);
    // Differs from the default of 16, so it can be told whether the row was read.
    Put(K, "Anzahl Zeilen", 33);
    // Has to come after both Put calls, which still need to write to the file.
    LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Everything);
    bool changed = true;
    const GameSettings s = Load(&changed);
    EXPECT_FALSE(changed);
    // Rows and StoneHeight began as -99 in Load, so the defaults here were really filled in
    // although nothing could be read.
    EXPECT_EQ(s.Rows, GameSettings().Rows);
    EXPECT_EQ(s.StoneHeight, GameSettings().StoneHeight);
    // The lock shuts out every reader, so it must end before the raw looks below can open the
    // file.
    EXPECT_TRUE(holder.Release());
    // Still 2, and the language is still absent: the locked start neither replaced the version nor
    // added its marker.
    EXPECT_EQ(RawValue(folder.StoreFile(), Root, "Version"), (RawRow{4, "2"}));
    EXPECT_EQ(RawValue(folder.StoreFile(), Root, "Sprache"), std::nullopt);

    // Once the lock is gone the store is read as it is, and the marker goes in.
    EXPECT_EQ(Load(&changed).Rows, 33);
    // The change that went unreported under the lock is reported now, because the old version
    // stayed in place.
    EXPECT_TRUE(changed);
    EXPECT_EQ(RawValue(folder.StoreFile(), Root, "Version"), (RawRow{4, "3"}));
}

// Compares the whole array, so a colour that lands one place off or disturbs a neighbour shows.
// The names count from zero: "Farbe3" belongs to index 3.
TEST_F(GameSettingsTest, OneStoredColourReplacesOnlyItsEntry) {
    Put("User-Farben", "Farbe3", 0x00ABCDEF);
    auto expected = DefaultStoneColours;
    expected[3] = 0x00ABCDEF;
    EXPECT_EQ(Load().StoneColours, expected);
}

struct LanguageCase {
    // Inside this struct the name means the plain number in the store, not the variant type
    // declared above.
    std::int32_t Stored;
    int Offset;
};

class Language : public GameSettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

// The load passes the language on through the shared LanguageOffset and not through the settings.
// It is set to -1 first, which no case expects, so a load that left it alone would fail.
TEST_P(Language, OnlyTheThreeBlocksAreKept) {
    Put("", "Sprache", GetParam().Stored);
    LanguageOffset = -1;
    Load();
    EXPECT_EQ(LanguageOffset, GetParam().Offset);
}

// Other numbers become 1000 and are not moved to the nearest block: 3000 does not become 2000.
// These cases have no name, so GoogleTest numbers them.
INSTANTIATE_TEST_SUITE_P(Store, Language,
                         ::testing::Values(LanguageCase{0, 0}, LanguageCase{1000, 1000},
                                           LanguageCase{2000, 2000}, LanguageCase{3000, 1000},
                                           LanguageCase{500, 1000}, LanguageCase{-1000, 1000}));

// Saves through the settings table and reads back through LoadGameSettings, so the two must agree
// on the name and kind of each value changed here.
TEST_F(GameSettingsTest, EveryValueSurvivesASaveAndTheNextLoad) {
    // The values differ from what an empty store gives, such as 7 for 21 and 39 for 10; a field
    // that was not saved would come back as its default and be noticed.
    GameSettings changed;
    changed.StoneHeight = 7;
    changed.Columns = 39;
    changed.ColourCount = 9;
    // The last of the fifteen colours, and nearly black: a stored 0 would be replaced by the
    // default, while this value must be kept.
    changed.StoneColours[14] = 0x00010101;
    changed.BackMode = bmFolder;
    changed.BackFolder = "/home/jörg/Bilder/";
    changed.Voyeur = true;
    changed.LowScore = false;
    changed.DropStoneOffset = 2;
    changed.Preview = false;
    {
        // The inner block closes this store before Load opens its own.
        auto store = Open();
        // Each entry takes its own value out of the settings and writes it, so a setting missing
        // from the table would not be saved by this loop.
        for (const SettingValue& v : GameSettingsTable())
            v.Save(*store, changed);
    }
    const GameSettings s = Load();
    EXPECT_EQ(std::tie(s.StoneHeight, s.Columns, s.ColourCount, s.StoneColours, s.BackMode,
                       s.BackFolder, s.Voyeur, s.LowScore, s.DropStoneOffset, s.Preview),
              std::tie(changed.StoneHeight, changed.Columns, changed.ColourCount,
                       changed.StoneColours, changed.BackMode, changed.BackFolder, changed.Voyeur,
                       changed.LowScore, changed.DropStoneOffset, changed.Preview));
    // FindSetting gives null for an unknown name, so this must stop the test before the next line
    // follows the pointer.
    ASSERT_NE(FindSetting("Konfiguration", "Voyeur"), nullptr);
    EXPECT_EQ(FindSetting("Konfiguration", "Voyeur")->Name, "Voyeur");
    // This value lies in the same section but not in the table; it has its own pair of functions,
    // tested next.
    EXPECT_EQ(FindSetting("Konfiguration", "Spieler zeigen"), nullptr);
}

// A missing row means true, so only hiding the players needs a row. The raw look uses its own
// connection while the store is still open, which shows that the value has already reached the
// file.
TEST_F(GameSettingsTest, ShowPlayersIsTrueUntilHidden) {
    auto store = Open();
    EXPECT_TRUE(ReadShowPlayers(*store));
    SaveShowPlayers(*store, false);
    EXPECT_FALSE(ReadShowPlayers(*store));
    EXPECT_EQ(RawValue(folder.StoreFile(), Root + "\\Konfiguration", "Spieler zeigen"),
              (RawRow{4, "0"}));
}

// ---- The size of the field ----

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

struct FitCase {
    const char* Name;
    std::int32_t Rows, Columns, StoneWidth, StoneHeight;
    std::int32_t PictureWidth, PictureHeight;
    // Columns come first here, although the case gives Rows before Columns: {15, 11} means 15
    // columns and 11 rows.
    FieldCounts Expected;
};

class FitField : public ::testing::TestWithParam<FitCase> {};

// Works on settings in memory alone, so it needs neither a store nor the fixture with its folder.
TEST_P(FitField, TakesThePicturesProportions) {
    const FitCase& c = GetParam();
    GameSettings s;
    s.Rows = c.Rows;
    s.Columns = c.Columns;
    s.StoneWidth = c.StoneWidth;
    s.StoneHeight = c.StoneHeight;
    EXPECT_EQ(FitFieldToPicture(s, c.PictureWidth, c.PictureHeight), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fitting, FitField,
    ::testing::Values(FitCase{"BuiltInPicture", 16, 10, 20, 21, 300, 503, {10, 16}},
                      FitCase{"Landscape", 16, 10, 20, 21, 640, 480, {15, 11}},
                      FitCase{"GrayPicture", 16, 10, 20, 21, 10, 16, {10, 16}},
                      // w = 2.5 and 3.5: halves go to the even neighbour.
                      FitCase{"HalfRoundsDown", 5, 5, 1, 1, 1, 4, {2, 12}},
                      FitCase{"HalfRoundsUp", 7, 7, 1, 1, 1, 4, {4, 12}},
                      // Too high or too wide for a single stone: one column or row remains.
                      FitCase{"NeedleHigh", 16, 10, 20, 21, 1, Int32Max, {1, 160}},
                      FitCase{"NeedleWide", 16, 10, 20, 21, Int32Max, 1, {572046, 1}}),
    ByName);

// Has no expected counts, since each case must end in the same kind of exception.
struct FitFailureCase {
    const char* Name;
    std::int32_t Rows, Columns, StoneWidth, StoneHeight;
    std::int32_t PictureWidth, PictureHeight;
};

class FitFieldFailure : public ::testing::TestWithParam<FitFailureCase> {};

// EXPECT_THROW accepts std::runtime_error and types derived from it; another kind of exception
// fails the test as surely as a returned result.
TEST_P(FitFieldFailure, FailsInsteadOfDividingByZeroOrOverflowing) {
    const FitFailureCase& c = GetParam();
    GameSettings s;
    s.Rows = c.Rows;
    s.Columns = c.Columns;
    s.StoneWidth = c.StoneWidth;
    s.StoneHeight = c.StoneHeight;
    EXPECT_THROW(FitFieldToPicture(s, c.PictureWidth, c.PictureHeight), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Fitting, FitFieldFailure,
    ::testing::Values(FitFailureCase{"EmptyPicture", 16, 10, 20, 21, 0, 0},
                      FitFailureCase{"PictureWithoutHeight", 16, 10, 20, 21, 640, 0},
                      FitFailureCase{"NoStoneHeight", 16, 10, 20, 0, 640, 480},
                      FitFailureCase{"NegativeRows", -16, 10, 20, 21, 640, 480},
                      FitFailureCase{"AreaBeyond32Bits", 40000, 40000, 20, 21, 640, 480}),
    ByName);

} // namespace

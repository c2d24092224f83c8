// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/config_key.h"

#include <gtest/gtest.h>
#include <string>

using namespace tessalume;

namespace {

// Checks the text key that BuildConfigKey makes from game settings, by copying each table row into
// a GameSettings and comparing the result with a literal key. The statistics store names its
// sections by these keys, so a changed key would leave earlier results unread.
struct KeyCase {
    const char* Name;
    int Columns, Rows, Colours;
    bool Actions, AutoDrop;
    int PlayTime;
    bool LowScore;
    const char* Expected;
};

class ConfigKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConfigKeyTable, IsBuiltFieldByField) {
    const KeyCase& c = GetParam();
    GameSettings settings;
    settings.Columns = c.Columns;
    settings.Rows = c.Rows;
    settings.ColourCount = static_cast<std::uint8_t>(c.Colours);
    settings.Actions = c.Actions;
    settings.AutoDrop = c.AutoDrop;
    settings.PlayTime = c.PlayTime;
    settings.LowScore = c.LowScore;
    EXPECT_EQ(BuildConfigKey(settings), c.Expected);
}

// BigBoardAllOn splits into 20, 20, 12, A, 090, H, 00. Columns, rows and play time are zero-padded
// but colours are not, so two-digit colour counts give 13 characters instead of 12. Without
// auto-drop the play time stays 000.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigKeyTable,
    ::testing::Values(
        KeyCase{"Defaults", 10, 16, 5, false, false, 90, true, "101650000000"},
        KeyCase{"DefaultsHighScore", 10, 16, 5, false, false, 90, false, "101650000H00"},
        KeyCase{"BigBoardAllOn", 20, 20, 12, true, true, 90, false, "202012A090H00"},
        KeyCase{"SmallAutoDrop", 6, 8, 2, false, true, 10, true, "060820010000"},
        KeyCase{"PlayTimeIgnoredWithoutAutoDrop", 6, 8, 2, false, false, 10, true, "060820000000"},
        KeyCase{"ThreeDigitPlayTime", 40, 40, 15, true, true, 999, true, "404015A999000"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ConfigKey, DefaultSettingsGiveTheDefaultKey) {
    EXPECT_EQ(BuildConfigKey(GameSettings{}), "101650000000");
}

} // namespace

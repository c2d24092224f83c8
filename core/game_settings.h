// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/stone.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessalume {

enum BackgroundMode : std::uint8_t { bmStandard = 0, bmPicture = 1, bmFolder = 2, bmGray = 3 };

inline constexpr int StoneColourCount = 15;

inline constexpr std::array<ColourValue, StoneColourCount> DefaultStoneColours{
    0x000000FF, 0x00FF0000, 0x00008000, 0x000080FF, 0x00C0C0C0, 0x00008080, 0x0000FF00, 0x00808000,
    0x00800000, 0x00000080, 0x0000FFFF, 0x00FF00FF, 0x00800080, 0x00FFFF00, 0x00808080,
};

// Everything the game remembers about how it is played and shown. Filled from the store by
// LoadGameSettings (settings/) at every game start; the defaults here are the store's defaults.
struct GameSettings {
    std::int32_t StoneHeight = 21;
    std::int32_t StoneWidth = 20;
    std::int32_t Rows = 16;
    std::int32_t Columns = 10;
    std::uint8_t ColourCount = 5;
    std::array<ColourValue, StoneColourCount> StoneColours = DefaultStoneColours;
    std::uint8_t BackMode = bmStandard;
    bool FitWindow = true;
    std::string BackPicture;
    std::string BackFolder;
    std::int32_t FolderPosition = 0;
    bool Sounds = true;
    bool Textured = true;
    bool Voyeur = false;
    bool DrawRect = true;
    bool Actions = false;
    std::int32_t ActionFrequency = 30;
    bool Animations = true;
    bool AutoDrop = false;
    bool UndoInfos = true;
    bool LowScore = true;
    std::int32_t PlayTime = 90;
    std::int32_t AniIntervalDelete = 50;
    std::int32_t AniIntervalMoveStone = 30;
    std::int32_t AniIntervalMoveRow = 50;
    std::int32_t AniIntervalDrop = 150;
    std::int32_t NewStoneEvery = 7;
    std::int32_t DropInterval = 400;
    std::int32_t DropStoneOffset = 5;
    // The group under the pointer or the keyboard cursor is outlined and told on the message line.
    bool Preview = true;
    // The game in progress is kept at the end of the program and continued at the next start.
    bool ResumeGame = true;
};

} // namespace tessalume

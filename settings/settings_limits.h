#pragma once

#include "core/game_settings.h"

#include <cstdint>

// A store edited by hand can hold values that no dialog allows. The ones the game cannot play
// with are corrected here, once, where the settings enter the game.

// The largest field the game builds: its width and height in pixels, and its cells.
inline constexpr std::int64_t MaxFieldPixels = 16384;
inline constexpr std::int64_t MaxFieldCells = 1'000'000;

// ColourCount into 1 … StoneColourCount; ActionFrequency and NewStoneEvery (each "one chance
// in N") at least 1; FolderPosition at least -1 (before the first picture); a colour with any of
// bits 24-31 set, which would pass for one of the game's own marks, becomes its default colour.
void BringIntoLimits(GameSettings& settings);

// Throws std::runtime_error when a field of these counts and stone sizes cannot be built:
// any of them below 1, the field wider or higher than MaxFieldPixels, or more than
// MaxFieldCells cells. Start-up reports it like any other failure to start.
void CheckFieldGeometry(std::int32_t columns, std::int32_t rows, std::int32_t stoneWidth,
                        std::int32_t stoneHeight);

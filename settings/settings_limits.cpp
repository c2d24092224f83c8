// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_limits.h"

#include <algorithm>

namespace tessalume {

namespace {

constexpr ColourValue ColourBits = 0x00FFFFFF;
// White marks an empty cell when the field is drawn, and black marks a stone's group when the
// hints window counts it: neither can be a stone's colour.
constexpr ColourValue Black = 0x00000000;
constexpr ColourValue White = 0x00FFFFFF;

void BringIntervalIntoLimits(std::int32_t& ms) {
    ms = std::clamp(ms, MinIntervalMs, MaxIntervalMs);
}

} // namespace

void BringIntoLimits(GameSettings& settings) {
    settings.ColourCount = std::clamp<std::uint8_t>(settings.ColourCount, 1, StoneColourCount);
    settings.ActionFrequency = std::max(settings.ActionFrequency, 1);
    settings.NewStoneEvery = std::max(settings.NewStoneEvery, 1);
    // An unknown mode would prepare no picture at all, and every start would fail until the
    // dialog is saved; the dialog shows such a store as the built-in picture too.
    if (settings.BackMode > bmGray)
        settings.BackMode = bmStandard;
    // The folder rotation steps on from this index before using it: -1 still leads to the
    // first picture, anything lower would point before it.
    settings.FolderPosition = std::max(settings.FolderPosition, -1);
    for (std::int32_t* interval :
         {&settings.AniIntervalDelete, &settings.AniIntervalMoveStone, &settings.AniIntervalMoveRow,
          &settings.AniIntervalDrop, &settings.DropInterval})
        BringIntervalIntoLimits(*interval);
    for (int i = 0; i < StoneColourCount; ++i)
        if ((settings.StoneColours[i] & ~ColourBits) != 0 || settings.StoneColours[i] == Black ||
            settings.StoneColours[i] == White)
            settings.StoneColours[i] = DefaultStoneColours[i];
}

} // namespace tessalume

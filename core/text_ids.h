// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessalume {

// Numbers of the texts in the string table that the rules speak of: the messages of a move, an
// undo and a redo. Text N of the current language is the entry LanguageOffset + N;
// settings/text_ids.h holds every other text and the list of them all.
namespace TextId {

// clang-format off
#define TESSALUME_CORE_TEXT_IDS(TEXT)                                                              \
    TEXT(NoLuck, 53)                                                                               \
    TEXT(GameOver, 54)                                                                             \
    TEXT(YouWon, 55)                                                                               \
    TEXT(RestoringGame, 56)                                                                        \
    TEXT(TakingBack, 57)                                                                           \
    TEXT(ThrowingStone, 61)                                                                        \
    TEXT(ThatIsThePicture, 103)                                                                    \
    TEXT(RockRefused, 105)                                                                         \
    TEXT(RedoNotInAutoDrop, 700)                                                                   \
    TEXT(NothingToRedo, 701)
// clang-format on

#define TESSALUME_TEXT_ID(name, id) inline constexpr int name = id;
TESSALUME_CORE_TEXT_IDS(TESSALUME_TEXT_ID)
#undef TESSALUME_TEXT_ID

} // namespace TextId

} // namespace tessalume

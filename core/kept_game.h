// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board_number.h"
#include "core/game.h"
#include "core/game_settings.h"
#include "core/played_move.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessalume {

// A game in progress as it is kept across a restart: enough to draw its board again from its
// number and replay its moves, and what the replay must come to, to check the value against.
struct KeptGame {
    BoardNumber Number = FirstBoardNumber;
    std::string ConfigKey;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    // One per cell in cell order: EmptyCell, a palette index for a normal stone, or
    // SpecialCell + the kind.
    std::vector<std::uint8_t> Cells;
    std::int32_t Score = 0;
    std::vector<PlayedMove> Played;
    // The cells redo would click, the next one last.
    std::vector<std::int32_t> Redo;
    bool AutoDrop = false;
    // A hint was used: the game has no place in the best list.
    bool HintUsed = false;
    std::int32_t SecondsLeft = 0;
    std::vector<RampStone> Ramp;

    static constexpr std::uint8_t EmptyCell = 0xFF;
    static constexpr std::uint8_t SpecialCell = 0x80;
    bool operator==(const KeptGame&) const = default;
};

// The bytes of a kept game, versioned. Colours are kept as palette indices (PlayedMove::Colour
// and RampStone::Colour too); the colour of the special stones as ActionIndex.
inline constexpr std::uint8_t ActionIndex = 0xFF;
std::vector<std::uint8_t> EncodeKeptGame(const KeptGame& kept);
// None for bytes that are not exactly one kept game of this version.
std::optional<KeptGame> DecodeKeptGame(std::span<const std::uint8_t> bytes);

// What a running game keeps, with the seconds left of its count-down; none for a game that cannot
// be continued from its number (a board laid out by hand, a finished game, a stone of no colour of
// the palette).
std::optional<KeptGame> KeepGame(const Game& game, std::string_view configKey,
                                 std::int32_t secondsLeft);

enum class KeptGameFault : std::uint8_t {
    None,
    Damaged,            // cut, or not a kept game of this version
    OtherConfiguration, // kept under another configuration key
    DoesNotFit,         // a board of another size than the configuration's
    DoesNotReplay,      // a move refused, or the replay ends elsewhere than the value says
};

struct ContinuedGame {
    KeptGameFault Fault = KeptGameFault::None;
    std::unique_ptr<Game> Play;
    // The board the game started from, the board of its number.
    Board Start;
    bool HintUsed = false;
    std::int32_t SecondsLeft = 0;
};

// Draws the board of the kept number in the configuration of now (its settings, key and field
// size) and replays the kept moves on it. The game is given back only when everything the value
// says agrees with the replay.
ContinuedGame ContinueGame(const KeptGame& kept, const GameSettings& settings,
                           std::string_view configKey, int columns, int rows);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kept_game.h"

#include <algorithm>

namespace tessalume {

namespace {

// Takes down a running game as a KeptGame and brings it back by playing it again. KeepGame copies
// the board, the moves and, with AutoDrop, the ramp, turning colours into palette indices.
// ContinueGame draws the board of the kept number, runs Replay over the moves and compares score
// and cells before it hands the game out. Both directions go through the same index and cell
// mappings, so a change to one of them changes what still compares equal.
int PaletteSize(const GameSettings& settings) {
    // The clamp keeps every palette access inside StoneColours, whatever ColourCount holds.
    return std::clamp<int>(settings.ColourCount, 1, StoneColourCount);
}

// The palette index of a stone's colour; none for a colour the palette does not hold.
std::optional<std::uint8_t> IndexOf(StoneKind kind, ColourValue colour,
                                    const GameSettings& settings) {
    if (kind != StoneKind::Normal) {
        return colour == ActionColour ? std::optional<std::uint8_t>(ActionIndex) : std::nullopt;
    }
    // The first match wins. If the palette holds a colour twice, at 2 and 4, both are kept as 2,
    // which gives the same colour back.
    for (int i = 0; i < PaletteSize(settings); ++i) {
        if (settings.StoneColours[static_cast<std::size_t>(i)] == colour) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return std::nullopt;
}

// The inverse of IndexOf. The index arrives as a ColourValue because a kept PlayedMove or
// RampStone carries it in its Colour field.
std::optional<ColourValue> ColourOf(StoneKind kind, ColourValue index,
                                    const GameSettings& settings) {
    if (kind != StoneKind::Normal) {
        return index == ActionIndex ? std::optional<ColourValue>(ActionColour) : std::nullopt;
    }
    if (index >= static_cast<ColourValue>(PaletteSize(settings))) {
        return std::nullopt;
    }
    return settings.StoneColours[index];
}

// The three sorts of value cannot collide: palette indices stay below 15, special stones have the
// 0x80 bit, and an empty cell is 0xFF. Special stones are handled here and not by IndexOf, whose
// ActionIndex is also 0xFF and would read as an empty cell.
std::optional<std::uint8_t> CellOf(const Stone& stone, const GameSettings& settings) {
    if (!stone.Present) {
        return KeptGame::EmptyCell;
    }
    if (stone.Kind != StoneKind::Normal) {
        return stone.Colour == ActionColour
                   ? std::optional<std::uint8_t>(KeptGame::SpecialCell |
                                                 static_cast<std::uint8_t>(stone.Kind))
                   : std::nullopt;
    }
    return IndexOf(stone.Kind, stone.Colour, settings);
}

} // namespace

std::optional<KeptGame> KeepGame(const Game& game, std::string_view configKey,
                                 std::int32_t secondsLeft) {
    // An auto-drop game needs at least one second left, since DecodeKeptGame refuses a smaller
    // value.
    if (!game.Number() || !game.GameRunning() || (game.Settings().AutoDrop && secondsLeft < 1)) {
        return std::nullopt;
    }
    const GameSettings& settings = game.Settings();
    const Board& board = game.GetBoard();
    KeptGame kept;
    kept.Number = *game.Number();
    kept.ConfigKey = configKey;
    kept.Columns = board.ColumnCount;
    kept.Rows = board.RowCount;
    kept.Score = board.Score;
    kept.Cells.reserve(board.Stones.size());
    for (const Stone& stone : board.Stones) {
        const std::optional<std::uint8_t> cell = CellOf(stone, settings);
        if (!cell) {
            return std::nullopt;
        }
        kept.Cells.push_back(*cell);
    }
    kept.Played = game.Played();
    // Works on the copy in kept, so the game's own list keeps real colours. Only throws carry a
    // colour to convert.
    for (PlayedMove& move : kept.Played) {
        if (move.What == PlayedMove::Kind::Throw) {
            const std::optional<std::uint8_t> index = IndexOf(move.Stone, move.Colour, settings);
            if (!index) {
                return std::nullopt;
            }
            move.Colour = *index;
        }
    }
    kept.Redo = game.RedoCells();
    kept.AutoDrop = settings.AutoDrop;
    // Without AutoDrop the seconds and the ramp keep their defaults; the encoded form leaves them
    // out as well.
    if (kept.AutoDrop) {
        kept.SecondsLeft = secondsLeft;
        kept.Ramp = game.RampStones();
        for (RampStone& stone : kept.Ramp) {
            const std::optional<std::uint8_t> index = IndexOf(stone.Kind, stone.Colour, settings);
            if (!index) {
                return std::nullopt;
            }
            stone.Colour = *index;
        }
    }
    return kept;
}

namespace {

bool SameBoard(const Board& board, const std::vector<std::uint8_t>& cells,
               const GameSettings& settings) {
    if (cells.size() != board.Stones.size()) {
        return false;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A stone whose colour is not in the palette gives no value, which compares unequal to any
        // kept cell.
        if (CellOf(board.Stones[i], settings) != cells[i]) {
            return false;
        }
    }
    return true;
}

// Plays the moves the value names on the board of its number; false at the first one the board
// refuses. Then makes the clicks of the redo list and takes them back, which fills the game's
// own redo list.
bool Replay(Game& game, const KeptGame& kept, const GameSettings& settings) {
    // Taken by value, as the index in Colour is replaced by the real colour before the game sees
    // the move.
    for (PlayedMove move : kept.Played) {
        if (move.What == PlayedMove::Kind::Throw) {
            const std::optional<ColourValue> colour = ColourOf(move.Stone, move.Colour, settings);
            if (!colour) {
                return false;
            }
            move.Colour = *colour;
        }
        if (!game.Replay(move)) {
            return false;
        }
    }
    // A redo list can only be rebuilt by taking moves back, and the game builds none in auto-drop.
    if (!kept.Redo.empty() && (settings.AutoDrop || !settings.UndoInfos)) {
        return false;
    }
    // The next redo cell is last, so the list is clicked from its end. With {7, 3, 12} the clicks
    // are 12, 3, 7; taking them back appends 7, 3, 12 and restores the same order.
    for (auto cell = kept.Redo.rbegin(); cell != kept.Redo.rend(); ++cell) {
        if (!game.Replay({PlayedMove::Kind::Click, *cell})) {
            return false;
        }
    }
    for (std::size_t i = 0; i < kept.Redo.size(); ++i) {
        // A click of the redo list may have ended the game, which has to be open again before the
        // move is taken back.
        if (!game.GameRunning()) {
            game.Reopen();
        }
        game.TakeBack(false);
    }
    return game.GameRunning();
}

// Puts the kept stones on the ramp; false for one that cannot stand there.
bool FillRamp(Game& game, const std::vector<RampStone>& ramp, const GameSettings& settings) {
    // A stone may stand partly outside while it leaves; one further out has left already.
    const int width = settings.StoneWidth;
    for (RampStone stone : ramp) {
        const std::optional<ColourValue> colour = ColourOf(stone.Kind, stone.Colour, settings);
        // With a stone width of 20, Left may go from -22 up to the ramp's width. Stones before a
        // refused one stay on the ramp, so the caller must drop the game on false.
        if (!colour || stone.Left < -width - 2 || stone.Left > game.RampWidth()) {
            return false;
        }
        stone.Colour = *colour;
        game.PutOnRamp(stone);
    }
    return true;
}

} // namespace

// On every fault Play stays null and only Fault tells why. The cheap comparisons come first,
// before a game is built and replayed.
ContinuedGame ContinueGame(const KeptGame& kept, const GameSettings& settings,
                           std::string_view configKey, int columns, int rows) {
    ContinuedGame result;
    if (kept.ConfigKey != configKey || kept.AutoDrop != settings.AutoDrop) {
        result.Fault = KeptGameFault::OtherConfiguration;
        return result;
    }
    if (kept.Columns != columns || kept.Rows != rows) {
        result.Fault = KeptGameFault::DoesNotFit;
        return result;
    }
    // The replay shows nothing: no frames, no sounds.
    GameSettings quiet = settings;
    quiet.Animations = false;
    quiet.Sounds = false;
    NumberedRandom random(kept.Number);
    auto game = std::make_unique<Game>(quiet, columns, rows, random);
    // Copied before the replay changes the board.
    Board start = game->GetBoard();
    // Set in advance for all the checks that follow, and cleared only once they have passed.
    result.Fault = KeptGameFault::DoesNotReplay;
    // Replay must run first, since the score and the cells are compared with the board it leaves
    // behind.
    if (!Replay(*game, kept, settings) || game->GetBoard().Score != kept.Score ||
        !SameBoard(game->GetBoard(), kept.Cells, settings) ||
        (kept.AutoDrop && kept.SecondsLeft > settings.PlayTime) ||
        !FillRamp(*game, kept.Ramp, settings)) {
        return result;
    }
    // The replay ran on the quiet copy; the caller's settings, with their own Animations and
    // Sounds, are handed over only after it succeeded.
    game->TakeLook(settings);
    result.Fault = KeptGameFault::None;
    result.Play = std::move(game);
    result.Start = std::move(start);
    result.HintUsed = kept.HintUsed;
    result.SecondsLeft = kept.SecondsLeft;
    return result;
}

} // namespace tessalume

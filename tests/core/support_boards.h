// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/game.h"
#include "core/move.h"
#include "core/random_source.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tessalume {

// Hands out the given numbers one after the other (each taken modulo n), then zeros.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    int Uniform(int n) override;
    // The n of every draw, in order.
    std::vector<int> Asked;

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// Boards written as rows of letters, top row first: a capital letter is a normal stone of that
// letter's colour, '.' an empty cell, '*' a bomb, '>' 'v' '<' rockets (right, down, left) and
// '#' a rock.
ColourValue ColourOfLetter(char letter);
Board MakeBoard(const std::vector<std::string>& rows);
std::vector<std::string> BoardRows(const Board& board);

// A parameterised test's name from its words: every character but a letter or digit becomes '_'.
std::string TestNameOf(std::string words);

// The steps of a move as lines, slides in quarters of a stone: "draw 12 dx=0 dy=1" (cell 12
// a quarter stone down), "draw-all final", "ground 3 dy=0 4x1" (the top quarter of cell 3),
// "break 0 3" (frame 0 on cell 3), "tick 50", "msg 53", "sound SND_HIT", "beep", "counts", "points
// 2", "stop-countdown", "register", "repaint", "clear-ramp".
std::vector<std::string> Transcript(const std::vector<Step>& steps);

// The cells as the player sees them: an empty cell's last kind and colour do not count.
std::vector<Stone> VisibleStones(const Board& board);

// Everything an undo has to give back.
struct BoardState {
    std::vector<Stone> Stones;
    std::int32_t StonesLeft = 0;
    std::int32_t GroupStones = 0;
    std::int32_t ActionStones = 0;
    std::int32_t Score = 0;
    std::int32_t LastMovePoints = 0;
    bool operator==(const BoardState&) const = default;
};
BoardState StateOf(const Board& board);
void PrintTo(const BoardState& state, std::ostream* os);

// A game on a board of the given rows. Every command's steps are written down in Events.
struct TestGame {
    explicit TestGame(const std::vector<std::string>& rows, GameSettings settings = {});
    // A left click on the cell.
    Move Click(int row, int column);
    std::vector<Step> Undo(bool toStart = false);
    const Board& B() const { return G->GetBoard(); }

    // The events that begin with any of the prefixes, in order.
    std::vector<std::string> Matching(const std::vector<std::string>& prefixes) const;

    std::unique_ptr<Game> G;
    std::vector<std::string> Events;
};

} // namespace tessalume

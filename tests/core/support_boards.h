#pragma once

#include "core/board.h"
#include "core/game.h"
#include "core/random_source.h"
#include "core/support_fake_view.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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
void SetBoard(Board& board, const std::vector<std::string>& rows);
std::vector<std::string> BoardRows(const Board& board);

// Stones packed to the bottom, no empty column left of a filled one, and every counter (and
// every SameColourNeighbours) as a fresh recount gives it.
::testing::AssertionResult CheckConsistency(const Board& board);

// The middle of a cell, in field pixels.
int CellX(const Board& board, int column);
int CellY(const Board& board, int row);
void ClickCell(Game& game, int row, int column, MouseButton button = MouseButton::Left);

// Everything an undo has to give back.
struct BoardState {
    std::vector<Stone> Stones;
    std::int32_t StonesLeft = 0;
    std::int32_t GroupStones = 0;
    std::int32_t ActionStones = 0;
    std::int32_t Score = 0;
    bool operator==(const BoardState&) const = default;
};
BoardState StateOf(const Board& board);
void PrintTo(const BoardState& state, std::ostream* os);

// A game on a board of the given rows, with a recording view; animations and sounds follow the
// settings passed.
struct TestGame {
    explicit TestGame(const std::vector<std::string>& rows, GameSettings settings = {});
    FakeView View;
    ScriptedRandom Random;
    std::unique_ptr<Game> G;
    Board& B() { return G->GetBoard(); }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/draw_flags.h"
#include "core/stone.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace tessalume {

// A vertical run of taken cells in one column; Index, Row and Column are those of its lowest cell.
struct RemovalEntry {
    std::int32_t Index = 0;
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t Count = 0;
};

// A stack of stones above a run that falls by Distance rows; Index is its lowest stone.
struct FallEntry {
    std::int32_t Index = 0;
    std::int32_t Count = 0;
    std::int32_t Distance = 0;
};

// A run of Count empty columns from Column; the columns up to Column + Span move Shift columns to
// the left.
struct ColumnGap {
    std::int32_t Column = 0;
    std::int32_t Count = 0;
    std::int32_t Span = 0;
    std::int32_t Shift = 0;
};

// A stone's width or height in the units of a slide.
inline constexpr std::int32_t QuartersPerStone = 4;

// The boards a move passes through. The frames of an animation draw from the board of the stage
// they show; Final is the game's board as the move left it.
enum class Stage : std::uint8_t {
    Marked, // the taken cells are empty, nothing has fallen yet
    Fallen, // the stacks have fallen, the columns have not closed up yet
    Final,
};

// One thing the player sees or hears, in the order a move produces them. Tick is the wait for
// one animation tick; everything between two ticks is one frame. Frames speak of cells: a slide
// goes by quarters of a stone (a frame of an animation is a quarter of its way), and whoever
// draws them turns cells and quarters into pixels.
namespace step {
// The stone of the cell, shifted by Dx and Dy quarters of a stone.
struct DrawCell {
    Stage Board = Stage::Final;
    std::int32_t Cell = 0;
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
    DrawFlags Flags;
};
// Every cell of the board at its own place.
struct DrawAll {
    Stage Board = Stage::Final;
};
// The background picture over a rectangle of Width x Height quarters of a stone whose top right
// corner is that of the cell, moved down by Dy quarters: the whole cell, or the strip a sliding
// stone has uncovered.
struct CopyGround {
    std::int32_t Cell = 0;
    std::int32_t Dy = 0;
    std::int32_t Width = QuartersPerStone;
    std::int32_t Height = QuartersPerStone;
};
struct DrawBreak {
    std::int32_t Frame = 0;
    std::int32_t Cell = 0;
};
struct Tick {
    std::int32_t IntervalMs = 0;
};
// The message line shows this text; 0 clears it.
struct Message {
    std::int32_t TextId = 0;
};
struct Sound {
    const char* Name = nullptr;
};
struct Beep {};
// The counters on the status bar follow the board.
struct Counts {};
// The points of one resolution, for the best move of the statistics.
struct Points {
    std::int32_t Value = 0;
};
struct StopCountDown {};
// The game has ended: its result goes into the statistics and the best list.
struct RecordResult {};
// The stones on the ramp are gone.
struct ClearRamp {};
} // namespace step

using Step = std::variant<step::DrawCell, step::DrawAll, step::CopyGround, step::DrawBreak,
                          step::Tick, step::Message, step::Sound, step::Beep, step::Counts,
                          step::Points, step::StopCountDown, step::RecordResult, step::ClearRamp>;

enum class MoveOutcome : std::uint8_t {
    Taken,      // a group, or the cells of a bomb or rocket, left the field
    Dropped,    // a stone from the ramp landed in the field
    EmptyCell,  // refused: nothing there
    Rock,       // refused: only a bomb or rocket takes a rock
    LoneStone,  // refused: no same-coloured neighbour
    ColumnFull, // refused: no room for a thrown stone
    NotRunning, // refused: the game is over
};

enum class GameEnd : std::uint8_t { None, NoGroupLeft, Won };

// What one click (or one stone thrown in from the ramp) did. The game's board is already final
// when the caller gets it; the steps tell how to show the way there.
struct Move {
    MoveOutcome Outcome = MoveOutcome::NotRunning;
    // The clicked cell, or the cell a thrown stone fell into before its column closed up; -1 for
    // a refused throw.
    std::int32_t Cell = -1;
    // The bomb or rocket that took the cells; Normal for a group of one colour.
    StoneKind Fired = StoneKind::Normal;
    // The cells that left the field, in the order they were taken.
    std::vector<std::int32_t> Taken;
    std::vector<RemovalEntry> Runs;
    std::vector<FallEntry> Falls;
    std::vector<ColumnGap> Gaps;
    std::int32_t Points = 0;
    GameEnd End = GameEnd::None;
    // An undo entry was written before the move.
    bool Recorded = false;
    // The boards of the stages before Final; only animated moves fill them.
    Board Marked;
    Board Fallen;
    std::vector<Step> Steps;

    bool Changed() const {
        return Outcome == MoveOutcome::Taken || Outcome == MoveOutcome::Dropped;
    }
    const Board& BoardOf(Stage stage, const Board& final) const {
        return stage == Stage::Marked ? Marked : stage == Stage::Fallen ? Fallen : final;
    }
};

} // namespace tessalume

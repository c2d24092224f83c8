// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/game_settings.h"
#include "core/move.h"
#include "core/played_move.h"
#include "core/random_source.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessalume {

// What undo needs to bring back the board of before a move: the stones the move took, where
// they stood, and the columns that closed up; then the stones thrown in from the ramp since, each
// with its columns. Everything else follows from the board after the move, which keeps its
// stones packed to the bottom of their columns.
struct HistoryEntry {
    struct TakenStone {
        std::int32_t Cell = 0;
        ColourValue Colour = 0;
        StoneKind Kind = StoneKind::Normal;
    };
    struct Throw {
        std::int32_t Cell = 0; // where the stone landed, before its column closed up
        std::vector<ColumnGap> Gaps;
    };
    std::vector<TakenStone> Taken;
    std::vector<ColumnGap> Gaps;
    std::vector<Throw> Throws;
    std::int32_t Score = 0;
    std::int32_t LastMovePoints = 0;

    std::size_t Bytes() const;
};

// A cell that a command changed, with its look before.
struct CellChange {
    std::int32_t Index = 0;
    CellLook Before;
};

// What a click would do, asked before it is made.
struct ClickPreview {
    std::vector<std::int32_t> Cells;
    std::int32_t Points = 0;
};

// A stone travelling on the ramp above the field of an auto-drop game. The ramp is a track as
// long as the field is wide at the configured stone size, measured in the steps stones move by
// (DropStoneOffset a tick): a stone covers StoneWidth of them, column n lies under the steps
// from (n - 1) * StoneWidth on. Whoever draws the ramp scales the track to the drawn field.
struct RampStone {
    std::int32_t Left = 0; // where its left edge stands; may lie outside while it leaves
    StoneKind Kind = StoneKind::Normal;
    ColourValue Colour = 0;
    bool MovingRight = true;
    bool operator==(const RampStone&) const = default;
};

// One game: the board, the rules of a move and the undo history. Every command resolves at once
// and returns what it did; the window shows it.
class Game {
public:
    // A new random board of columns x rows (the counts after fitting).
    Game(const GameSettings& settings, int columns, int rows, RandomSource& random);
    // A game on a board laid out by the caller; its counters are recounted.
    Game(const GameSettings& settings, Board board);

    const Board& GetBoard() const { return board_; }
    // The number the board was drawn from; none for a board laid out by the caller.
    std::optional<BoardNumber> Number() const { return number_; }
    const GameSettings& Settings() const { return settings_; }
    // A saved configuration changed only what needs no new board (see WithLook of the settings
    // table): the game goes on with these settings.
    void TakeLook(const GameSettings& adopted) { settings_ = adopted; }
    // The game accepts moves; a finished game does not.
    bool GameRunning() const { return running_; }
    // The board offers no move any more (with auto-drop: the field is empty).
    bool IsGameOver() const;
    // A game the count-down has ended cannot be taken back.
    bool CanUndo() const { return settings_.UndoInfos && !history_.empty() && !endedByTime_; }
    std::size_t HistoryLength() const { return history_.size(); }
    std::size_t HistoryBytes() const;
    // The cells a bomb or rocket at index takes with it; empty for other stones.
    std::vector<std::int32_t> CollectGroup(int index) const;
    // How many stones a click on the cell would take: a bomb or rocket what it takes with it, a
    // rock none, a normal stone its group of its colour (1 when alone). 0 for an empty cell.
    std::int32_t CountGroup(int index) const;
    static std::int32_t PointsForGroup(std::int32_t n);
    // The cells a left click on cell would take, in the order the click takes them, and the
    // points they would bring; no cells when the click would be refused or the game is over.
    // Click takes exactly these cells.
    ClickPreview PreviewClick(int cell) const;

    // A left (or middle) click on a cell.
    Move Click(int cell);
    // A stone from the ramp falls into the column (1 = leftmost) on top of its stones.
    Move ThrowIn(int column, StoneKind kind, ColourValue colour);
    // Takes back the last move, or every move with toStart. The steps are empty when there is
    // nothing to take back, or when the game is over: the caller asks first and re-opens it.
    std::vector<Step> TakeBack(bool toStart);
    // Makes the move taken back last once more, with the steps of its first time; a game that
    // ends again by it was counted when it ended first, so no result is due. Refused, with a
    // message, in auto-drop games (the ramp's stones came by chance) and with nothing taken back.
    Move Redo();
    bool CanRedo() const { return !settings_.AutoDrop && running_ && !redo_.empty(); }
    // The moves that made the board from the board of its number, oldest first, and the cells
    // that redo would click, the next one last. A new move forgets what could be redone.
    const std::vector<PlayedMove>& Played() const { return played_; }
    const std::vector<std::int32_t>& RedoCells() const { return redo_; }
    // Makes a move of Played() again, as a game read back does; false when the board refuses it.
    bool Replay(const PlayedMove& move);
    // A finished game accepts moves again (the player takes back a move after its end).
    void Reopen() { running_ = true; }
    // The count-down has run out. True when this ended a running game, whose result is then due.
    bool EndByTime();

    // The ramp of an auto-drop game: as wide as the field, its stones in order of arrival.
    const std::vector<RampStone>& RampStones() const { return ramp_; }
    // The length of the ramp's track, one step beyond the field's columns like the field's edge
    // line, and of a stone on it.
    int RampWidth() const { return board_.ColumnCount * RampStoneWidth() + 1; }
    int RampStoneWidth() const { return settings_.StoneWidth; }
    // One tick of the drop timer: every stone moves on, a new one may enter. A stone hit head-on
    // falls into the field, unless a move is being shown (showing): then the stones only close
    // up. Returns the stones thrown in, in order.
    std::vector<Move> DoDropStones(RandomSource& random, bool showing);
    // A press on the ramp at step x: the first stone under it falls into the field.
    Move DropTheStoneAt(int x);
    // The first ramp stone, in list order, that covers x; -1 when none does.
    int RampStoneAt(int x) const;
    // Ramp stone i falls into the column under its centre; refused when that column is full or
    // the stone's centre lies beyond the last column.
    Move DropRampStone(int i);
    // Whether a stone entering at x would keep clear of every stone on the ramp.
    bool RampPlaceFree(int x) const;
    // The first other stone that stone i would hit when it moved by step; -1 when none.
    int FindRampCollision(int i, int step) const;
    // A stone for the ramp: of a game read back, or of a test's own ramp.
    void PutOnRamp(const RampStone& stone) { ramp_.push_back(stone); }

private:
    // The cells a click on a present stone that is no rock takes, in order; none for a stone
    // without a same-coloured neighbour.
    std::vector<std::int32_t> CellsTakenBy(int cell) const;
    // The stones edge-connected to index through its colour, index first, in the order a flood
    // from it reaches them.
    std::vector<std::int32_t> GroupOf(int index) const;
    void Resolve(Move& move, bool drop);
    void Mark(Move& move, int index);
    void FormRuns(Move& move) const;
    void BuildFallList(Move& move) const;
    // Fills the gaps of the move; returns the rightmost filled column (0: none).
    int FindGaps(Move& move) const;
    void Finish(Move& move);
    void RecordHistory();
    // What undo takes out of the moves played; without auto-drop the clicks go to the redo list.
    void ForgetTakenBack(bool toStart);
    // Takes the board back to before the entry's move, and recounts it.
    void Restore(const HistoryEntry& entry);
    // Moves the columns that closed up back to the right and empties the gaps again.
    void ReopenGaps(const std::vector<ColumnGap>& gaps);
    void PlaySound(Move& move, const char* name) const;
    // The sound of the move's bomb or rocket, or groupSound for a group.
    void PlayMoveSound(Move& move, const char* groupSound) const;
    // Before the first change of a cell in the command being resolved: keeps its look, and
    // takes it and its neighbours out of the counters until RecountChanges counts them again. A
    // command thus costs what it changes, not what the board holds.
    void NoteChange(int cell);
    // Counts the cells taken out again and ends the command's notes; returns the noted cells
    // whose look changed, in cell order.
    std::vector<CellChange> RecountChanges();
    void DrawChangedStones(Move& move, const std::vector<CellChange>& changes);
    // The frames of the animations; each draws from the board of its stage, the board stays.
    void AnimateBreak(Move& move) const;
    void AnimateFall(Move& move) const;
    void AnimateColumnShift(Move& move) const;
    // The stone already stands in cell; it is shown dropping into it from above the field.
    void AnimateDrop(Move& move, int cell) const;

    GameSettings settings_;
    std::optional<BoardNumber> number_;
    Board board_;
    std::vector<HistoryEntry> history_;
    std::vector<PlayedMove> played_;
    std::vector<std::int32_t> redo_;
    std::vector<RampStone> ramp_;
    // The notes of the command being resolved: per cell whether it is noted, out of the
    // counters, or to be drawn again; the looks noted, and the cells out of the counters.
    enum CellMark : std::uint8_t { Noted = 1, Uncounted = 2, Redrawn = 4 };
    std::vector<std::uint8_t> cellMarks_;
    std::vector<CellChange> notes_;
    std::vector<std::int32_t> uncounted_;
    bool running_ = true;
    bool endedByTime_ = false;
};

} // namespace tessalume

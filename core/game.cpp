// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/sound_names.h"
#include "core/text_ids.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace tessalume {

// Carries out one command at a time on board_ and answers with a Move whose Steps tell the window
// what to show, in order. Click and ThrowIn check the request, change the stones and push the
// closing messages and counts; Click also ends the game through Finish. Cell changes share one set
// of notes: NoteChange has to run before the first write to a cell, RecountChanges then brings the
// counters up to date and closes the notes, and DrawChangedStones turns its result into draw
// steps. cellMarks_ holds the marks for these stages and has to be free of them when the next
// command starts.
Game::Game(const GameSettings& settings, int columns, int rows, RandomSource& random)
    : settings_(settings) {
    // The number is read after reseeding and before BuildBoard draws from the generator; in
    // another order it would not belong to this board.
    random.Reseed();
    number_ = random.NumberOfBoard();
    board_.BuildBoard(settings_, columns, rows, random);
    // One mark byte per cell, indexed like Stones, so it can be sized only once the board is
    // built.
    cellMarks_.assign(board_.Stones.size(), 0);
    // A board may offer no move from the start; the game then does not run and Click refuses.
    running_ = !IsGameOver();
}

Game::Game(const GameSettings& settings, Board board)
    : settings_(settings), board_(std::move(board)) {
    // IsGameOver reads the board's counters, so they are recounted before running_ is derived from
    // them.
    board_.RecountBoard();
    cellMarks_.assign(board_.Stones.size(), 0);
    running_ = !IsGameOver();
}

// With auto-drop only an empty field ends the game, as a thrown stone may still form a group.
// Otherwise it also ends when neither a group nor an action stone is left: three lone normal
// stones end a plain game but not an auto-drop one.
bool Game::IsGameOver() const {
    if (settings_.AutoDrop) {
        return board_.StonesLeft == 0;
    }
    return (board_.GroupStones == 0 && board_.ActionStones == 0) || board_.StonesLeft == 0;
}

Move Game::Click(int cell) {
    Move move;
    if (!running_ || !board_.Contains(cell)) {
        return move;
    }
    move.Cell = cell;
    // A reference into the live board, not a copy: the kind has to be read before Resolve moves
    // stones about.
    const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    if (!stone.Present) {
        move.Outcome = MoveOutcome::EmptyCell;
        move.Steps.push_back(step::Message{TextId::ThatIsThePicture});
        return move;
    }
    if (stone.Kind == StoneKind::Rock) {
        move.Outcome = MoveOutcome::Rock;
        move.Steps.push_back(step::Message{TextId::RockRefused});
        return move;
    }
    const std::vector<std::int32_t> taken = CellsTakenBy(cell);
    if (!taken.empty()) {
        move.Outcome = MoveOutcome::Taken;
        played_.push_back({PlayedMove::Kind::Click, cell});
        // A new move starts another course of the game, so the cells kept for redo no longer fit
        // the board.
        redo_.clear();
        // The history entry keeps the score as it stands now, so it is made before the stones are
        // marked and the move is resolved.
        RecordHistory();
        move.Recorded = settings_.UndoInfos;
        if (settings_.Actions && stone.Kind != StoneKind::Normal) {
            // PlayMoveSound picks its sound by Fired, so it is set before the move is resolved.
            move.Fired = stone.Kind;
        }
        for (const std::int32_t index : taken) {
            Mark(move, index);
        }
        Resolve(move, false);
    } else {
        move.Outcome = MoveOutcome::LoneStone;
        if (settings_.Sounds) {
            move.Steps.push_back(step::Sound{SoundName::NoHit});
        } else {
            move.Steps.push_back(step::Beep{});
        }
        move.Steps.push_back(step::Message{TextId::NoLuck});
    }

    move.Steps.push_back(step::Counts{});
    if (IsGameOver()) {
        // Finish adds its own sounds, so the hit sound below is left to moves that do not end the
        // game.
        Finish(move);
    } else if (move.Outcome == MoveOutcome::Taken && !settings_.Animations) {
        PlayMoveSound(move, SoundName::Hit);
    }
    return move;
}

void Game::Finish(Move& move) {
    running_ = false;
    if (settings_.AutoDrop) {
        move.Steps.push_back(step::StopCountDown{});
    }
    if (board_.GroupStones == 0) {
        move.End = GameEnd::NoGroupLeft;
        move.Steps.push_back(step::Message{TextId::GameOver});
        PlaySound(move, SoundName::End);
    }
    // No else here: an emptied field has no group stones either, so both blocks run. Won then
    // replaces NoGroupLeft, and its message and sound come last.
    if (board_.StonesLeft == 0) {
        move.End = GameEnd::Won;
        move.Steps.push_back(step::Message{TextId::YouWon});
        PlaySound(move, SoundName::Won);
    }
    move.Steps.push_back(step::RecordResult{});
}

// Drops a stone into a column without a history entry of its own; it is undone together with the
// click before it. A full or unknown column is refused before anything changes.
Move Game::ThrowIn(int column, StoneKind kind, ColourValue colour) {
    Move move;
    if (!running_) {
        return move;
    }
    // The range test comes first because the cell index is valid only for an existing column. A
    // stone in row 1 means the column is full.
    if (column < 1 || column > board_.ColumnCount ||
        board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(1, column))].Present) {
        move.Outcome = MoveOutcome::ColumnFull;
        return move;
    }
    move.Outcome = MoveOutcome::Dropped;
    played_.push_back({PlayedMove::Kind::Throw, column, kind, colour});
    move.Steps.push_back(step::Message{TextId::ThrowingStone});
    // Stays the bottom row when the column is empty. Otherwise the loop finds the topmost stone
    // and lands one above it: in ten rows with the topmost stone in row 7, the new one lands in
    // row 6. Row 1 is known to be empty, so the result is at least 1.
    int row = board_.RowCount;
    for (int r = 1; r <= board_.RowCount; ++r) {
        if (board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(r, column))].Present) {
            row = r - 1;
            break;
        }
    }
    const int cell = board_.IndexOfCell(row, column);
    move.Cell = cell;
    // Has to precede the three writes below, or the note would keep the new look as the old one.
    NoteChange(cell);
    Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    stone.Present = true;
    stone.Kind = kind;
    stone.Colour = colour;
    if (settings_.Animations) {
        // The copy is taken with the stone already in place, since the drop frames draw it from
        // the Marked stage.
        move.Marked = board_;
        AnimateDrop(move, cell);
        move.Steps.push_back(step::DrawCell{Stage::Marked, cell, 0, 0, {}});
    }
    Resolve(move, true);
    if (!settings_.Animations) {
        PlaySound(move, SoundName::Drop);
    }
    move.Steps.push_back(step::Counts{});
    move.Steps.push_back(step::Message{0});
    return move;
}

// Only the call that stops a running game returns true, so the result is not due twice. Reopen
// does not reset endedByTime_, so CanUndo stays false afterwards.
bool Game::EndByTime() {
    if (!running_) {
        return false;
    }
    running_ = false;
    endedByTime_ = true;
    return true;
}

void Game::PlaySound(Move& move, const char* name) const {
    if (settings_.Sounds) {
        move.Steps.push_back(step::Sound{name});
    }
}

void Game::PlayMoveSound(Move& move, const char* groupSound) const {
    if (move.Fired == StoneKind::Bomb) {
        PlaySound(move, SoundName::Explode);
    } else if (IsRocket(move.Fired)) {
        PlaySound(move, SoundName::Missile);
    } else {
        PlaySound(move, groupSound);
    }
}

void Game::NoteChange(int cell) {
    // The first note of a cell wins, so Before is its look at the start of the command however
    // often it changes later.
    if (!board_.Contains(cell) || (cellMarks_[static_cast<std::size_t>(cell)] & Noted) != 0) {
        return;
    }
    const Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    cellMarks_[static_cast<std::size_t>(cell)] |= Noted;
    notes_.push_back({cell, LookOf(stone)});
    // A cell's group count follows its neighbours.
    const auto uncount = [this](int index) {
        if (index < 0 || (cellMarks_[static_cast<std::size_t>(index)] & Uncounted) != 0) {
            return;
        }
        // Neighbouring changes share cells, and the mark keeps a cell from being subtracted twice.
        // Two adjacent inner cells concern 8 cells, not 10.
        cellMarks_[static_cast<std::size_t>(index)] |= Uncounted;
        // Subtracts the cell with its old contents, which is why this runs before the change;
        // RecountChanges adds it back with the new ones.
        board_.CountCell(index, -1);
        uncounted_.push_back(index);
    };
    uncount(cell);
    for (int n : board_.Neighbours(cell)) {
        uncount(n);
    }
}

std::vector<CellChange> Game::RecountChanges() {
    for (int index : uncounted_) {
        // The cell's count of like neighbours is renewed before the cell goes back into the
        // totals.
        board_.CountSameNeighbours(index);
        board_.CountCell(index, +1);
        cellMarks_[static_cast<std::size_t>(index)] &= ~Uncounted;
    }
    uncounted_.clear();
    std::vector<CellChange> changes;
    for (const CellChange& note : notes_) {
        cellMarks_[static_cast<std::size_t>(note.Index)] &= ~Noted;
        // A cell that changed and got its old look back is dropped here and needs no drawing.
        if (note.Before != LookOf(board_.Stones[static_cast<std::size_t>(note.Index)])) {
            changes.push_back(note);
        }
    }
    notes_.clear();
    std::sort(changes.begin(), changes.end(),
              [](const CellChange& a, const CellChange& b) { return a.Index < b.Index; });
    return changes;
}

// Redraws the cells whose look may differ from the field as it was before the command: every
// cell that changed, and those of its four neighbours whose contour lines depend on it (only
// normal stones have contour lines, and only with DrawRect). The cells are drawn in cell order,
// as a full paint draws them.
void Game::DrawChangedStones(Move& move, const std::vector<CellChange>& changes) {
    std::vector<int> redraw;
    std::vector<int> reached;
    const auto add = [this](std::vector<int>& list, int index) {
        if (index >= 0 && (cellMarks_[static_cast<std::size_t>(index)] & Redrawn) == 0) {
            // The mark admits a cell to one list once, so it is not drawn twice and the two lists
            // share no cell.
            cellMarks_[static_cast<std::size_t>(index)] |= Redrawn;
            list.push_back(index);
        }
    };
    for (const CellChange& change : changes) {
        add(redraw, change.Index);
        for (int n : board_.Neighbours(change.Index)) {
            if (settings_.DrawRect && n >= 0 &&
                board_.Stones[static_cast<std::size_t>(n)].Present &&
                board_.Stones[static_cast<std::size_t>(n)].Kind == StoneKind::Normal) {
                add(redraw, n);
            }
        }
    }
    std::sort(redraw.begin(), redraw.end());
    // A special stone's picture may reach a pixel into the cells right of and below it, which a
    // full paint covers again by drawing them later.
    std::priority_queue<int, std::vector<int>, std::greater<>> later;
    for (std::size_t next = 0; next < redraw.size() || !later.empty();) {
        int index = 0;
        // Merges two ascending sources by the smaller index. Cells pushed to later lie right of or
        // below the one just drawn, so they have a higher index and order holds. With ten columns,
        // redraw {12, 30} and a bomb in 12, the order is 12, 13, 22, 30.
        if (!later.empty() && (next == redraw.size() || later.top() < redraw[next])) {
            index = later.top();
            later.pop();
        } else {
            index = redraw[next++];
        }
        const Stone& stone = board_.Stones[static_cast<std::size_t>(index)];
        move.Steps.push_back(step::DrawCell{Stage::Final, index, 0, 0, {}});
        if (stone.Present && stone.Kind != StoneKind::Normal) {
            const std::array<std::int32_t, 4> around = board_.Neighbours(index);
            for (int n : {around[RightOf], around[Below]}) {
                // The list grows only if the cell was not marked yet; a cell already due for
                // drawing is not queued again.
                const std::size_t before = reached.size();
                add(reached, n);
                if (reached.size() != before) {
                    later.push(n);
                }
            }
        }
    }
    // Takes the marks off again, or the next command would skip these cells.
    for (const std::vector<int>* list : {&redraw, &reached}) {
        for (int index : *list) {
            cellMarks_[static_cast<std::size_t>(index)] &= ~Redrawn;
        }
    }
}

} // namespace tessalume

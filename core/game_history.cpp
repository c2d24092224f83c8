// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/sound_names.h"
#include "core/text_ids.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace tessalume {

// Keeps the undo history, measures its memory and takes moves back. RecordHistory opens an entry
// before a move, and TakeBack hands entries to Restore, newest first, as an entry fits only the
// board its move left behind. Restore works backwards through the entry: later throws, then closed
// gaps, then the taken stones. Cells are noted through NoteChange before they are written, and
// TakeBack ends the notes with one RecountChanges for all entries restored.
std::size_t HistoryEntry::Bytes() const {
    std::size_t bytes = sizeof(HistoryEntry) + Taken.capacity() * sizeof(TakenStone) +
                        Gaps.capacity() * sizeof(ColumnGap) + Throws.capacity() * sizeof(Throw);
    for (const Throw& t : Throws) {
        bytes += t.Gaps.capacity() * sizeof(ColumnGap);
    }
    return bytes;
}

// Bytes already includes the entry itself, so only unused slots are added up front: with capacity
// 8 and 5 entries, 3 slots here and 5 in the loop.
std::size_t Game::HistoryBytes() const {
    std::size_t bytes = (history_.capacity() - history_.size()) * sizeof(HistoryEntry);
    for (const HistoryEntry& entry : history_) {
        bytes += entry.Bytes();
    }
    return bytes;
}

// Saves just the two values that cannot be worked out from the stones; the entry's lists are still
// empty at this point.
void Game::RecordHistory() {
    if (!settings_.UndoInfos) {
        return;
    }
    HistoryEntry entry;
    entry.Score = board_.Score;
    entry.LastMovePoints = board_.LastMovePoints;
    history_.push_back(std::move(entry));
}

void Game::ReopenGaps(const std::vector<ColumnGap>& gaps) {
    if (gaps.empty()) {
        return;
    }
    // Columns are copied to the right in ascending order, so a source may already be overwritten
    // or cleared; reading from a copy avoids that.
    const std::vector<Stone> closed = board_.Stones;
    const auto copyColumn = [&](int to, int from) {
        for (int row = 1; row <= board_.RowCount; ++row) {
            const Stone& source = closed[static_cast<std::size_t>(board_.IndexOfCell(row, from))];
            const int index = board_.IndexOfCell(row, to);
            NoteChange(index);
            Stone& target = board_.Stones[static_cast<std::size_t>(index)];
            // Just these three fields are copied. The counts of like neighbours depend on the new
            // place and are renewed by RecountChanges.
            target.Kind = source.Kind;
            target.Colour = source.Colour;
            target.Present = source.Present;
        }
    };
    const auto clear = [this](int row, int column) {
        const int index = board_.IndexOfCell(row, column);
        NoteChange(index);
        board_.Stones[static_cast<std::size_t>(index)].Present = false;
    };
    // With six columns and a gap of Column 3, Count 1, Span 2, Shift 1, column 3 is emptied, 4 is
    // filled from closed column 3 and 5 from closed column 4. Column 6 is emptied after the loop.
    for (const ColumnGap& gap : gaps) {
        for (int column = gap.Column; column < gap.Column + gap.Count; ++column) {
            for (int row = 1; row <= board_.RowCount; ++row) {
                clear(row, column);
            }
        }
        for (int column = gap.Column + gap.Count; column <= gap.Column + gap.Span; ++column) {
            copyColumn(column, column - gap.Shift);
        }
    }
    // The columns the last block left free at the right end were empty before.
    const ColumnGap& last = gaps.back();
    const int rightmost = last.Column + last.Span;
    for (int column = rightmost + 1; column <= board_.ColumnCount; ++column) {
        for (int row = 1; row <= board_.RowCount; ++row) {
            clear(row, column);
        }
    }
}

void Game::Restore(const HistoryEntry& entry) {
    // All cells are checked before the first change, so a misfit throws with nothing of this entry
    // applied.
    for (const HistoryEntry::TakenStone& taken : entry.Taken) {
        if (!board_.Contains(taken.Cell)) {
            throw std::logic_error("undo entry does not fit the board");
        }
    }
    // The last throw is undone first. Within a throw the gaps are reopened before the stone is
    // removed, since its cell was recorded before the columns closed up.
    for (auto t = entry.Throws.rbegin(); t != entry.Throws.rend(); ++t) {
        ReopenGaps(t->Gaps);
        if (board_.Contains(t->Cell)) {
            NoteChange(t->Cell);
            board_.Stones[static_cast<std::size_t>(t->Cell)].Present = false;
        }
    }
    // The gaps of the click itself closed before the throws, so they are reopened after them.
    ReopenGaps(entry.Gaps);

    // Each column that lost stones gets them back at their rows; the stones that fell keep their
    // order, packed to the bottom as before.
    std::vector<std::vector<const HistoryEntry::TakenStone*>> takenByColumn(
        static_cast<std::size_t>(board_.ColumnCount) + 1);
    for (const HistoryEntry::TakenStone& taken : entry.Taken) {
        takenByColumn[static_cast<std::size_t>(board_.CellOfIndex(taken.Cell).Column)].push_back(
            &taken);
    }
    std::vector<Stone> column;
    for (int c = 1; c <= board_.ColumnCount; ++c) {
        auto& taken = takenByColumn[static_cast<std::size_t>(c)];
        if (taken.empty()) {
            continue;
        }
        // Matches the walk from the bottom row up, where nextTaken moves on only when its cell is
        // reached.
        std::sort(taken.begin(), taken.end(), [](const auto* a, const auto* b) {
            return a->Cell > b->Cell; // lowest row first
        });
        // Collects the remaining stones from the bottom up before the rows are overwritten below.
        column.clear();
        for (int row = board_.RowCount; row >= 1; --row) {
            const Stone& stone =
                board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(row, c))];
            if (stone.Present) {
                column.push_back(stone);
            }
        }
        // In five rows with stones taken from rows 5 and 3 and A and B left, the walk gives row 5
        // taken, row 4 A, row 3 taken, row 2 B and row 1 empty.
        std::size_t nextFallen = 0;
        std::size_t nextTaken = 0;
        for (int row = board_.RowCount; row >= 1; --row) {
            const int index = board_.IndexOfCell(row, c);
            NoteChange(index);
            Stone& stone = board_.Stones[static_cast<std::size_t>(index)];
            if (nextTaken < taken.size() && taken[nextTaken]->Cell == index) {
                stone.Kind = taken[nextTaken]->Kind;
                stone.Colour = taken[nextTaken]->Colour;
                stone.Present = true;
                ++nextTaken;
            } else if (nextFallen < column.size()) {
                stone.Kind = column[nextFallen].Kind;
                stone.Colour = column[nextFallen].Colour;
                stone.Present = true;
                ++nextFallen;
            } else {
                stone.Present = false;
            }
        }
    }
}

std::vector<Step> Game::TakeBack(bool toStart) {
    std::vector<Step> steps;
    if (!CanUndo() || !running_) {
        return steps;
    }
    ForgetTakenBack(toStart);
    if (toStart) {
        steps.push_back(step::Message{TextId::RestoringGame});
        for (auto entry = history_.rbegin(); entry != history_.rend(); ++entry) {
            Restore(*entry);
        }
        // Restore leaves the score alone; at the start of the game both values are zero, so no
        // entry is asked.
        board_.Score = 0;
        board_.LastMovePoints = 0;
        history_.clear();
        // clear alone would keep the capacity, which HistoryBytes counts.
        history_.shrink_to_fit();
        if (settings_.AutoDrop) {
            ramp_.clear();
            steps.push_back(step::ClearRamp{});
        }
    } else {
        steps.push_back(step::Message{TextId::TakingBack});
        // A reference into history_, so the entry is popped only after its last use.
        const HistoryEntry& entry = history_.back();
        Restore(entry);
        board_.Score = entry.Score;
        board_.LastMovePoints = entry.LastMovePoints;
        history_.pop_back();
    }
    if (settings_.Sounds) {
        steps.push_back(step::Sound{SoundName::Undo});
    }
    // The counters follow the cells that changed, and only those are drawn again.
    Move drawn;
    // Runs once even for a return to the start: a cell changed by many moves is compared with its
    // look before the command and drawn at most once for its change.
    DrawChangedStones(drawn, RecountChanges());
    steps.push_back(step::Counts{});
    steps.push_back(step::Message{0});
    steps.insert(steps.end(), std::make_move_iterator(drawn.Steps.begin()),
                 std::make_move_iterator(drawn.Steps.end()));
    return steps;
}

} // namespace tessalume

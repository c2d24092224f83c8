// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include <algorithm>

namespace tessalume {

// Moves the stones along the ramp and lets them fall into the field. DoDropStones is the tick: it
// advances the stones in list order, asks FindRampCollision what is in the way and finally may let
// a new stone enter where RampPlaceFree allows it. A press goes from DropTheStoneAt through
// RampStoneAt. Both ways end in DropRampStone, which calls ThrowIn and erases the stone from ramp_
// on success, so positions held across a drop have to be adjusted.
bool Game::RampPlaceFree(int x) const {
    const int width = RampStoneWidth();
    for (const RampStone& stone : ramp_) {
        if (stone.Left >= x - width - 1 && stone.Left <= x + width - 2) {
            return false;
        }
    }
    return true;
}

// Tests the left edges at the place after the step. With width 20, a stone at 10 moving by 5
// reaches 15 and hits stones whose left edge is from 15 to 35. The first in list order is
// returned, which need not be the nearest.
int Game::FindRampCollision(int i, int step) const {
    const int width = RampStoneWidth();
    const int d = ramp_[static_cast<std::size_t>(i)].Left + step;
    for (std::size_t k = 0; k < ramp_.size(); ++k) {
        if (static_cast<int>(k) == i) {
            continue;
        }
        const int e = ramp_[k].Left;
        if ((step > 0 && d <= e && e <= d + width) || (step <= 0 && d - width <= e && e <= d)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

int Game::RampStoneAt(int x) const {
    for (std::size_t i = 0; i < ramp_.size(); ++i) {
        if (ramp_[i].Left <= x && x <= ramp_[i].Left + RampStoneWidth() - 1) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Move Game::DropRampStone(int i) {
    Move refused;
    if (i < 0 || i >= static_cast<int>(ramp_.size()) || !running_) {
        return refused;
    }
    // A copy, because the element is erased below.
    const RampStone stone = ramp_[static_cast<std::size_t>(i)];
    const int width = RampStoneWidth();
    // The column under the stone's centre; division towards zero puts a centre left of the field
    // over column 1.
    const int column = (stone.Left + width / 2 - 1) / width + 1;
    // With ten columns of width 20, Left 50 gives 59 / 20 + 1 = column 3, and Left 195 gives 204 /
    // 20 + 1 = 11, which is refused.
    if (column > board_.ColumnCount) {
        refused.Outcome = MoveOutcome::ColumnFull;
        return refused;
    }
    Move move = ThrowIn(column, stone.Kind, stone.Colour);
    // A stone whose column is full stays on the ramp.
    if (move.Outcome == MoveOutcome::Dropped) {
        ramp_.erase(ramp_.begin() + i);
    }
    return move;
}

Move Game::DropTheStoneAt(int x) {
    if (!running_) {
        return {};
    }
    const int i = RampStoneAt(x);
    if (i < 0) {
        Move none;
        none.Outcome = MoveOutcome::EmptyCell;
        return none;
    }
    return DropRampStone(i);
}

std::vector<Move> Game::DoDropStones(RandomSource& random, bool showing) {
    std::vector<Move> thrown;
    if (!settings_.AutoDrop) {
        return thrown;
    }
    const int width = RampStoneWidth();
    const int rampWidth = RampWidth();
    // The position is advanced in the body, since erasing a stone brings the next one to the same
    // place.
    for (int i = 0; i < static_cast<int>(ramp_.size());) {
        // A copy: a drop further down erases from ramp_ and would leave a reference pointing at
        // another stone.
        const RampStone p = ramp_[static_cast<std::size_t>(i)];
        int step = p.MovingRight ? settings_.DropStoneOffset : -settings_.DropStoneOffset;
        const int j = FindRampCollision(i, step);
        if (p.Left + width + 2 < 0 || p.Left + 2 > rampWidth) {
            // It has left the ramp; the stone after it now has position i.
            ramp_.erase(ramp_.begin() + i);
            continue;
        }
        bool moves = true;
        if (j >= 0) {
            const RampStone q = ramp_[static_cast<std::size_t>(j)];
            if (q.MovingRight == p.MovingRight || showing) {
                // Only up to the stone ahead: one pixel between them going right, two going left.
                step = p.MovingRight ? q.Left - p.Left - width - 1 : q.Left + width + 2 - p.Left;
                // With width 20, a stone at 10 going right behind one at 35 moves 35 - 10 - 20 - 1
                // = 4 steps. Once it has closed up the step is 0 and it waits.
                moves = step != 0;
            } else {
                // In a head-on hit the other stone falls, and this one then makes its full step.
                Move move = DropRampStone(j);
                if (move.Outcome == MoveOutcome::Dropped) {
                    thrown.push_back(std::move(move));
                    // Erasing an earlier stone moves this one down a place: with i = 3 and j = 1
                    // it is now at 2.
                    if (j < i) {
                        --i;
                    }
                } else {
                    // The other stone's column takes no stone, so both stay and this one tries
                    // again at a later tick.
                    moves = false;
                }
            }
        }
        if (moves) {
            ramp_[static_cast<std::size_t>(i)].Left += step;
        }
        ++i;
    }

    // The order of the draws: the chance, the side, the colour, the kind.
    if (random.Uniform(std::max(settings_.NewStoneEvery, 1)) != 0) {
        return thrown;
    }
    RampStone stone;
    stone.MovingRight = random.Uniform(2) == 0;
    stone.Left = stone.MovingRight ? 0 : rampWidth - width;
    // Checked before the colour and kind are drawn, so a blocked entry uses up no draws for them.
    if (!RampPlaceFree(stone.Left)) {
        return thrown;
    }
    stone.Colour = RandomStoneColour(settings_, random);
    stone.Kind = RandomStoneKind(settings_, random);
    // The colour was drawn all the same, which keeps the order of draws equal for all kinds; a
    // special stone then gets the common action colour.
    if (stone.Kind != StoneKind::Normal) {
        stone.Colour = ActionColour;
    }
    ramp_.push_back(stone);
    return thrown;
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"
#include "support/board_check.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tessalume;

namespace {

// Plays random games of random clicks, undo, throw-ins and the count-down running out, and checks
// after every step what must always hold: a packed, freshly counted board, and undo that gives
// back the board and the score of before the move, stones thrown in since included.
class RandomPlay {
public:
    explicit RandomPlay(std::uint32_t seed) : random_(seed) {}

    // ASSERT in Check leaves Check alone, not the loops, so both loops ask for a fatal failure
    // themselves; otherwise the run would go on stepping a board already found broken.
    void Run(int games, int stepsPerGame, bool animations) {
        for (int g = 0; g < games && !::testing::Test::HasFatalFailure(); ++g) {
            NewGame(animations);
            for (int s = 0; s < stepsPerGame && !::testing::Test::HasFatalFailure(); ++s) {
                Step();
                Check();
            }
        }
    }

    int Moves = 0;
    int Undos = 0;
    int Drops = 0;

private:
    // Callers count on 0 to n - 1: 1 + Draw(12) gives a side of 1 to 12, 2 + Draw(4) two to five
    // colours.
    int Draw(int n) { return random_.Uniform(n); }

    void NewGame(bool animations) {
        GameSettings settings;
        settings.ColourCount = static_cast<std::uint8_t>(2 + Draw(4));
        settings.Actions = Draw(2) == 0;
        settings.ActionFrequency = 1 + Draw(8);
        settings.Animations = animations;
        settings.AutoDrop = Draw(5) == 0;
        settings.Sounds = Draw(2) == 0;
        game_ = std::make_unique<Game>(settings, 1 + Draw(12), 1 + Draw(12), random_);
        // These lists mirror the game's own history, so they start empty with it; firstBefore_
        // needs no reset, since the first recorded move sets it anew.
        scoresBefore_.clear();
        boardsBefore_.clear();
        timeEnded_ = false;
    }

    void Step() {
        const Board& board = game_->GetBoard();
        // Of the 20 values, 0 to 3 undo, 4 and 5 throw, 6 ends the time, 7 to 9 drop stones and
        // the rest click. Without AutoDrop, 4 to 9 fall through to the click as well.
        const int what = Draw(20);
        if (what < 4) {
            const bool toStart = Draw(8) == 0;
            if (!game_->GameRunning() && Draw(2) == 0) {
                game_->Reopen();
            }
            const std::int32_t scoreBefore = board.Score;
            if (game_->TakeBack(toStart).empty()) {
                EXPECT_EQ(board.Score, scoreBefore);
                return;
            }
            ++Undos;
            if (toStart) {
                EXPECT_EQ(VisibleStones(board), firstBefore_);
                EXPECT_EQ(board.Score, 0);
                scoresBefore_.clear();
                boardsBefore_.clear();
            } else {
                // Points of stones thrown in after the move go as well: from 8, a move for 2 and a
                // drop for 4 make 14, and undo must return to 8.
                EXPECT_EQ(board.Score, scoresBefore_.back());
                EXPECT_EQ(VisibleStones(board), boardsBefore_.back());
                scoresBefore_.pop_back();
                boardsBefore_.pop_back();
            }
        } else if (what < 6 && game_->Settings().AutoDrop) {
            const std::int32_t scoreBefore = board.Score;
            const Move move = game_->ThrowIn(1 + Draw(board.ColumnCount), StoneKind::Normal,
                                             game_->Settings().StoneColours[0]);
            if (move.Outcome == MoveOutcome::Dropped) {
                ++Drops;
                EXPECT_EQ(board.Score, scoreBefore + 4);
            }
        } else if (what == 6 && game_->Settings().AutoDrop) {
            // EndByTime stands first so that || cannot skip the call; once true, the flag holds
            // until the next NewGame.
            timeEnded_ = game_->EndByTime() || timeEnded_;
        } else if (what < 10 && game_->Settings().AutoDrop) {
            const std::int32_t scoreBefore = board.Score;
            // Both ways of dropping are reduced to a number of stones, so one check at 4 points
            // each covers them: three stones must add 12.
            const std::size_t thrown =
                what == 7 ? game_->DoDropStones(random_, Draw(2) == 0).size()
                          : (game_->DropTheStoneAt(Draw(game_->RampWidth())).Outcome ==
                                     MoveOutcome::Dropped
                                 ? 1
                                 : 0);
            Drops += static_cast<int>(thrown);
            EXPECT_EQ(board.Score, scoreBefore + 4 * static_cast<std::int32_t>(thrown));
        } else {
            // Now and then a number outside the board, which must change nothing.
            const int cell = Draw(board.TotalStones + 2) - 1;
            const std::int32_t scoreBefore = board.Score;
            const std::vector<Stone> stonesBefore = VisibleStones(board);
            const Move move = game_->Click(cell);
            if (move.Recorded) {
                ++Moves;
                // With no move on the history, this board, stones thrown in so far included, is
                // the one a full undo must bring back, though with a score of 0.
                if (scoresBefore_.empty()) {
                    firstBefore_ = stonesBefore;
                }
                scoresBefore_.push_back(scoreBefore);
                boardsBefore_.push_back(stonesBefore);
                EXPECT_EQ(board.Score, scoreBefore + move.Points);
            } else {
                EXPECT_EQ(board.Score, scoreBefore);
            }
            if (move.End != GameEnd::None) {
                EXPECT_FALSE(game_->GameRunning());
            }
        }
    }

    void Check() {
        const Board& board = game_->GetBoard();
        ASSERT_EQ(BoardInconsistency(board), "");
        ASSERT_EQ(game_->HistoryLength(), scoresBefore_.size());
        // After the time has run out undo stays refused, although the history keeps its length.
        ASSERT_EQ(game_->CanUndo(), !scoresBefore_.empty() && !timeEnded_);
    }

    SeededRandom random_;
    std::unique_ptr<Game> game_;
    // The board before the oldest move still on the history: where a full restore goes back to.
    std::vector<Stone> firstBefore_;
    std::vector<std::int32_t> scoresBefore_;
    bool timeEnded_ = false;
    // The board before each move still on the history, as the player saw it.
    std::vector<std::vector<Stone>> boardsBefore_;
};

TEST(RandomPlay, ManyBoardsStayConsistent) {
    for (const bool animations : {false, true}) {
        RandomPlay play(animations ? 4711u : 20261222u);
        play.Run(400, 40, animations);
        RecordProperty(animations ? "animated_moves" : "moves", play.Moves);
        // Each mode makes up to 16000 steps (400 games of 40); the lower bounds catch a run that
        // passes because hardly anything was played, undone or dropped.
        EXPECT_GT(play.Moves, 2000);
        EXPECT_GT(play.Undos, 500);
        EXPECT_GT(play.Drops, 50);
    }
}

} // namespace

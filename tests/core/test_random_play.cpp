#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::mt19937& engine) : engine_(engine) {}
    int Uniform(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937& engine_;
};

struct StressOptions {
    int Games;
    int StepsPerGame;
    bool Animations;
    bool ReentrantClicks;
};

// Plays random games of random clicks and undo presses and checks after every step what must
// always hold: a packed, freshly counted board, a Score equal to the points of the moves still
// on the history, and a full restore that gives back the start.
class Stress {
public:
    Stress(unsigned seed, StressOptions options)
        : engine_(seed), random_(engine_), options_(options) {}

    void Run() {
        for (int g = 0; g < options_.Games && !::testing::Test::HasFatalFailure(); ++g) {
            NewGame();
            for (int s = 0; s < options_.StepsPerGame && !::testing::Test::HasFatalFailure(); ++s) {
                Step();
                Check();
            }
            game_.reset();
        }
    }

    int Moves() const { return moves_; }
    int Undos() const { return undos_; }

private:
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    void NewGame() {
        settings_ = GameSettings{};
        settings_.ColourCount = static_cast<std::uint8_t>(2 + Draw(4));
        settings_.Actions = Draw(2) == 0;
        settings_.ActionFrequency = 1 + Draw(8);
        settings_.Animations = options_.Animations;
        settings_.AniIntervalDelete = settings_.AniIntervalMoveStone = 1;
        settings_.AniIntervalMoveRow = settings_.AniIntervalDrop = 1;
        settings_.AutoDrop = Draw(5) == 0;
        settings_.Sounds = Draw(2) == 0;
        view_ = std::make_unique<FakeView>();
        view_->RecordDrawing = false;
        game_ = std::make_unique<Game>(settings_, 1 + Draw(12), 1 + Draw(12), *view_, random_);
        start_ = StateOf(game_->GetBoard());
        points_.clear();
        if (options_.ReentrantClicks) {
            view_->OnTick = [this] { Reenter(); };
        }
    }

    void RandomClick() {
        const Board& board = game_->GetBoard();
        const MouseButton button = Draw(10) == 0 ? MouseButton::Right : MouseButton::Left;
        game_->imgMainMouseUp(button, Draw(board.FieldWidth() + 6) - 3,
                              Draw(board.FieldHeight() + 6) - 3);
    }

    void Reenter() {
        if (Draw(3) == 0) {
            RandomClick();
        }
        if (Draw(20) == 0) {
            game_->PlayHistory(); // must wait for the move
        }
        if (settings_.AutoDrop && Draw(200) == 0) {
            // The count-down runs out in the middle of the move.
            game_->GameRunning = false;
            game_->ResultRegistered = true;
        }
        if (Draw(2000) == 0) {
            view_->TickResult = false; // the window is closing
        }
    }

    void Step() {
        const std::size_t pointsBefore = view_->ReportedPoints.size();
        if (Draw(4) == 0) {
            view_->Shift = Draw(8) == 0;
            view_->ConfirmAnswer = Draw(2) == 0;
            const std::size_t entries = game_->MoveHistory.size();
            game_->PlayHistory();
            undos_ += game_->MoveHistory.size() < entries ? 1 : 0;
            if (game_->MoveHistory.size() + 1 == entries) {
                points_.pop_back();
            } else if (game_->MoveHistory.empty() && entries > 0) {
                points_.clear();
                EXPECT_EQ(StateOf(game_->GetBoard()), start_);
            }
        } else {
            RandomClick();
            const auto& reported = view_->ReportedPoints;
            points_.insert(points_.end(), reported.begin() + static_cast<long>(pointsBefore),
                           reported.end());
            moves_ += static_cast<int>(reported.size() - pointsBefore);
        }
        view_->Clear();
    }

    void Check() {
        const Board& board = game_->GetBoard();
        ASSERT_TRUE(CheckConsistency(board));
        ASSERT_EQ(game_->MoveHistory.size(), points_.size());
        ASSERT_EQ(board.Score, std::accumulate(points_.begin(), points_.end(), 0));
        ASSERT_EQ(board.LastMovePoints, points_.empty() ? 0 : points_.back());
        ASSERT_TRUE(game_->RemovalList.empty() && game_->FallList.empty() &&
                    game_->GapList.empty() && game_->PendingClicks.empty());
        ASSERT_FALSE(game_->AnimationBusy || game_->ReplayingClicks || game_->MoveInProgress());
    }

    std::mt19937 engine_;
    SeededRandom random_;
    StressOptions options_;
    GameSettings settings_;
    std::unique_ptr<FakeView> view_;
    std::unique_ptr<Game> game_;
    BoardState start_;
    std::vector<int> points_;
    int moves_ = 0;
    int undos_ = 0;
};

TEST(RandomPlay, ManyBoardsStayConsistent) {
    Stress stress(20261222u, {400, 40, false, false});
    stress.Run();
    RecordProperty("moves", stress.Moves());
    RecordProperty("undos", stress.Undos());
    EXPECT_GT(stress.Moves(), 2000);
    EXPECT_GT(stress.Undos(), 500);
}

TEST(RandomPlay, AnimatedWithClicksDuringTheWaits) {
    Stress stress(4711u, {600, 40, true, true});
    stress.Run();
    RecordProperty("moves", stress.Moves());
    RecordProperty("undos", stress.Undos());
    EXPECT_GT(stress.Moves(), 4000);
    EXPECT_GT(stress.Undos(), 1000);
}

} // namespace

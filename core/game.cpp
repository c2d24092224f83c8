#include "core/game.h"

#include "core/sound_names.h"
#include "core/text_ids.h"

namespace tessalume {

Game::Game(const GameSettings& settings, int columns, int rows, RandomSource& random)
    : settings_(settings) {
    random.Reseed();
    board_.BuildBoard(settings_, columns, rows, random);
    running_ = !IsGameOver();
}

Game::Game(const GameSettings& settings, Board board)
    : settings_(settings), board_(std::move(board)) {
    board_.RecountBoard(true);
    running_ = !IsGameOver();
}

bool Game::IsGameOver() const {
    if (settings_.AutoDrop) {
        return board_.StonesLeft == 0;
    }
    return (board_.GroupStones == 0 && board_.ActionStones == 0) || board_.StonesLeft == 0;
}

std::optional<int> Game::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= board_.FieldWidth() || y >= board_.FieldHeight()) {
        return std::nullopt;
    }
    return board_.IndexAtPoint(x, y);
}

Move Game::Click(int cell) {
    Move move;
    if (!running_ || !board_.Contains(cell)) {
        return move;
    }
    move.Cell = cell;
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
        RecordHistory();
        move.Recorded = settings_.UndoInfos;
        if (settings_.Actions && stone.Kind != StoneKind::Normal) {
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
    if (board_.StonesLeft == 0) {
        move.End = GameEnd::Won;
        move.Steps.push_back(step::Message{TextId::YouWon});
        PlaySound(move, SoundName::Won);
    }
    move.Steps.push_back(step::RecordResult{});
}

Move Game::ThrowIn(int column, StoneKind kind, ColourValue colour) {
    Move move;
    if (!running_) {
        return move;
    }
    if (column < 1 || column > board_.ColumnCount ||
        board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(1, column))].Present) {
        move.Outcome = MoveOutcome::ColumnFull;
        return move;
    }
    move.Outcome = MoveOutcome::Dropped;
    move.Steps.push_back(step::Message{TextId::ThrowingStone});
    int row = board_.RowCount;
    for (int r = 1; r <= board_.RowCount; ++r) {
        if (board_.Stones[static_cast<std::size_t>(board_.IndexOfCell(r, column))].Present) {
            row = r - 1;
            break;
        }
    }
    const int cell = board_.IndexOfCell(row, column);
    move.Cell = cell;
    Stone& stone = board_.Stones[static_cast<std::size_t>(cell)];
    stone.Present = true;
    stone.Kind = kind;
    stone.Colour = colour;
    if (settings_.Animations) {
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

namespace {

// What decides how a cell is drawn: presence, kind and colour.
std::uint64_t LookOf(const Stone& stone) {
    return (static_cast<std::uint64_t>(stone.Present) << 40) |
           (static_cast<std::uint64_t>(stone.Kind) << 32) | stone.Colour;
}

} // namespace

std::vector<std::uint64_t> Game::CellLooks() const {
    std::vector<std::uint64_t> looks(board_.Stones.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        looks[i] = LookOf(board_.Stones[i]);
    }
    return looks;
}

// Redraws the cells whose look may differ from the field as it was when `before` was taken: every
// cell that changed, and its four neighbours, whose contour lines depend on it.
void Game::DrawChangedStones(Move& move, const std::vector<std::uint64_t>& before) const {
    const std::size_t count = board_.Stones.size();
    std::vector<bool> redraw(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const Stone& stone = board_.Stones[i];
        if (LookOf(stone) == before[i]) {
            continue;
        }
        redraw[i] = true;
        for (int n : stone.Neighbours) {
            if (n >= 0) {
                redraw[static_cast<std::size_t>(n)] = true;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!redraw[i]) {
            continue;
        }
        const Stone& stone = board_.Stones[i];
        move.Steps.push_back(step::DrawCell{Stage::Final, stone.Index, 0, 0, {}});
        // A special stone's picture may reach a pixel into the cells right of and below it,
        // which a full paint covers again by drawing them later.
        if (stone.Present && stone.Kind != StoneKind::Normal) {
            for (int n : {stone.Neighbours[RightOf], stone.Neighbours[Below]}) {
                if (n >= 0) {
                    redraw[static_cast<std::size_t>(n)] = true;
                }
            }
        }
    }
}

} // namespace tessalume

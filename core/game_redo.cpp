// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/text_ids.h"

#include <algorithm>
#include <utility>

namespace tessalume {

void Game::ForgetTakenBack(bool toStart) {
    const auto isClick = [](const PlayedMove& m) { return m.What == PlayedMove::Kind::Click; };
    // From the first click, or from the last click with the stones thrown in since, which undo
    // takes with it.
    auto from = toStart ? std::find_if(played_.begin(), played_.end(), isClick)
                        : std::find_if(played_.rbegin(), played_.rend(), isClick).base() - 1;
    if (!settings_.AutoDrop) {
        for (auto m = played_.end(); m != from; --m) {
            redo_.push_back((m - 1)->Place);
        }
    }
    played_.erase(from, played_.end());
    // The stones thrown in before the first move stay, but the score goes back to 0.
    if (toStart && !played_.empty() && played_.back().What != PlayedMove::Kind::ScoreReset) {
        played_.push_back({PlayedMove::Kind::ScoreReset, 0});
    }
}

Move Game::Redo() {
    if (!CanRedo()) {
        Move refused;
        refused.Steps.push_back(
            step::Message{settings_.AutoDrop ? TextId::RedoNotInAutoDrop : TextId::NothingToRedo});
        return refused;
    }
    std::vector<std::int32_t> rest = std::move(redo_);
    const std::int32_t cell = rest.back();
    rest.pop_back();
    Move move = Click(cell);
    redo_ = std::move(rest);
    std::erase_if(move.Steps,
                  [](const Step& s) { return std::holds_alternative<step::RecordResult>(s); });
    return move;
}

bool Game::Replay(const PlayedMove& move) {
    switch (move.What) {
    case PlayedMove::Kind::Click:
        return Click(move.Place).Outcome == MoveOutcome::Taken;
    case PlayedMove::Kind::Throw:
        return ThrowIn(move.Place, move.Stone, move.Colour).Outcome == MoveOutcome::Dropped;
    case PlayedMove::Kind::ScoreReset:
        // Only where a full restore can have left it.
        if (!settings_.AutoDrop || !settings_.UndoInfos || !history_.empty() || played_.empty()) {
            return false;
        }
        board_.Score = 0;
        board_.LastMovePoints = 0;
        played_.push_back(move);
        return true;
    }
    return false;
}

} // namespace tessalume

#include "core/game.h"
#include "core/sound_names.h"
#include "core/text_ids.h"

#include <stdexcept>

namespace tessalume {

std::size_t HistoryEntry::Bytes() const {
    return sizeof(HistoryEntry) + Colours.capacity() * sizeof(ColourValue) +
           Cells.capacity() * sizeof(std::uint8_t);
}

std::size_t Game::HistoryBytes() const {
    std::size_t bytes = history_.capacity() * sizeof(HistoryEntry);
    for (const HistoryEntry& entry : history_) {
        bytes += entry.Bytes() - sizeof(HistoryEntry);
    }
    return bytes;
}

void Game::RecordHistory() {
    if (!settings_.UndoInfos) {
        return;
    }
    HistoryEntry entry;
    entry.Colours.reserve(board_.Stones.size());
    entry.Cells.reserve(board_.Stones.size());
    for (const Stone& stone : board_.Stones) {
        entry.Colours.push_back(stone.Colour);
        entry.Cells.push_back(
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(stone.Kind) |
                                      (stone.Present ? HistoryEntry::PresentBit : 0)));
    }
    entry.Score = board_.Score;
    entry.LastMovePoints = board_.LastMovePoints;
    history_.push_back(std::move(entry));
}

void Game::Restore(const HistoryEntry& entry) {
    if (entry.Cells.size() != board_.Stones.size() ||
        entry.Colours.size() != board_.Stones.size()) {
        throw std::logic_error("undo entry does not fit the board");
    }
    for (std::size_t i = 0; i < board_.Stones.size(); ++i) {
        Stone& stone = board_.Stones[i];
        stone.Colour = entry.Colours[i];
        stone.Kind = static_cast<StoneKind>(entry.Cells[i] & ~HistoryEntry::PresentBit);
        stone.Present = (entry.Cells[i] & HistoryEntry::PresentBit) != 0;
    }
    board_.RecountBoard();
}

std::vector<Step> Game::TakeBack(bool toStart) {
    std::vector<Step> steps;
    if (!CanUndo() || !running_) {
        return steps;
    }
    if (toStart) {
        steps.push_back(step::Message{TextId::RestoringGame});
        Restore(history_.front());
        board_.Score = 0;
        board_.LastMovePoints = 0;
        history_.clear();
        history_.shrink_to_fit();
        if (settings_.AutoDrop) {
            steps.push_back(step::ClearRamp{});
        }
    } else {
        steps.push_back(step::Message{TextId::TakingBack});
        const HistoryEntry& entry = history_.back();
        Restore(entry);
        board_.Score = entry.Score;
        board_.LastMovePoints = entry.LastMovePoints;
        history_.pop_back();
    }
    if (settings_.Sounds) {
        steps.push_back(step::Sound{SoundName::Undo});
    }
    steps.push_back(step::Counts{});
    steps.push_back(step::Message{0});
    steps.push_back(step::RepaintField{});
    return steps;
}

} // namespace tessalume

#include "core/game.h"
#include "core/game_scope.h"
#include "core/sound_names.h"
#include "core/text_ids.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

void Game::RecordHistory() {
    if (!settings_.UndoInfos) {
        return;
    }
    MoveHistory.push_back({board_.Stones, board_.StonesLeft, board_.GroupStones,
                           board_.ActionStones, board_.LastMovePoints});
    view_.SetUndoEnabled(true);
}

void Game::DeleteTheHistory() {
    MoveHistory.clear();
    MoveHistory.shrink_to_fit();
}

void Game::RestoreSnapshot(const HistoryEntry& entry) {
    if (entry.Snapshot.size() != board_.Stones.size()) {
        throw std::logic_error("undo snapshot does not fit the board");
    }
    board_.StonesLeft = entry.StonesLeft;
    board_.GroupStones = entry.GroupStones;
    board_.ActionStones = entry.ActionStones;
    std::copy(entry.Snapshot.begin(), entry.Snapshot.end(), board_.Stones.begin());
}

void Game::PlayHistory() {
    if (MoveInProgress()) {
        return;
    }
    {
        DepthScope scope(moveDepth_);
        if (!settings_.UndoInfos || MoveHistory.empty()) {
            view_.SetUndoEnabled(false);
            return;
        }
        if (!GameRunning) {
            if (!view_.ConfirmUndoAfterEnd()) {
                // The game stays over: clicks that came in while the question was open must not
                // wait for the next move and be played then.
                PendingClicks.clear();
                return;
            }
            GameRunning = true;
            // The re-opened game is recorded again when it ends again.
            ResultRegistered = false;
            if (settings_.AutoDrop && view_.CountDownPresent()) {
                view_.ResumeCountDown();
            }
        }
        try {
            if (view_.ShiftHeld()) {
                SetMessage(TextId::RestoringGame);
                view_.RepaintStatusNow();
                view_.SetBusyCursor(true);
                RestoreSnapshot(MoveHistory.front());
                board_.Score = 0;
                board_.LastMovePoints = 0;
                DeleteTheHistory();
                if (settings_.AutoDrop) {
                    RampStones.clear();
                    view_.RepaintRamp();
                }
                view_.SetUndoEnabled(false);
            } else {
                SetMessage(TextId::TakingBack);
                view_.RepaintStatusNow();
                view_.SetBusyCursor(true);
                const HistoryEntry& entry = MoveHistory.back();
                RestoreSnapshot(entry);
                board_.Score -= board_.LastMovePoints;
                board_.LastMovePoints = entry.LastMovePoints;
                MoveHistory.pop_back();
                view_.SetUndoEnabled(!MoveHistory.empty());
            }
            PlaySound(SoundName::Undo);
        } catch (const std::exception&) {
            view_.SetBusyCursor(false);
            view_.FailAndQuit(TextId::UndoFailed);
            return;
        }
        view_.UpdateStatusCounts();
        SetMessage(0);
        view_.RepaintField();
        view_.SetBusyCursor(false);
    }
    ReplayPendingClicks();
}

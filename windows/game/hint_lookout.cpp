// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/hint_lookout.h"

#include "midend/game_director.h"
#include "search/game_board.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "windows/game/field_preview.h"
#include "windows/game/status_line.h"

namespace tessalume {

namespace {

// The hint's search, well inside the second the player waits for it.
constexpr double HintSeconds = 0.7;

} // namespace

// Only references are kept. The search thread is not started here; Find does that for each
// request.
HintLookout::HintLookout(const GameDirector& director, FieldPreview& preview, StatusLine& status,
                         int threads)
    : director_(director), preview_(preview), status_(status), threads_(threads) {
    // The runner is sender and context in one, and as the last member it is destroyed first, so
    // Found cannot be called once the board it compares with is gone.
    QObject::connect(&runner_, &SearchRunner::Finished, &runner_,
                     [this](const SearchResult& result) { Found(result); });
}

void HintLookout::Find(const Board& board, bool lowScore) {
    // Kept as the yardstick for Found, so it has to be set before the search starts.
    board_ = SearchBoardOfGame(board);
    status_.SetMessage(TextId::HintSearching);
    SearchLimits limits;
    limits.Seconds = HintSeconds;
    limits.Threads = threads_;
    runner_.Start(board_, lowScore ? Aim::LowScore : Aim::HighScore, limits);
}

void HintLookout::Found(const SearchResult& result) {
    const Game* game = director_.CurrentGame();
    // A move made meanwhile, or another game, leaves the hint for a board no longer shown.
    if (game == nullptr || director_.Busy() || !game->GameRunning() ||
        !(SearchBoardOfGame(game->GetBoard()) == board_)) {
        // Cleared only while the searching message still stands; a message set since then by
        // something else stays.
        if (status_.MessageShows(TextId::HintSearching)) {
            status_.SetMessage(0);
        }
        return;
    }
    // Without a line there is no first move to take, so this has to come before front().
    if (result.Line.empty()) {
        status_.SetMessage(TextId::HintNoMove);
        return;
    }
    const LineMove& move = result.Line.front();
    preview_.ShowHint(GameCellOf(game->GetBoard(), move));
    const bool lowScore = game->Settings().LowScore;
    // The low-score text takes two numbers, the stones of this move and those left at the end; the
    // other takes three, the stones, the move's points and the total.
    const int id = lowScore ? TextId::HintMoveLow : TextId::HintMoveHigh;
    status_.SetMessage(id, lowScore
                               ? Text(id).arg(move.Stones).arg(result.StonesLeft)
                               : Text(id).arg(move.Stones).arg(move.Points).arg(result.Points));
}

} // namespace tessalume

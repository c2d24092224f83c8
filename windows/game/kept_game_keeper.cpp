// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/kept_game_keeper.h"

#include "midend/game_director.h"
#include "settings/kept_game_store.h"
#include "settings/store.h"
#include "stats/stats_state.h"

namespace tessalume {

KeptGameKeeper::KeptGameKeeper(TSysComp& store, GameDirector& director, const StatsState& stats)
    : store_(store), director_(director), stats_(stats) {}

void KeptGameKeeper::Keep(bool surely) {
    const Game* game = director_.CurrentGame();
    std::optional<KeptGame> kept;
    // Without a game or with the setting off, kept stays empty and the code below goes on to the
    // discard.
    if (game != nullptr && game->Settings().ResumeGame) {
        kept = director_.Kept(stats_.Key);
    }
    // A board nobody has played on yet is not worth a write: a new one is as good.
    if (kept && kept->Played.empty() && kept->Redo.empty()) {
        // A game undone back to its start still has moves to redo, so it is not dropped here.
        kept.reset();
    }
    if (kept) {
        SaveKeptGame(store_, *kept, surely);
        // Set even when the store may not have taken the write, so a later discard is still tried.
        inStore_ = true;
    } else if (inStore_) {
        DiscardKeptGame(store_, surely);
        // A discard the store dropped is tried again the next time.
        inStore_ = !surely && store_.SectionExists(KeptGameSection);
    }
}

KeptGameKeeper::Continued KeptGameKeeper::Continue(const GameSettings& settings, int columns,
                                                   int rows,
                                                   std::unique_ptr<RandomSource>& random) {
    // Leaves inStore_ true, so the next Keep without a game to store clears out an old one.
    if (!settings.ResumeGame) {
        return Continued::No;
    }
    const StoredKeptGame stored = ReadKeptGame(store_);
    if (stored.Found == StoredKeptGame::State::None) {
        inStore_ = false;
        return Continued::No;
    }
    if (stored.Found == StoredKeptGame::State::Read) {
        ContinuedGame continued = ContinueGame(stored.Game, settings, stats_.Key, columns, rows);
        if (continued.Fault == KeptGameFault::None) {
            // The random source is moved from only here; after No or Refused the caller still owns
            // it.
            director_.StartKept(std::move(continued), std::move(random));
            return Continued::Yes;
        }
    }
    // Reached by a stored game that could not be read as well as by one that does not fit the
    // settings or field.
    return Continued::Refused;
}

} // namespace tessalume

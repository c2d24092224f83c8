// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the game kept across a restart, on any bytes the store may hold: it never
// crashes, and what it accepts is a sound game that keeps the same value again.
#include "core/kept_game.h"
#include "fuzz_check.h"
#include "kept_game_configs.h"
#include "support/board_check.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using namespace tessalume;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const auto configs = fuzz::KeptGameConfigs();
    const fuzz::KeptGameConfig& config = configs[data[0] % configs.size()];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::optional<KeptGame> kept = DecodeKeptGame(bytes);
    if (!kept) {
        return 0;
    }
    // Each value has one way of being written.
    FUZZ_CHECK(EncodeKeptGame(*kept) == std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    ContinuedGame continued =
        ContinueGame(*kept, config.Settings, config.Key, config.Columns, config.Rows);
    FUZZ_CHECK((continued.Fault == KeptGameFault::None) == (continued.Play != nullptr));
    if (!continued.Play) {
        return 0;
    }
    Game& game = *continued.Play;
    FUZZ_CHECK(BoardInconsistency(game.GetBoard()).empty());
    FUZZ_CHECK(game.GameRunning());
    const std::optional<KeptGame> again = KeepGame(game, config.Key, continued.SecondsLeft);
    FUZZ_CHECK(again.has_value() && *again == *kept);
    // The game continued plays on: what could be redone is redone.
    while (game.CanRedo()) {
        FUZZ_CHECK(game.Redo().Changed());
    }
    FUZZ_CHECK(BoardInconsistency(game.GetBoard()).empty());
    return 0;
}

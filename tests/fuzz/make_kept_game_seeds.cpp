// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of fuzz_kept_game: games kept at several moments, in each configuration
// of the target, each input its configuration's number followed by the kept value.
//
//   make_kept_game_seeds <folder>

#include "core/kept_game.h"
#include "kept_game_configs.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace tessalume;

namespace {

// The first cell, from the given one on, whose group a click takes.
bool PlayAGroup(Game& game, int from) {
    const int cells = game.GetBoard().TotalStones;
    for (int i = 0; i < cells; ++i) {
        const int cell = (from + i) % cells;
        if (!game.PreviewClick(cell).Cells.empty()) {
            return game.Click(cell).Changed();
        }
    }
    return false;
}

void ThrowAStone(Game& game) {
    const Board& board = game.GetBoard();
    for (int column = 1; column <= board.ColumnCount; ++column) {
        if (!board.Stones[static_cast<std::size_t>(column - 1)].Present) {
            game.ThrowIn(column, StoneKind::Normal, game.Settings().StoneColours[0]);
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const auto configs = fuzz::KeptGameConfigs();
    int written = 0;
    for (std::size_t c = 0; c < configs.size(); ++c) {
        const fuzz::KeptGameConfig& config = configs[c];
        for (const int moves : {0, 3, 8}) {
            NumberedRandom random(static_cast<BoardNumber>(1000 + 7 * moves + c));
            Game game(config.Settings, config.Columns, config.Rows, random);
            for (int m = 0; m < moves && PlayAGroup(game, m * 13); ++m) {
                if (config.Settings.AutoDrop && m % 2 == 1) {
                    ThrowAStone(game);
                }
            }
            if (moves > 0 && game.CanUndo()) {
                game.TakeBack(false);
            }
            if (config.Settings.AutoDrop) {
                game.PutOnRamp({30, StoneKind::Bomb, ActionColour, false});
            }
            const std::optional<KeptGame> kept = KeepGame(game, config.Key, 45);
            // A seed the reader refuses would keep the fuzzer out of the replay.
            if (!kept ||
                ContinueGame(*kept, config.Settings, config.Key, config.Columns, config.Rows)
                        .Fault != KeptGameFault::None) {
                std::fprintf(stderr, "configuration %zu, %d moves: no game to keep\n", c, moves);
                return 1;
            }
            std::vector<std::uint8_t> bytes = EncodeKeptGame(*kept);
            bytes.insert(bytes.begin(), static_cast<std::uint8_t>(c));
            const std::string name = std::string(argv[1]) + "/config" + std::to_string(c) +
                                     "_moves" + std::to_string(moves) + ".bin";
            std::ofstream(name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            ++written;
        }
    }
    std::printf("%d seeds\n", written);
    return written > 0 ? 0 : 1;
}

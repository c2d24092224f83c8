// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kept_game.h"
#include "core/random_source.h"
#include "core/support_boards.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

// Checks that a running game can be put into a value, written as bytes, read back and rebuilt by
// replaying its moves. Small helpers play seeded games into a chosen state, and tables of states
// and of spoilt values drive the parameterised tests. Data goes from KeepGame through
// EncodeKeptGame and DecodeKeptGame to ContinueGame, which checks it against the settings, key and
// board size. Damage to the bytes has to show when they are decoded, while a well-formed value
// that contradicts the game has to be refused with a fault and no game.
constexpr char Key[] = "101650000000";
constexpr int Columns = 10;
constexpr int Rows = 16;

// Clicks the first cell whose group a click takes, counting from the given cell on, so that
// successive moves spread over the board.
void PlayAGroup(Game& game, int from = 0) {
    const int cells = game.GetBoard().TotalStones;
    for (int i = 0; i < cells; ++i) {
        // The search wraps at the end of the board, so any non-negative start works. With 160
        // cells, a start of 115 and i at 50 give 165 % 160, which is cell 5.
        const int cell = (from + i) % cells;
        if (!game.PreviewClick(cell).Cells.empty()) {
            // ASSERT_TRUE leaves only this helper, not the test that called it. The failure is
            // still recorded, but the caller goes on with its next step.
            ASSERT_TRUE(game.Click(cell).Changed());
            return;
        }
    }
    FAIL() << "no group left";
}

// Throws a stone into the first column with room at the top.
void ThrowAStone(Game& game, StoneKind kind, ColourValue colour) {
    for (int column = 1; column <= game.GetBoard().ColumnCount; ++column) {
        // Columns count from 1 while the cells count from 0 with the top row first, so column - 1
        // is the top cell of the column.
        if (!game.GetBoard().Stones[static_cast<std::size_t>(column - 1)].Present) {
            ASSERT_EQ(game.ThrowIn(column, kind, colour).Outcome, MoveOutcome::Dropped);
            return;
        }
    }
    FAIL() << "every column is full";
}

// PlayTime bounds the seconds a kept auto-drop game may have left: the table of faults uses 91,
// one more than the 90 set here.
GameSettings Settings(bool autoDrop, bool actions = false) {
    GameSettings settings;
    settings.AutoDrop = autoDrop;
    settings.Actions = actions;
    settings.ActionFrequency = 6;
    settings.PlayTime = 90;
    return settings;
}

// Play brings a newly made game into the state to be kept. UndoInfos comes last and has a default,
// so a row names it only to turn it off.
struct Moment {
    const char* Name;
    bool AutoDrop;
    std::function<void(Game&)> Play;
    bool UndoInfos = true;
};

// GoogleTest finds this function by the argument's type and prints the row's name instead of its
// raw bytes when a test fails.
void PrintTo(const Moment& m, std::ostream* os) {
    *os << m.Name;
}

const Moment Moments[] = {
    {"fresh board", false, [](Game&) {}},
    {"mid game", false,
     [](Game& g) {
         for (int i = 0; i < 6; ++i) {
             PlayAGroup(g, i * 23);
         }
     }},
    {"redo pending after undo", false,
     [](Game& g) {
         for (int i = 0; i < 5; ++i) {
             PlayAGroup(g, i * 31);
         }
         // Two of the five moves are taken back, one per call, which leaves three played and two
         // waiting to be redone. TakeBack(true) would go to the start at once.
         g.TakeBack(false);
         g.TakeBack(false);
     }},
    {"everything taken back", false,
     [](Game& g) {
         PlayAGroup(g);
         PlayAGroup(g, 40);
         g.TakeBack(true);
     }},
    {"undo off", false,
     [](Game& g) {
         PlayAGroup(g);
         PlayAGroup(g, 70);
     },
     false},
    {"auto-drop with stones on the ramp", true,
     [](Game& g) {
         PlayAGroup(g);
         ThrowAStone(g, StoneKind::Normal, g.Settings().StoneColours[1]);
         PlayAGroup(g, 55);
         ThrowAStone(g, StoneKind::Bomb, ActionColour);
         PlayAGroup(g, 80);
         ThrowAStone(g, StoneKind::Normal, g.Settings().StoneColours[2]);
         g.TakeBack(false);
         // The ramp stones go on last, straight into their places. The first has a negative
         // position, so the sign has to survive the bytes, and the two differ in direction, kind
         // and colour.
         g.PutOnRamp({-21, StoneKind::Normal, g.Settings().StoneColours[3], true});
         g.PutOnRamp({120, StoneKind::Rock, ActionColour, false});
     }},
    {"auto-drop restored to the start after a throw", true,
     [](Game& g) {
         g.ThrowIn(3, StoneKind::Normal, g.Settings().StoneColours[0]);
         PlayAGroup(g);
         g.TakeBack(true);
     }},
};

class KeptAndContinued : public testing::TestWithParam<Moment> {};

// The game is continued from the decoded value, not from the one KeepGame returned, so the
// comparison with the original covers the whole way through the bytes.
TEST_P(KeptAndContinued, IsTheSameGame) {
    const Moment& m = GetParam();
    GameSettings settings = Settings(m.AutoDrop, true);
    // ContinueGame gets these same settings below. They must be complete before the game is made,
    // or the two games would be compared under different rules.
    settings.UndoInfos = m.UndoInfos;
    NumberedRandom random(918273);
    Game game(settings, Columns, Rows, random);
    m.Play(game);

    const std::optional<KeptGame> kept = KeepGame(game, Key, 37);
    ASSERT_TRUE(kept.has_value());
    const std::vector<std::uint8_t> bytes = EncodeKeptGame(*kept);
    const std::optional<KeptGame> decoded = DecodeKeptGame(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, *kept);

    const ContinuedGame continued = ContinueGame(*decoded, settings, Key, Columns, Rows);
    // This has to stop the test, because a fault comes with a null Play and the next line
    // dereferences it.
    ASSERT_EQ(continued.Fault, KeptGameFault::None);
    const Game& again = *continued.Play;
    EXPECT_EQ(StateOf(again.GetBoard()), StateOf(game.GetBoard()));
    EXPECT_EQ(again.Number(), game.Number());
    EXPECT_EQ(again.Played(), game.Played());
    EXPECT_EQ(again.RedoCells(), game.RedoCells());
    EXPECT_EQ(again.HistoryLength(), game.HistoryLength());
    EXPECT_EQ(again.RampStones(), game.RampStones());
    // The 37 seconds handed to KeepGame count only with auto-drop; a game without it comes back
    // with 0.
    EXPECT_EQ(continued.SecondsLeft, m.AutoDrop ? 37 : 0);
    // The replay is quiet; the game continued plays as the settings say.
    EXPECT_EQ(again.Settings().Animations, settings.Animations);
    EXPECT_EQ(again.Settings().Sounds, settings.Sounds);
}

// GoogleTest wants test names without spaces and without duplicates, so the rows' readable names
// pass through TestNameOf. New rows need distinct names.
INSTANTIATE_TEST_SUITE_P(Moments, KeptAndContinued, testing::ValuesIn(Moments),
                         [](const auto& info) { return TestNameOf(info.param.Name); });

TEST(KeptGame, RedoGoesOnWhereItStoodBeforeTheRestart) {
    const GameSettings settings = Settings(false);
    NumberedRandom random(5150);
    Game game(settings, Columns, Rows, random);
    for (int i = 0; i < 4; ++i) {
        PlayAGroup(game, i * 17);
    }
    // The state is taken before the restore, since TakeBack changes the board. Redoing all moves
    // in the continued game must lead back to it.
    const BoardState end = StateOf(game.GetBoard());
    game.TakeBack(true);
    ContinuedGame continued = ContinueGame(*KeepGame(game, Key, 0), settings, Key, Columns, Rows);
    ASSERT_EQ(continued.Fault, KeptGameFault::None);
    while (continued.Play->CanRedo()) {
        continued.Play->Redo();
    }
    EXPECT_EQ(StateOf(continued.Play->GetBoard()), end);
}

TEST(KeptGame, NothingIsKeptOfAGameThatCannotBeContinued) {
    const GameSettings settings = Settings(false);
    // Both columns hold a pair, so this game still has moves. It is refused for its board, which
    // was handed in and not drawn from a random source, and not for being over.
    const Game byHand(settings, MakeBoard({"AB", "AB"}));
    EXPECT_FALSE(KeepGame(byHand, Key, 0).has_value());

    NumberedRandom random(77);
    Game finished(settings, 2, 2, random);
    // The loop ends because each move takes stones from a board of four. If the draw holds no
    // group, it is skipped and PlayAGroup is not called in vain.
    while (finished.GameRunning()) {
        PlayAGroup(finished);
    }
    EXPECT_FALSE(KeepGame(finished, Key, 0).has_value());

    Game autoDrop(Settings(true), Columns, Rows, random);
    EXPECT_FALSE(KeepGame(autoDrop, Key, 0).has_value()) << "no seconds left";
}

// A kept game with a few of everything, for the faults below to spoil.
KeptGame Sample(bool autoDrop) {
    const GameSettings settings = Settings(autoDrop);
    NumberedRandom random(424242);
    Game game(settings, Columns, Rows, random);
    for (int i = 0; i < 4; ++i) {
        PlayAGroup(game, i * 29);
    }
    if (autoDrop) {
        // The throw must stay the last move played: the faults that change Played.back() rely on
        // finding a throw there. Likewise, the stone put on the ramp gives Ramp.front() something
        // to refer to.
        ThrowAStone(game, StoneKind::Normal, settings.StoneColours[2]);
        game.PutOnRamp({50, StoneKind::Normal, settings.StoneColours[1], true});
    }
    if (!autoDrop) {
        // Of four moves, three stay in Played and one goes to the redo list, so the faults can
        // change Played[1] and add to a redo list that is not empty.
        game.TakeBack(false);
    }
    return *KeepGame(game, Key, 60);
}

// Spoil changes a sound kept game in place, and Expected is the fault ContinueGame must then
// report.
struct Fault {
    const char* Name;
    bool AutoDrop;
    std::function<void(KeptGame&)> Spoil;
    KeptGameFault Expected;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.Name;
}

const Fault Faults[] = {
    {"other key", false, [](KeptGame& k) { k.ConfigKey = "101650000H00"; },
     KeptGameFault::OtherConfiguration},
    {"auto-drop value in a game without", false,
     [](KeptGame& k) {
         k.AutoDrop = true;
         k.SecondsLeft = 10;
     },
     KeptGameFault::OtherConfiguration},
    {"fewer columns", false,
     [](KeptGame& k) {
         k.Columns = 8;
         // The cells are cut to 8 * 16 = 128 to match the new column count, so the value stays
         // well formed and only its size is wrong for the 10 by 16 board.
         k.Cells.resize(8 * Rows);
     },
     KeptGameFault::DoesNotFit},
    {"a cell changed", false, [](KeptGame& k) { k.Cells[0] = KeptGame::EmptyCell; },
     KeptGameFault::DoesNotReplay},
    {"a colour off the palette", false, [](KeptGame& k) { k.Cells.back() = 9; },
     KeptGameFault::DoesNotReplay},
    {"a special stone the board lacks", false,
     [](KeptGame& k) { k.Cells.back() = KeptGame::SpecialCell | 1; }, KeptGameFault::DoesNotReplay},
    {"score off by one", false, [](KeptGame& k) { ++k.Score; }, KeptGameFault::DoesNotReplay},
    {"a move left out", false, [](KeptGame& k) { k.Played.erase(k.Played.begin()); },
     KeptGameFault::DoesNotReplay},
    {"a click beside the board", false, [](KeptGame& k) { k.Played[1].Place = 5000; },
     KeptGameFault::DoesNotReplay},
    {"a click on an emptied cell", false, [](KeptGame& k) { k.Played.push_back(k.Played.front()); },
     KeptGameFault::DoesNotReplay},
    {"a redo that does not replay", false, [](KeptGame& k) { k.Redo.push_back(5000); },
     KeptGameFault::DoesNotReplay},
    {"a score reset without a restore", false,
     [](KeptGame& k) {
         k.Played.push_back({PlayedMove::Kind::ScoreReset, 0});
     },
     KeptGameFault::DoesNotReplay},
    {"redo in auto-drop", true, [](KeptGame& k) { k.Redo.push_back(0); },
     KeptGameFault::DoesNotReplay},
    {"more seconds than the play time", true, [](KeptGame& k) { k.SecondsLeft = 91; },
     KeptGameFault::DoesNotReplay},
    {"a ramp stone far outside", true, [](KeptGame& k) { k.Ramp.front().Left = 5000; },
     KeptGameFault::DoesNotReplay},
    {"a normal ramp stone of the action colour", true,
     [](KeptGame& k) { k.Ramp.front().Colour = ActionIndex; }, KeptGameFault::DoesNotReplay},
    {"a thrown rocket of a palette colour", true,
     [](KeptGame& k) {
         // The last move is the sample's throw. Turning it into a rocket while giving it palette
         // index 0 makes a pair that does not go together, as special stones carry the action
         // colour.
         k.Played.back().Stone = StoneKind::RocketDown;
         k.Played.back().Colour = 0;
     },
     KeptGameFault::DoesNotReplay},
    {"a throw into no column", true, [](KeptGame& k) { k.Played.back().Place = 11; },
     KeptGameFault::DoesNotReplay},
};

class SpoiltKeptGame : public testing::TestWithParam<Fault> {};

// Every spoilt value still decodes (it is well formed) and is refused by the replay's check.
TEST_P(SpoiltKeptGame, GivesNoGame) {
    const Fault& f = GetParam();
    KeptGame kept = Sample(f.AutoDrop);
    // The untouched sample must continue first; otherwise a refusal below could come from the
    // sample and not from the change.
    ASSERT_EQ(ContinueGame(kept, Settings(f.AutoDrop), Key, Columns, Rows).Fault,
              KeptGameFault::None);
    f.Spoil(kept);
    const std::optional<KeptGame> decoded = DecodeKeptGame(EncodeKeptGame(kept));
    ASSERT_TRUE(decoded.has_value());
    const ContinuedGame continued =
        ContinueGame(*decoded, Settings(f.AutoDrop), Key, Columns, Rows);
    EXPECT_EQ(continued.Fault, f.Expected);
    EXPECT_EQ(continued.Play, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, SpoiltKeptGame, testing::ValuesIn(Faults),
                         [](const auto& info) { return TestNameOf(info.param.Name); });

// A game played with a hint has no place in the best list, after a restart too; the board it
// started from comes back with it.
TEST(KeptGame, KeepsTheHintAndTheStartingBoard) {
    KeptGame kept = Sample(false);
    // The hint is set by hand, because the sample is played without one.
    kept.HintUsed = true;
    const std::optional<KeptGame> decoded = DecodeKeptGame(EncodeKeptGame(kept));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->HintUsed);
    const ContinuedGame continued = ContinueGame(*decoded, Settings(false), Key, Columns, Rows);
    ASSERT_EQ(continued.Fault, KeptGameFault::None);
    EXPECT_TRUE(continued.HintUsed);
    // The kept number serves as the seed, so a new game drawn from it has the board the kept game
    // began with.
    NumberedRandom random(kept.Number);
    const Game fresh(Settings(false), Columns, Rows, random);
    EXPECT_EQ(StateOf(continued.Start), StateOf(fresh.GetBoard()));
    // Three moves are still played in the sample, so the start and the current board must differ.
    // This catches a Start that merely copies the board after the replay.
    EXPECT_NE(StateOf(continued.Start), StateOf(continued.Play->GetBoard()));
}

TEST(KeptGameBytes, EveryCutValueIsDamaged) {
    for (const bool autoDrop : {false, true}) {
        const std::vector<std::uint8_t> bytes = EncodeKeptGame(Sample(autoDrop));
        // Sizes run from 0 to one byte short of the whole, so the empty value is tried too and the
        // complete one is left out.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(DecodeKeptGame(std::span(bytes).first(size)).has_value()) << size;
        }
    }
}

TEST(KeptGameBytes, ForeignBytesAreDamaged) {
    const std::vector<std::uint8_t> good = EncodeKeptGame(Sample(false));
    struct Spoilt {
        const char* Name;
        std::function<void(std::vector<std::uint8_t>&)> Spoil;
    };
    // The rows change bytes at fixed places: the version is at 3 and the number starts at 4. The
    // flags are at 4 + 3 + 1 + 12 + 2 = 22, which holds only while the sample's number takes three
    // bytes, so another seed in Sample may move them.
    const Spoilt rows[] = {
        {"another magic", [](auto& b) { b[0] = 'X'; }},
        {"a later version", [](auto& b) { b[3] = 2; }},
        {"a byte more", [](auto& b) { b.push_back(0); }},
        {"board number 0", [](auto& b) { b[4] = 0; }},
        {"a number written long",
         [](auto& b) {
             // 0 as two bytes: the same value another way is no value of ours.
             b[4] = 0x80;
             b.insert(b.begin() + 5, 0x00);
         }},
        // After the number (3 bytes), the key's length and its 12 characters, the columns and the
        // rows.
        {"unknown flags", [](auto& b) { b[4 + 3 + 1 + 12 + 2] = 4; }},
    };
    ASSERT_TRUE(DecodeKeptGame(good).has_value());
    for (const Spoilt& row : rows) {
        // Each row starts from its own copy, so the changes do not add up.
        std::vector<std::uint8_t> bytes = good;
        row.Spoil(bytes);
        EXPECT_FALSE(DecodeKeptGame(bytes).has_value()) << row.Name;
    }
}

} // namespace

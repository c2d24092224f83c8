// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"
#include "settings/kept_game_store.h"
#include "settings/store.h"
#include "support/store_processes.h"
#include "support_store_files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tessalume;

namespace fs = std::filesystem;

namespace {

constexpr char Key[] = "101650000000";

// A game of the given number after a few moves.
KeptGame Kept(BoardNumber number, int moves) {
    GameSettings settings;
    NumberedRandom random(number);
    Game game(settings, 10, 16, random);
    for (int m = 0, cell = 0; m < moves && cell < game.GetBoard().TotalStones; ++cell) {
        if (!game.PreviewClick(cell).Cells.empty()) {
            game.Click(cell);
            ++m;
        }
    }
    return *KeepGame(game, Key, 0);
}

class KeptGameStore : public ::testing::Test {
protected:
    KeptGameStore() : store(folder.StoreFile()) { store.SetProgRoot(TessalumeRoot); }
    TempFolder folder;
    TSysComp store;
};

TEST_F(KeptGameStore, KeepsTheGameUntilItIsDiscarded) {
    EXPECT_EQ(ReadKeptGame(store).Found, StoredKeptGame::State::None);
    const KeptGame kept = Kept(31337, 5);
    SaveKeptGame(store, kept);
    StoredKeptGame read = ReadKeptGame(store);
    ASSERT_EQ(read.Found, StoredKeptGame::State::Read);
    EXPECT_EQ(read.Game, kept);

    TSysComp restarted(folder.StoreFile());
    restarted.SetProgRoot(TessalumeRoot);
    EXPECT_EQ(ReadKeptGame(restarted).Game, kept);

    DiscardKeptGame(store);
    EXPECT_EQ(ReadKeptGame(store).Found, StoredKeptGame::State::None);
}

TEST_F(KeptGameStore, AValueThatIsNoKeptGameIsDamaged) {
    SaveKeptGame(store, Kept(8, 2));
    const std::string good = store.ReadRegStr(KeptGameSection, KeptGameName, "");
    for (const std::string& text : {good.substr(0, good.size() - 1), good.substr(0, 20),
                                    good + "00", "zz" + good.substr(2), std::string("54kg")}) {
        store.SaveRegStr(KeptGameSection, KeptGameName, text);
        EXPECT_EQ(ReadKeptGame(store).Found, StoredKeptGame::State::Damaged) << text;
    }
    // Of another kind than text: as if nothing were kept.
    store.SaveRegInt(KeptGameSection, KeptGameName, 12);
    EXPECT_EQ(ReadKeptGame(store).Found, StoredKeptGame::State::None);
}

// After every move the game is written only when the store takes it at once: a store another
// program holds locked keeps nothing back and tells nothing, and the next move writes anew.
TEST_F(KeptGameStore, AWriteAfterAMoveIsDroppedWhileTheStoreIsLocked) {
    const KeptGame before = Kept(77, 2);
    const KeptGame after = Kept(77, 3);
    SaveKeptGame(store, before);
    int told = 0;
    store.OnLocked = [&told] { ++told; };
    store.OnNotSaved = [&told] { ++told; };
    {
        LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Writing);
        SaveKeptGame(store, after, false);
        DiscardKeptGame(store, false);
        EXPECT_FALSE(store.HasKeptWrites());
        EXPECT_EQ(told, 0);
        EXPECT_EQ(ReadKeptGame(store).Game, before);
        // Surely: kept until the store takes it, and told.
        SaveKeptGame(store, after);
        EXPECT_TRUE(store.HasKeptWrites());
        EXPECT_EQ(told, 1);
        ASSERT_TRUE(holder.Release());
    }
    store.RetryKeptWrites();
    EXPECT_EQ(ReadKeptGame(store).Game, after);
    SaveKeptGame(store, before, false);
    EXPECT_EQ(ReadKeptGame(store).Game, before);
}

// The game is killed just before its n-th write to the store's files, for every n until the
// save runs to its end: the store always holds the game of before or the one of after, whole.
TEST_F(KeptGameStore, ASaveKilledAtAnyWriteLeavesTheGameOfBeforeOrOfAfter) {
    const KeptGame before = Kept(1000, 3);
    const KeptGame after = Kept(1000, 4);
    SaveKeptGame(store, before);
    const fs::path seed = folder.StoreFile();
    int finishedAt = 0;
    for (int n = 1; finishedAt == 0 && n <= 200; ++n) {
        const fs::path copy = folder.Path() / ("kill" + std::to_string(n));
        fs::create_directories(copy);
        const fs::path file = copy / seed.filename();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path part = seed.string() + suffix;
            if (fs::exists(part)) {
                fs::copy_file(part, file.string() + suffix);
            }
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillAtWrite(n);
            {
                TSysComp writer(file);
                writer.SetProgRoot(TessalumeRoot);
                SaveKeptGame(writer, after);
            }
            _exit(0);
        }
        const int code = Join(child);
        TSysComp reader(file);
        reader.SetProgRoot(TessalumeRoot);
        const StoredKeptGame read = ReadKeptGame(reader);
        ASSERT_EQ(read.Found, StoredKeptGame::State::Read) << "killed at write " << n;
        EXPECT_TRUE(read.Game == before || read.Game == after) << "killed at write " << n;
        if (code == 0) {
            finishedAt = n;
            EXPECT_EQ(read.Game, after);
        } else {
            EXPECT_EQ(code, -1) << "write " << n;
        }
        fs::remove_all(copy);
    }
    EXPECT_GT(finishedAt, 1);
}

} // namespace

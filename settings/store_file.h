// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

struct sqlite3;

namespace tessalume {

// How the store's file is opened and what is accepted as the game's own. Used by TSysComp only.

// What a look at the store's file found.
enum class StoreFileState {
    Ours,     // the game's two tables, whole and undamaged
    Empty,    // a database without any table: the game may lay out its tables in it
    ReadOnly, // ours, but this process may not write it
    Foreign,  // not a database, damaged, or holding anything beside the game's two tables
    Locked,   // another process held it for longer than the wait
    Full,     // it could not take a write now: a full disk, a size limit, a failing disk
    Failing,  // cannot be used now for another reason
};

// The state an SQLite result code other than success stands for: Locked, Full, Foreign or
// Failing.
StoreFileState StateOfFailure(int code);

// Called by SQLite while another connection holds a lock: non-zero to try again.
using LockWaiter = int (*)(void* context, int tries);

struct OpenedStoreFile {
    sqlite3* Db = nullptr; // owned by the caller; null unless State is Ours or Empty
    StoreFileState State = StoreFileState::Failing;
};

// Opens the file (creating it when create is set) in SQLite's defensive mode, with triggers and
// views switched off, and checks it: only the game's own tables, and an intact file. A store
// in a folder this process may not write to is opened for reading only.
OpenedStoreFile OpenStoreFile(const std::filesystem::path& file, bool create, LockWaiter waiter,
                              void* context);

// Readies an opened store for its first write on this connection: the write-ahead journal, and
// in an empty store the game's tables. Ours when it may be written now.
StoreFileState PrepareForWriting(sqlite3* db, StoreFileState opened);

} // namespace tessalume

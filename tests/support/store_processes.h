// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <sys/types.h>

namespace tessalume {

// Other processes at work on a store file, for the tests of what the game does meanwhile.

// A child process that holds the store locked until released (or until holdMs have passed, when
// given), on a connection of its own through SQLite's C API.
class LockingProcess {
public:
    enum class Lock {
        // BEGIN EXCLUSIVE: nobody else may write; readers of a store in WAL mode still read.
        Writing,
        // The exclusive locking mode as well: nobody else may even read.
        Everything,
    };
    // Returns once the lock is held.
    LockingProcess(const std::filesystem::path& store, Lock lock, int holdMs = -1);
    ~LockingProcess();
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

    // Lets the lock go and waits for the child to end; true when it held the lock throughout
    // and ended normally.
    bool Release();

private:
    pid_t child_ = -1;
    int releaseFd_ = -1;
    bool released_ = false;
    bool heldWell_ = false;
};

// In a child process: SQLite's own file writes from now on are counted, and the process kills
// itself with SIGKILL just before the n-th one (n from 1).
void KillAtWrite(int n);

// Waits for a child and gives its exit code, or -1 when it did not end normally.
int Join(pid_t child);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "store_processes.h"

#include <csignal>
#include <poll.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace tessalume {

namespace {

// The longest a lock is held when the test that holds it never lets go.
constexpr int LongestHoldMs = 20000;

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The child's part: 'L' down the pipe once the lock is held; then waits for the other pipe to
// close (or the time to pass) and ends with 0 when the lock held throughout.
[[noreturn]] void HoldLock(const std::filesystem::path& store, LockingProcess::Lock lock,
                           int holdMs, int readyFd, int releaseFd) {
    // Each failing step has its own exit code, 20 to 24. _exit keeps the child from running exit
    // handlers and flushing output buffers it inherited from the parent.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        _exit(20);
    // Waits up to five seconds for a lock held elsewhere before the statements below fail as busy.
    sqlite3_busy_timeout(db, 5000);
    if (lock == LockingProcess::Lock::Everything && !Exec(db, "PRAGMA locking_mode=EXCLUSIVE"))
        _exit(21);
    // A write makes the exclusive locking mode take its lock on the file for real.
    if (!Exec(db, "BEGIN EXCLUSIVE") ||
        !Exec(db, "INSERT OR IGNORE INTO reg_keys (path) VALUES ('\\Gesperrt')"))
        _exit(22);
    const char ready = 'L';
    if (write(readyFd, &ready, 1) != 1)
        _exit(23);
    pollfd release{releaseFd, POLLIN, 0};
    // When the parent closes its end, poll wakes with a hang-up, which it reports unasked. A
    // holdMs of 500 waits at most 500 ms, a negative one LongestHoldMs.
    poll(&release, 1, holdMs >= 0 ? holdMs : LongestHoldMs);
    // Despite its name this tells whether the ROLLBACK worked; the inserted row never stays in the
    // store.
    const bool committed = Exec(db, "ROLLBACK");
    sqlite3_close(db);
    _exit(committed ? 0 : 24);
}

// SQLite's own calls, kept so that the wrappers can pass writes on, and the one countdown all
// three share.
struct Syscalls {
    sqlite3_syscall_ptr Write = nullptr;
    sqlite3_syscall_ptr Pwrite = nullptr;
    sqlite3_syscall_ptr Pwrite64 = nullptr;
    int Left = 0;
};
Syscalls Real;

// With Left at 3 two writes go through and the third dies here, before it reaches the file.
void CountWrite() {
    if (--Real.Left <= 0)
        raise(SIGKILL);
}

ssize_t CountedWrite(int fd, const void* buffer, size_t size) {
    CountWrite();
    // SQLite stores its calls under one generic pointer type, so each must be cast back to its
    // true signature before use.
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(Real.Write)(fd, buffer, size);
}
ssize_t CountedPwrite(int fd, const void* buffer, size_t size, off_t offset) {
    CountWrite();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(Real.Pwrite)(
        fd, buffer, size, offset);
}
ssize_t CountedPwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    CountWrite();
    return reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(Real.Pwrite64)(
        fd, buffer, size, offset);
}

} // namespace

LockingProcess::LockingProcess(const std::filesystem::path& store, Lock lock, int holdMs) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0)
        throw std::runtime_error("pipe failed");
    child_ = fork();
    if (child_ < 0)
        throw std::runtime_error("fork failed");
    if (child_ == 0) {
        close(ready[0]);
        // The child's copy of the write end would keep the pipe open, and the parent's close would
        // go unnoticed.
        close(release[1]);
        HoldLock(store, lock, holdMs, ready[1], release[0]);
    }
    // Without this close the read below would block for good if the child died before sending its
    // 'L'.
    close(ready[1]);
    close(release[0]);
    releaseFd_ = release[1];
    char answer = 0;
    const bool held = read(ready[0], &answer, 1) == 1 && answer == 'L';
    close(ready[0]);
    if (!held) {
        // A constructor that throws gets no destructor call, so the child is collected here.
        Release();
        throw std::runtime_error("the locking process could not take its lock");
    }
}

LockingProcess::~LockingProcess() {
    Release();
}

bool LockingProcess::Release() {
    // The destructor calls this again after an explicit Release; the child can be waited for only
    // once, so the first result is kept.
    if (!released_) {
        released_ = true;
        // Must come before Join, or the wait would last until the hold time ran out.
        close(releaseFd_);
        heldWell_ = Join(child_) == 0;
    }
    return heldWell_;
}

// Call once per process: a second call would save the wrappers as the real calls, and the next
// write would recurse until the count ran out.
void KillAtWrite(int n) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    Real.Left = n;
    Real.Write = vfs->xGetSystemCall(vfs, "write");
    Real.Pwrite = vfs->xGetSystemCall(vfs, "pwrite");
    Real.Pwrite64 = vfs->xGetSystemCall(vfs, "pwrite64");
    vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(&CountedWrite));
    vfs->xSetSystemCall(vfs, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&CountedPwrite));
    vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&CountedPwrite64));
}

int Join(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    // Death by a signal gives -1, which no exit code can be, as those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tessalume

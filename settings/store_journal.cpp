// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessalume {

namespace fs = std::filesystem;

namespace {

// Keeps writes that have not reached the store in small text files beside it, and hands them from
// a run that ended to a later one. Save turns entries into text, writes and locks a side file and
// renames it into place; Claim finds such files by name, takes those whose lock is free and parses
// them back. The lock on the open descriptor is what tells a journal in use from one left behind,
// so each object keeps its descriptor open. The caller applies a claimed journal's entries before
// calling Remove; one dropped without that stays on disk for a later claim.
constexpr const char* FirstLine = "Tessalume kept writes 1";
constexpr const char* NameMark = "-kept-";
// Marks a file still being written; IsJournalName passes over it, so a half-written one is not
// claimed.
constexpr const char* NewSuffix = ".new";
// A journal holds a handful of games and values; anything much larger is not one of ours.
constexpr std::size_t MaxJournalBytes = 1 << 20;

// Tabs part fields and line feeds part entries, so neither may stand raw inside a field. The
// backslash is doubled to keep the two apart: a tab becomes \t, while a backslash followed by the
// letter t becomes \\t.
std::string Escaped(const std::string& field) {
    std::string out;
    for (const char c : field) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Strict inverse of Escaped: a backslash at the end or before an unexpected character gives
// nothing, and ParseJournal then refuses the whole journal.
std::optional<std::string> Unescaped(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Empty parts are kept, so "a\n" split at the line feed gives "a" and "". ParseJournal relies on
// that last empty part to see that the text is complete. The parts are views into text, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(at, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? end : end - begin));
        if (end == std::string_view::npos)
            return parts;
        begin = end + 1;
    }
}

// A single write may take only part of the text, so the loop goes on from where it stopped. A
// result of 0 counts as failure, or the loop could spin forever.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > MaxJournalBytes)
            return std::nullopt;
    }
}

// For "store.sqlite", "store.sqlite-kept-1f" passes; "store.sqlite-kept-" has no id and
// "store.sqlite-kept-1f.new" is unfinished, so both fail.
bool IsJournalName(const std::string& name, const std::string& storeName) {
    const std::string prefix = storeName + NameMark;
    const std::string suffix = NewSuffix;
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           !(name.size() >= suffix.size() &&
             name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0);
}

} // namespace

std::string JournalText(const std::vector<JournalEntry>& entries) {
    std::string text = std::string(FirstLine) + "\n";
    for (const JournalEntry& e : entries) {
        text += std::to_string(e.Id) + "\t" + Escaped(e.Root) + "\t" + Escaped(e.Kind);
        for (const std::string& field : e.Fields)
            text += "\t" + Escaped(field);
        text += "\n";
    }
    return text;
}

std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Written whole or not at all, so it ends with its last line's end.
    if (lines.size() < 2 || lines.front() != FirstLine || !lines.back().empty())
        return std::nullopt;
    std::vector<JournalEntry> entries;
    // Skips the first line and the empty part after the last line feed; a journal of the first
    // line alone gives an empty list, not a failure.
    for (std::size_t l = 1; l + 1 < lines.size(); ++l) {
        const std::vector<std::string_view> parts = Split(lines[l], '\t');
        // Id, root and kind must be there, even if root or kind is empty; the fields after them
        // are optional.
        if (parts.size() < 3)
            return std::nullopt;
        JournalEntry e;
        const std::optional<std::int64_t> id = FieldNumber<std::int64_t>(parts[0]);
        if (!id)
            return std::nullopt;
        e.Id = *id;
        std::vector<std::string> fields;
        for (std::size_t p = 1; p < parts.size(); ++p) {
            std::optional<std::string> field = Unescaped(parts[p]);
            if (!field)
                return std::nullopt;
            fields.push_back(std::move(*field));
        }
        // The id was not put into fields, so root is at 0 and kind at 1; the check for three parts
        // ensures both exist.
        e.Root = std::move(fields[0]);
        e.Kind = std::move(fields[1]);
        e.Fields.assign(std::make_move_iterator(fields.begin() + 2),
                        std::make_move_iterator(fields.end()));
        entries.push_back(std::move(e));
    }
    return entries;
}

std::int64_t NewJournalId() {
    // Drawn afresh each time: a generator seeded once would hand a process and the copies it
    // forks the same numbers.
    std::random_device random;
    const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
    // Never 0, and never negative, so that every number reads back as it was written.
    const auto id = static_cast<std::int64_t>(bits >> 1);
    return id == 0 ? 1 : id;
}

OwnJournal::OwnJournal(fs::path storeFile) {
    std::random_device random;
    const std::uint64_t tag = (std::uint64_t{random()} << 32) | random();
    // Sixteen hex digits, padded with zeros, and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
    path_ = storeFile;
    path_ += NameMark;
    path_ += hex;
}

// Closing leaves the file in place, so entries still kept in it wait for a later Claim.
OwnJournal::~OwnJournal() {
    if (fd_ >= 0)
        close(fd_);
}

bool OwnJournal::Save(const std::vector<JournalEntry>& entries) {
    if (entries.empty()) {
        if (fd_ < 0)
            return true;
        // Removed while still locked, so no other run can take it for a left one meanwhile.
        const bool gone = unlink(path_.c_str()) == 0 || errno == ENOENT;
        close(fd_);
        fd_ = -1;
        return gone;
    }
    fs::path next = path_;
    next += NewSuffix;
    // Truncating clears what a failed attempt may have left. Close-on-exec keeps a program started
    // from here from inheriting the descriptor, and the lock with it.
    const int fd = open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Locked before it takes the journal's name: there is never a moment it looks left behind.
    const bool written = flock(fd, LOCK_EX) == 0 && WriteAll(fd, JournalText(entries)) &&
                         fsync(fd) == 0 && rename(next.c_str(), path_.c_str()) == 0;
    if (!written) {
        unlink(next.c_str());
        close(fd);
        return false;
    }
    // The old descriptor belongs to the file the rename has just replaced; the new one brings its
    // lock along, since a lock follows the open file and not its name.
    if (fd_ >= 0)
        close(fd_);
    fd_ = fd;
    return true;
}

std::vector<std::unique_ptr<LeftJournal>> LeftJournal::Claim(const fs::path& storeFile) {
    std::vector<std::unique_ptr<LeftJournal>> left;
    std::error_code ec;
    const std::string storeName = storeFile.filename().string();
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(storeFile.parent_path(), ec))
        if (IsJournalName(entry.path().filename().string(), storeName))
            names.push_back(entry.path());
    // In the order they were left, as far as the file times tell.
    std::sort(names.begin(), names.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code e;
        return fs::last_write_time(a, e) < fs::last_write_time(b, e);
    });
    for (const fs::path& path : names) {
        // Never waits: a pipe or a device under a journal's name is not opened for reading.
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        // The run that holds it is alive; and a journal replaced meanwhile is its owner's.
        const bool ours = flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
                          S_ISREG(held.st_mode) && stat(path.c_str(), &named) == 0 &&
                          held.st_ino == named.st_ino && held.st_dev == named.st_dev;
        std::optional<std::vector<JournalEntry>> entries;
        if (ours)
            if (const std::optional<std::string> text = ReadAll(fd))
                entries = ParseJournal(*text);
        // Closing gives up any lock taken and leaves the file untouched. A journal that parses to
        // no entries is still claimed, so it can be removed.
        if (!entries) {
            close(fd);
            continue;
        }
        left.emplace_back(new LeftJournal(path, fd, std::move(*entries)));
    }
    return left;
}

LeftJournal::LeftJournal(fs::path path, int fd, std::vector<JournalEntry> entries)
    : path_(std::move(path)), fd_(fd), entries_(std::move(entries)) {}

LeftJournal::~LeftJournal() {
    if (fd_ >= 0)
        close(fd_);
}

bool LeftJournal::Remove() {
    const bool gone = unlink(path_.c_str()) == 0 || errno == ENOENT;
    close(fd_);
    // Keeps the destructor from closing a descriptor number that may by then belong to another
    // file.
    fd_ = -1;
    return gone;
}

} // namespace tessalume

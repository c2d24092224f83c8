// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_store_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <sstream>
#include <stdexcept>

namespace tessalume {

namespace fs = std::filesystem;

namespace {

// Gives the store tests a second way to the data: temporary folders, plain file reads and writes,
// and SQL run directly on the store's SQLite file. Each SQL helper opens its own connection and
// closes it on return, so nothing stays open between calls. A failure to open the store or run a
// statement is thrown as std::runtime_error, while a missing row comes back as nullopt or an empty
// result.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// Without SQLITE_OPEN_CREATE a missing store is an error and not a new, empty database. The busy
// timeout waits up to 5 seconds for a lock held by another connection.
Db Open(const fs::path& store) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close_v2(db);
        throw std::runtime_error("cannot open " + store.string());
    }
    sqlite3_busy_timeout(db, 5000);
    return Db(db);
}

// Runs one query and gives every row, its columns as text.
std::vector<std::vector<std::string>> Rows(const fs::path& store, const std::string& sql,
                                           const std::vector<std::string>& params = {}) {
    Db db = Open(store);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    // Declared after db, so the statement is finalized before its connection closes, also when an
    // exception leaves the function.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> s(raw, sqlite3_finalize);
    // SQLite counts parameters from 1: params[0] goes to ?1.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(s.get(), static_cast<int>(i + 1), params[i].c_str(), -1,
                          SQLITE_TRANSIENT);
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(s.get()); ++c) {
            const auto* text = sqlite3_column_text(s.get(), c);
            // A NULL column comes as a null pointer, from which no std::string can be built.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    // The loop also ends on an error, which would otherwise pass for a shorter result.
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    return rows;
}

} // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tessalume-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Works with error codes because an exception leaving a destructor ends the program. The walk
// reaches a folder before its contents, so its permissions are widened before it is entered.
TempFolder::~TempFolder() {
    std::error_code ec;
    // Folders made read-only by a test must be writable again to be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path TempFolder::StoreFile() const {
    return path_ / "Varnholt" / "Tessalume" / "store.sqlite";
}

std::optional<RawRow> RawValue(const fs::path& store, const std::string& key,
                               const std::string& name) {
    // quote() keeps the kind of data visible: 260 for a number, '260' for text, X'32' for a blob.
    const auto rows =
        Rows(store, "SELECT type, quote(data) FROM reg_values WHERE key = ?1 AND name = ?2",
             {key, name});
    if (rows.empty())
        return std::nullopt;
    return RawRow{std::stoi(rows[0][0]), rows[0][1]};
}

std::vector<std::string> RawKeys(const fs::path& store) {
    std::vector<std::string> keys;
    for (const auto& row : Rows(store, "SELECT path FROM reg_keys ORDER BY path"))
        keys.push_back(row[0]);
    return keys;
}

int RawValueCount(const fs::path& store) {
    return std::stoi(RawQuery(store, "SELECT count(*) FROM reg_values"));
}

void RawExec(const fs::path& store, const std::string& sql) {
    Db db = Open(store);
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, since the message belongs to SQLite and is freed before the throw.
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::string RawQuery(const fs::path& store, const std::string& sql) {
    const auto rows = Rows(store, sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Files carry their size, as in "a/b.txt 12", other entries only their path. New contents of the
// same size do not show.
std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::string entry = fs::relative(it->path(), folder).string();
        if (it->is_regular_file())
            entry += " " + std::to_string(it->file_size());
        entries.push_back(entry);
    }
    // Directories are walked in no fixed order; sorting makes two listings comparable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace tessalume

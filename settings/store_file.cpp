// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace tessalume {

namespace fs = std::filesystem;

namespace {

// The game's two tables; the file's schema must hold these and nothing else.
constexpr const char* KeysTable = "reg_keys";
constexpr const char* KeysColumns = "(path TEXT PRIMARY KEY COLLATE NOCASE)";
constexpr const char* ValuesTable = "reg_values";
constexpr const char* ValuesColumns =
    "(key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,"
    " type INTEGER NOT NULL, data, PRIMARY KEY (key, name))";

// The first bytes of every SQLite database file, and the length of its header.
constexpr char DatabaseMagic[] = "SQLite format 3";
constexpr std::size_t DatabaseHeaderBytes = 100;

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The outcome of a look at the file, with the SQLite code behind it.
struct Look {
    StoreFileState State;
    int Code;
};

Look Failure(int code) {
    return {StateOfFailure(code), code};
}

// SQL text with every run of white space as one blank, so that layout does not count.
std::string OneLine(const char* text) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        const bool blank = std::strchr(" \t\r\n", *c) != nullptr;
        if (!blank)
            out += *c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The schema of a file of ours, as SQLite lists it: type, name, table and the creating SQL.
std::vector<std::string> OurSchema() {
    std::vector<std::string> rows = {
        std::string("table|") + KeysTable + "|" + KeysTable + "|CREATE TABLE " + KeysTable + " " +
            KeysColumns,
        std::string("index|sqlite_autoindex_") + KeysTable + "_1|" + KeysTable + "|",
        std::string("table|") + ValuesTable + "|" + ValuesTable + "|CREATE TABLE " + ValuesTable +
            " " + ValuesColumns,
        std::string("index|sqlite_autoindex_") + ValuesTable + "_1|" + ValuesTable + "|",
    };
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string Column(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? OneLine(text) : std::string();
}

// A schema that reads as empty is one of a file with no tables yet, or of one SQLite cannot make
// out: a file shorter than a page has no pages to it. Only a file of no bytes, or a database whose
// header and length agree, may get the game's tables.
bool IsBlank(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    std::ifstream file(name ? name : "", std::ios::binary);
    std::array<unsigned char, DatabaseHeaderBytes> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    const std::streamsize got = file.gcount();
    if (!file.good() && !file.eof())
        return false;
    if (got == 0)
        return true;
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    // The page size lies big-endian at bytes 16 and 17; 1 stands for 65536.
    const unsigned stored = (unsigned{header[16]} << 8) | header[17];
    const unsigned pageSize = stored == 1 ? 65536 : stored;
    const bool sizeIsPowerOfTwo = pageSize >= 512 && (pageSize & (pageSize - 1)) == 0;
    return got == static_cast<std::streamsize>(header.size()) &&
           std::memcmp(header.data(), DatabaseMagic, sizeof DatabaseMagic) == 0 &&
           sizeIsPowerOfTwo && length >= pageSize && length % pageSize == 0;
}

// Reading the schema is the first thing that looks at the file's bytes; nothing is written
// before it has shown the file to be ours. A store with a trigger, a view, an index or a table
// of someone else's is not, and neither is one whose pages do not agree with each other.
Look CheckStore(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &raw,
                                nullptr);
    Statement schema(raw);
    if (rc != SQLITE_OK)
        return Failure(rc);
    std::vector<std::string> rows;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW)
        rows.push_back(Column(schema.get(), 0) + "|" + Column(schema.get(), 1) + "|" +
                       Column(schema.get(), 2) + "|" + Column(schema.get(), 3));
    if (rc != SQLITE_DONE)
        return Failure(rc);
    if (rows.empty() && !IsBlank(db))
        return {StoreFileState::Foreign, SQLITE_OK};
    std::sort(rows.begin(), rows.end());
    if (!rows.empty() && rows != OurSchema())
        return {StoreFileState::Foreign, SQLITE_OK};

    // A file cut short or overwritten in part may still pass a quick check while its index no
    // longer matches its rows; the whole check costs a few milliseconds once per run.
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK)
        return Failure(rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW)
        return Failure(rc);
    // An empty schema is checked too: its first page may be damaged, and the first write to it
    // would rewrite that page before anything noticed.
    if (Column(check.get(), 0) != "ok")
        return {StoreFileState::Foreign, SQLITE_OK};
    return {rows.empty() ? StoreFileState::Empty : StoreFileState::Ours, SQLITE_OK};
}

void Configure(sqlite3* db, LockWaiter waiter, void* context) {
    sqlite3_busy_handler(db, waiter, context);
    // Whatever the file holds, SQL of its own (triggers, views, functions in its schema) never
    // runs on this connection.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

// Opening for writing failed for want of a right to write the file or the files beside it.
bool WantsReadOnly(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

std::string PercentEncoded(const std::string& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || std::strchr("/-._~", c) != nullptr;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    return out;
}

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

StoreFileState StateOfFailure(int code) {
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreFileState::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreFileState::Foreign;
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return StoreFileState::Full;
    default:
        return StoreFileState::Failing;
    }
}

OpenedStoreFile OpenStoreFile(const fs::path& file, bool create, LockWaiter waiter, void* context) {
    const std::string name = file.string();
    // A store in a folder we may not write to cannot get the files its journal keeps beside it.
    // Read-only, SQLite uses them when they are there; as unchanging, it needs none of them.
    const std::string unchanging = "file:" + PercentEncoded(name) + "?immutable=1";
    const std::pair<const std::string*, int> attempts[] = {
        {&name, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0)},
        {&name, SQLITE_OPEN_READONLY},
        {&unchanging, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    Look look{StoreFileState::Failing, SQLITE_CANTOPEN};
    for (const auto& [path, flags] : attempts) {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(path->c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            Configure(db, waiter, context);
            look = CheckStore(db);
        } else {
            look = Failure(rc);
        }
        if (look.State == StoreFileState::Ours || look.State == StoreFileState::Empty)
            return {db, look.State};
        sqlite3_close_v2(db);
        if (!WantsReadOnly(look.Code))
            break;
    }
    return {nullptr, look.State};
}

StoreFileState PrepareForWriting(sqlite3* db, StoreFileState opened) {
    if (sqlite3_db_readonly(db, "main") != 0)
        return StoreFileState::ReadOnly;
    // Without the journal switch the store still works, only slower; so its failure (another
    // process holding the file) does not stop the write.
    Exec(db, "PRAGMA journal_mode=WAL");
    if (opened != StoreFileState::Empty)
        return StoreFileState::Ours;
    if (!Exec(db, "BEGIN IMMEDIATE"))
        return Failure(sqlite3_extended_errcode(db)).State;
    const bool laidOut =
        Exec(db, std::string("CREATE TABLE IF NOT EXISTS ") + KeysTable + " " + KeysColumns) &&
        Exec(db, std::string("CREATE TABLE IF NOT EXISTS ") + ValuesTable + " " + ValuesColumns);
    // Another process may have laid out tables of its own meanwhile.
    const Look look = laidOut ? CheckStore(db) : Failure(sqlite3_extended_errcode(db));
    if (look.State == StoreFileState::Ours && Exec(db, "COMMIT"))
        return StoreFileState::Ours;
    const int code = sqlite3_extended_errcode(db);
    Exec(db, "ROLLBACK");
    return look.State == StoreFileState::Ours ? StateOfFailure(code) : look.State;
}

} // namespace tessalume

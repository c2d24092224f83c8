#include "settings/store.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace tessalume {

namespace fs = std::filesystem;

namespace {

// The registry's own type codes, so a store can be read by anyone who knows them.
constexpr int RegText = 1;
constexpr int RegExpandableText = 2;
constexpr int RegBinary = 3;
constexpr int RegInt32 = 4;

constexpr int BusyTimeoutMs = 2000;
constexpr std::size_t FloatBytes = sizeof(double);

constexpr const char* SchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS reg_keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS reg_values (key TEXT NOT NULL COLLATE NOCASE,"
    " name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data,"
    " PRIMARY KEY (key, name));"
    "COMMIT;";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Strings end at their first NUL, as text values always have.
std::string CutAtNul(std::string s) {
    if (const auto nul = s.find('\0'); nul != std::string::npos)
        s.resize(nul);
    return s;
}

// "\A\B\C" for the parts of root and section; empty parts (doubled or trailing backslashes)
// are dropped, so "\A\B\" and "\A\B" are the same key.
std::string JoinKey(const std::string& root, const std::string& section) {
    std::string path;
    for (const std::string* part : {&root, &section}) {
        std::size_t begin = 0;
        while (begin <= part->size()) {
            std::size_t end = part->find('\\', begin);
            if (end == std::string::npos)
                end = part->size();
            if (end > begin)
                path += '\\' + part->substr(begin, end - begin);
            begin = end + 1;
        }
    }
    return path;
}

// The key itself and every key above it, outermost first.
std::vector<std::string> KeyAndAncestors(const std::string& path) {
    std::vector<std::string> keys;
    for (std::size_t pos = path.find('\\', 1); pos != std::string::npos;
         pos = path.find('\\', pos + 1))
        keys.push_back(path.substr(0, pos));
    keys.push_back(path);
    return keys;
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

// The number of a 32-bit integer value; nothing for any other value.
std::optional<std::int32_t> StoredInt32(int type, sqlite3_stmt* s, int column) {
    if (type != RegInt32 || sqlite3_column_type(s, column) != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(s, column);
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

bool IsNotADatabase(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

fs::path TSysComp::DefaultStorePath() {
    fs::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        config = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : ".";
        }
        config = fs::path(home) / ".config";
    }
    return config / "Varnholt" / "Tessalume" / "store.sqlite";
}

TSysComp::TSysComp(fs::path storeFile) : storeFile_(std::move(storeFile)) {}

TSysComp::~TSysComp() {
    sqlite3_close_v2(db_);
}

std::string TSysComp::KeyPath(const std::string& section) const {
    return JoinKey(progRoot_, CutAtNul(section));
}

sqlite3* TSysComp::OpenExisting() {
    const std::string file = storeFile_.string();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    auto probe = [&] {
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        // Reading the schema is the first thing that looks at the file's bytes; nothing
        // is written before it has shown the file to be a database.
        return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    };
    if (rc == SQLITE_OK)
        rc = probe();
    if (rc != SQLITE_OK && !IsNotADatabase(rc) && sqlite3_db_readonly(db, "main") != 0) {
        // A store in a folder we may not write to cannot get the shared-memory file that
        // its journal needs; reading it as unchanging still gives the player's settings.
        sqlite3_close_v2(db);
        db = nullptr;
        const std::string uri = "file:" + PercentEncoded(file) + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK)
            rc = probe();
    }
    if (rc != SQLITE_OK) {
        if (IsNotADatabase(rc))
            unusable_ = true;
        sqlite3_close_v2(db);
        return nullptr;
    }
    Exec(db, "PRAGMA synchronous=NORMAL");
    return db;
}

sqlite3* TSysComp::Connection(bool forWrite) {
    if (unusable_)
        return nullptr;
    if (!db_) {
        std::error_code ec;
        if (fs::exists(storeFile_, ec)) {
            db_ = OpenExisting();
        } else if (forWrite) {
            fs::create_directories(storeFile_.parent_path(), ec);
            const std::string file = storeFile_.string();
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                nullptr) == SQLITE_OK) {
                sqlite3_busy_timeout(db, BusyTimeoutMs);
                Exec(db, "PRAGMA synchronous=NORMAL");
                db_ = db;
            } else {
                sqlite3_close_v2(db);
            }
        }
        if (!db_)
            return nullptr;
    }
    if (forWrite && !writable_) {
        if (sqlite3_db_readonly(db_, "main") != 0)
            return nullptr;
        // A damaged store is kept as it is for whoever may rescue it; a fresh one checks in
        // no time, and the check runs once per connection.
        Statement check = Prepare(db_, "PRAGMA quick_check(1)");
        const int rc = check ? Step(check.get()) : SQLITE_ERROR;
        if (rc == SQLITE_ROW) {
            const auto* verdict = sqlite3_column_text(check.get(), 0);
            if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0)
                unusable_ = true;
        }
        check.reset(); // no statement may be open while the journal mode changes
        if (rc != SQLITE_ROW || unusable_)
            return nullptr;
        // Without the journal switch the store still works, only slower; so its failure
        // (another process holding the file) does not stop the write.
        Exec(db_, "PRAGMA journal_mode=WAL");
        if (!Exec(db_, SchemaSql)) {
            Exec(db_, "ROLLBACK");
            return nullptr;
        }
        writable_ = true;
    }
    return db_;
}

int TSysComp::Step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (IsNotADatabase(rc))
        unusable_ = true;
    return rc;
}

template <class Accept>
void TSysComp::ReadValue(const std::string& section, const std::string& name, Accept&& accept) {
    sqlite3* db = Connection(false);
    if (!db)
        return;
    Statement s = Prepare(db, "SELECT type, data FROM reg_values WHERE key = ?1 AND name = ?2");
    if (!s)
        return;
    BindText(s.get(), 1, KeyPath(section));
    BindText(s.get(), 2, CutAtNul(name));
    if (Step(s.get()) == SQLITE_ROW)
        accept(sqlite3_column_int(s.get(), 0), s.get());
}

template <class Bind>
void TSysComp::WriteValue(const std::string& section, const std::string& name, int type,
                          Bind&& bind) {
    sqlite3* db = Connection(true);
    if (!db)
        return;
    const std::string key = KeyPath(section);
    if (key.empty())
        return;
    Statement addKey = Prepare(db, "INSERT OR IGNORE INTO reg_keys (path) VALUES (?1)");
    Statement setValue = Prepare(db, "INSERT INTO reg_values (key, name, type, data)"
                                     " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key, name)"
                                     " DO UPDATE SET type = excluded.type, data = excluded.data");
    if (!addKey || !setValue || !Exec(db, "BEGIN IMMEDIATE"))
        return;
    bool ok = true;
    for (const std::string& k : KeyAndAncestors(key)) {
        BindText(addKey.get(), 1, k);
        ok = ok && Step(addKey.get()) == SQLITE_DONE;
        sqlite3_reset(addKey.get());
    }
    BindText(setValue.get(), 1, key);
    BindText(setValue.get(), 2, CutAtNul(name));
    sqlite3_bind_int(setValue.get(), 3, type);
    bind(setValue.get(), 4);
    ok = ok && Step(setValue.get()) == SQLITE_DONE;
    // A write that cannot be done is left out; the player's game goes on with what it has.
    if (!ok || !Exec(db, "COMMIT"))
        Exec(db, "ROLLBACK");
}

bool TSysComp::KeyExists(const std::string& keyPath) {
    sqlite3* db = Connection(false);
    if (!db)
        return false;
    Statement s = Prepare(db, "SELECT 1 FROM reg_keys WHERE path = ?1");
    if (!s)
        return false;
    BindText(s.get(), 1, keyPath);
    return Step(s.get()) == SQLITE_ROW;
}

void TSysComp::SetProgRoot(const std::string& root) {
    progRoot_ = root;
    firstStart_ = !KeyExists(KeyPath(""));
}

std::string TSysComp::ReadRegStr(const std::string& section, const std::string& name,
                                 const std::string& def) {
    std::string result = def;
    ReadValue(section, name, [&](int type, sqlite3_stmt* s) {
        const int storage = sqlite3_column_type(s, 1);
        if ((type != RegText && type != RegExpandableText) ||
            (storage != SQLITE_TEXT && storage != SQLITE_BLOB))
            return;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 1));
        result = CutAtNul(std::string(bytes ? bytes : "", sqlite3_column_bytes(s, 1)));
    });
    return result;
}

std::optional<std::int32_t> TSysComp::ReadInt32(const std::string& section,
                                                const std::string& name) {
    std::optional<std::int32_t> result;
    ReadValue(section, name, [&](int type, sqlite3_stmt* s) { result = StoredInt32(type, s, 1); });
    return result;
}

std::int32_t TSysComp::ReadRegInt(const std::string& section, const std::string& name,
                                  std::int32_t def) {
    return ReadInt32(section, name).value_or(def);
}

double TSysComp::ReadRegFloat(const std::string& section, const std::string& name, double def) {
    double result = def;
    ReadValue(section, name, [&](int type, sqlite3_stmt* s) {
        if (type != RegBinary || sqlite3_column_type(s, 1) != SQLITE_BLOB ||
            sqlite3_column_bytes(s, 1) != static_cast<int>(FloatBytes))
            return;
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 1));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < FloatBytes; ++i)
            bits |= std::uint64_t{bytes[i]} << (8 * i);
        result = std::bit_cast<double>(bits);
    });
    return result;
}

bool TSysComp::ReadRegBool(const std::string& section, const std::string& name, bool def) {
    // Any stored number other than 0 is true.
    const auto v = ReadInt32(section, name);
    return v ? *v != 0 : def;
}

void TSysComp::SaveRegStr(const std::string& section, const std::string& name,
                          const std::string& value) {
    const std::string text = CutAtNul(value);
    WriteValue(section, name, RegText, [&](sqlite3_stmt* s, int i) { BindText(s, i, text); });
}

void TSysComp::SaveRegInt(const std::string& section, const std::string& name, std::int32_t value) {
    WriteValue(section, name, RegInt32,
               [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

void TSysComp::SaveRegFloat(const std::string& section, const std::string& name, double value) {
    std::array<unsigned char, FloatBytes> bytes{};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < FloatBytes; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    WriteValue(section, name, RegBinary, [&](sqlite3_stmt* s, int i) {
        sqlite3_bind_blob(s, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    });
}

void TSysComp::SaveRegBool(const std::string& section, const std::string& name, bool value) {
    SaveRegInt(section, name, value ? 1 : 0);
}

bool TSysComp::RemoveKey(const std::string& section) {
    const std::string key = KeyPath(section);
    // Looked for first, so that removing what is not there touches no file.
    if (key.empty() || !KeyExists(key))
        return false;
    sqlite3* db = Connection(true);
    if (!db)
        return false;
    Statement values = Prepare(db, "DELETE FROM reg_values WHERE key = ?1 OR"
                                   " substr(key, 1, length(?1) + 1) = (?1 || '\\') COLLATE NOCASE");
    Statement keys = Prepare(db, "DELETE FROM reg_keys WHERE path = ?1 OR"
                                 " substr(path, 1, length(?1) + 1) = (?1 || '\\') COLLATE NOCASE");
    if (!values || !keys || !Exec(db, "BEGIN IMMEDIATE"))
        return false;
    BindText(values.get(), 1, key);
    BindText(keys.get(), 1, key);
    const bool ok = Step(values.get()) == SQLITE_DONE && Step(keys.get()) == SQLITE_DONE &&
                    sqlite3_changes(db) > 0 && Exec(db, "COMMIT");
    if (!ok)
        Exec(db, "ROLLBACK");
    return ok;
}

bool TSysComp::RemoveAppsRegInfo() {
    return RemoveKey("");
}

} // namespace tessalume

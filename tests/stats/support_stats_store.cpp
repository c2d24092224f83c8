// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_stats_store.h"

#include <sqlite3.h>
#include <stdexcept>

namespace tessalume {

namespace {

// Puts the root and one backslash before the name, so "Statistik" becomes the root followed by
// \Statistik, the form in which the tables are searched.
std::string KeyOf(const std::string& section) {
    return std::string(TessalumeRoot) + "\\" + section;
}

// Opened for reading only, so a check can neither create nor change the store; the destructor
// closes the handle on every return.
struct Db {
    explicit Db(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &Handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~Db() { sqlite3_close(Handle); }
    sqlite3* Handle = nullptr;
};

} // namespace

// The folder is declared before the store, so the store is destroyed first and the folder removed
// after it.
TempStore::TempStore() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    store_ = std::make_unique<TSysComp>(std::filesystem::path(dir_.path().toStdString()) /
                                        "store.sqlite");
    store_->SetProgRoot(TessalumeRoot);
}

// Asks the file itself through SQLite instead of going through TSysComp. A store file not yet
// written counts as having no section.
bool TempStore::HasSection(const std::string& section) const {
    if (!std::filesystem::exists(store_->StoreFile()))
        return false;
    Db db(store_->StoreFile());
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db.Handle, "SELECT count(*) FROM reg_keys WHERE path = ?1", -1, &s, nullptr);
    const std::string key = KeyOf(section);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const bool found = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) > 0;
    sqlite3_finalize(s);
    return found;
}

std::vector<std::string> TempStore::ValueNames(const std::string& section) const {
    std::vector<std::string> names;
    if (!std::filesystem::exists(store_->StoreFile()))
        return names;
    Db db(store_->StoreFile());
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db.Handle, "SELECT name FROM reg_values WHERE key = ?1 ORDER BY name", -1,
                       &s, nullptr);
    const std::string key = KeyOf(section);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    // Must come before db is destroyed: sqlite3_close refuses to close a connection with open
    // statements.
    sqlite3_finalize(s);
    return names;
}

// With two answers, the third prompt gets "unexpected prompt", a name that shows up in the results
// instead of an access past the end.
std::optional<std::string> PromptScript::operator()(const std::string& offered) {
    Offered.push_back(offered);
    if (Offered.size() > Answers.size())
        return std::string("unexpected prompt");
    return Answers[Offered.size() - 1];
}

GameSettings Mode(bool lowScore) {
    GameSettings settings;
    settings.LowScore = lowScore;
    return settings;
}

} // namespace tessalume

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tessalume {

// The game's one persistent store of typed, named values, grouped in sections below a root key.
// It lives in an SQLite file; reads of a missing or unreadable file give their defaults and
// create nothing, writes that cannot be done are skipped.
class TSysComp {
public:
    // $XDG_CONFIG_HOME/Varnholt/Tessalume/store.sqlite (XDG_CONFIG_HOME defaults to ~/.config).
    static std::filesystem::path DefaultStorePath();

    explicit TSysComp(std::filesystem::path storeFile = DefaultStorePath());
    ~TSysComp();
    TSysComp(const TSysComp&) = delete;
    TSysComp& operator=(const TSysComp&) = delete;

    // The root key; assigning it fixes FirstStart (the key did not exist yet).
    const std::string& ProgRoot() const { return progRoot_; }
    void SetProgRoot(const std::string& root);
    bool FirstStart() const { return firstStart_; }
    // Set while setWindowPos applies a stored position; saveWindowPos then stores nothing.
    bool Restoring = false;

    // An empty section names the root key itself. A value that is absent or of another kind
    // reads as def; a write replaces the value whatever its kind was, creating the key and
    // every key above it, and is skipped when the store cannot be written.
    std::string ReadRegStr(const std::string& section, const std::string& name,
                           const std::string& def);
    std::int32_t ReadRegInt(const std::string& section, const std::string& name, std::int32_t def);
    double ReadRegFloat(const std::string& section, const std::string& name, double def);
    bool ReadRegBool(const std::string& section, const std::string& name, bool def);

    void SaveRegStr(const std::string& section, const std::string& name, const std::string& value);
    void SaveRegInt(const std::string& section, const std::string& name, std::int32_t value);
    void SaveRegFloat(const std::string& section, const std::string& name, double value);
    void SaveRegBool(const std::string& section, const std::string& name, bool value);

    // The key with every key below it and all their values; false when there was no such key.
    bool RemoveKey(const std::string& section);
    // The same for the root key.
    bool RemoveAppsRegInfo();

    const std::filesystem::path& StoreFile() const { return storeFile_; }

private:
    // The connection, opened at the first operation that needs it and kept for the object's
    // life; null while the file is absent (reads) or cannot be opened.
    sqlite3* Connection(bool forWrite);
    sqlite3* OpenExisting();
    bool KeyExists(const std::string& keyPath);
    // sqlite3_step that marks the store unusable when it finds the file damaged.
    int Step(sqlite3_stmt* s);
    std::string KeyPath(const std::string& section) const;
    template <class Bind>
    void WriteValue(const std::string& section, const std::string& name, int type, Bind&& bind);
    // Calls accept(type, statement) with the value's row, when there is one.
    template <class Accept>
    void ReadValue(const std::string& section, const std::string& name, Accept&& accept);
    // The number of a 32-bit integer value; nothing when it is absent or of another kind.
    std::optional<std::int32_t> ReadInt32(const std::string& section, const std::string& name);

    std::filesystem::path storeFile_;
    std::string progRoot_ = "\\SOFTWARE\\Varnholt\\Neues Projekt";
    bool firstStart_ = false;
    sqlite3* db_ = nullptr;
    // The file is not a database we can read: everything gives defaults, nothing is written.
    bool unusable_ = false;
    // Journal mode and tables are in place for writing on this connection.
    bool writable_ = false;
};

// The game window's root key.
inline constexpr const char* TessalumeRoot = "\\SOFTWARE\\Varnholt\\Tessalume";

} // namespace tessalume

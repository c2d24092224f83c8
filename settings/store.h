// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/store_journal.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tessalume {

enum class StoreFileState;

// The game's one persistent store of typed, named values, grouped in sections below a root key.
// It lives in an SQLite file; reads of a missing file give their defaults and create nothing. A
// file that is not the game's (not a database, damaged, or with anything beside its two tables)
// reads as empty and is never written.
//
// Every call is one transaction, and so is every group of calls (ReadTogether, WriteTogether).
// An operation waits at most OperationWaitMs for a lock another process holds, and for a second
// after it waited in vain, the operations that follow do not wait again. A read that
// cannot be done then gives its default, and its group reports the store unavailable; a write
// that cannot be done then (the store locked, the disk full) is kept and done, in order, at the
// next operation, and at the latest when the store is closed, which waits up to ClosingWaitMs
// for it. Writes of a journal kind (WriteAs) that are still kept then, or when the program ends
// without closing the store, lie in a journal beside the store, which the next run puts in
// before its first read.
class TSysComp {
public:
    static constexpr int OperationWaitMs = 250;
    static constexpr int ClosingWaitMs = 5000;

    // $XDG_CONFIG_HOME/Varnholt/Tessalume/store.sqlite (XDG_CONFIG_HOME defaults to ~/.config).
    static std::filesystem::path DefaultStorePath();

    explicit TSysComp(std::filesystem::path storeFile = DefaultStorePath());
    ~TSysComp();
    TSysComp(const TSysComp&) = delete;
    TSysComp& operator=(const TSysComp&) = delete;

    // The root key; assigning it fixes FirstStart: the key did not exist yet (a store that
    // cannot be read now is no first start).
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

    // The key with every key below it and all their values; true when it was deleted now (false
    // when there was no such key, or when the removal had to be kept).
    bool RemoveKey(const std::string& section);
    // The same for the root key.
    bool RemoveAppsRegInfo();
    // The section exists as a key (in a store that cannot be read now, none does).
    bool SectionExists(const std::string& section);

    // The reads of body see one state of the store. False when the store was unavailable (locked
    // by another process or failing): the reads gave their defaults, which may be shown but must
    // not be written back. A missing or foreign store is available and simply holds nothing.
    bool ReadTogether(const std::function<void()>& body);

    enum class WriteResult {
        Written,
        Kept,    // the store is locked: body runs again later, from the start
        Skipped, // the store cannot be written
    };
    // The reads and writes body makes through the store it is given go in together or not at
    // all. body must read what it builds on itself, as it may run again later, and capture
    // nothing by reference that may be gone by then. Not to be called inside ReadTogether.
    WriteResult WriteTogether(std::function<void(TSysComp&)> body);
    // A write worth something only now (the game in progress after every move, which the next
    // move writes anew): done when the store takes it at once, otherwise dropped, neither kept
    // nor told (Kept then means dropped). What waits already goes in first, or it is dropped.
    WriteResult WriteNowOrDrop(std::function<void(TSysComp&)> body);

    // A kind of write that can outlive the run: apply carries it out from its fields, through the
    // store it is given, as one WriteTogether body would. The next operation puts in what earlier
    // runs left in their journals with the kinds known by then (every operation of the store
    // that reads something the journals may change must come after the kinds are added).
    using JournalKind = std::function<void(TSysComp&, const std::vector<std::string>& fields)>;
    void AddJournalKind(const std::string& kind, JournalKind apply);
    // A write of a kind added before, with the root key of now; as WriteTogether.
    WriteResult WriteAs(const std::string& kind, std::vector<std::string> fields);
    // The value writes and key removals body makes, together as one write of a journal kind:
    // body runs once, at once, only to list them, so it must not read the store (nor count on
    // RemoveKey's answer).
    WriteResult WriteValues(const std::function<void(TSysComp&)>& body);

    // Writes wait for the store, which could not take them at their turn.
    bool HasKeptWrites() const { return !kept_.empty(); }
    // Tries the kept writes again now.
    void RetryKeptWrites();
    // Called each time an operation finds the store locked for longer than it waits.
    std::function<void()> OnLocked;
    // Called when a write is kept because the store could not take it (a full disk), once until
    // every kept write is in; OnSaved is called then.
    std::function<void()> OnNotSaved;
    std::function<void()> OnSaved;

    // The calls made while an Operation lives count as one operation: together they wait at
    // most OperationWaitMs for a lock.
    class Operation {
    public:
        explicit Operation(TSysComp& store) : Operation(store, OperationWaitMs) {}
        Operation(TSysComp& store, int waitMs);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        TSysComp& store_;
    };

    const std::filesystem::path& StoreFile() const { return storeFile_; }

private:
    enum class Group { None, Reading, Writing };
    enum class Access {
        Ready,
        Nothing, // no file, or a foreign one: reads find nothing, writes are skipped
        Locked,
        Full,    // it cannot take a write now
        Failing, // it cannot be used: writes are skipped
    };
    // A write waiting for the store: a group's body, an entry of a journal kind, or the whole of a
    // journal an earlier run left.
    struct KeptWrite {
        std::function<void(TSysComp&)> Body;
        std::optional<JournalEntry> Entry;
        std::unique_ptr<LeftJournal> Left;
    };
    // What a write puts into the data column: text, a 32-bit integer or bytes.
    using StoredData = std::variant<std::string, std::int32_t, std::array<unsigned char, 8>>;
    // The data of a value as a journal holds it, and back; nothing for text that is none.
    static std::string EncodedData(const StoredData& data);
    static std::optional<StoredData> DecodedData(int type, const std::string& text);
    // A value's type code and data from a journal; nothing for a damaged one.
    static std::optional<std::pair<int, StoredData>> DecodedValue(const std::string& type,
                                                                  const std::string& data);

    // The connection, opened at the first operation that needs it and kept for the object's
    // life; readied for writing at the first write.
    Access Connect(bool forWrite);
    // What a file the store cannot use now means to the caller; a foreign one is left alone from
    // then on.
    Access Refused(StoreFileState state);
    static int WaitForLock(void* self, int tries);
    // The first failure of a statement in the open group; the rest of the group then does nothing.
    void Fail(int code);
    bool Ok() const;
    // The statement of sql, prepared once for the connection.
    sqlite3_stmt* Prepared(const char* sql);
    bool StepDone(sqlite3_stmt* s);
    void EndGroup(bool commit);
    // One try of a write group; Kept stands for "the store could not take it now". A write that
    // may lie in a journal notes its entries as in.
    WriteResult TryWrite(const KeptWrite& write, bool journaled);
    // Carries the write out inside the open group.
    void RunWrite(const KeptWrite& write);
    void ApplyEntry(const JournalEntry& entry);
    void ApplyLeft(const LeftJournal& left);
    WriteResult Write(KeptWrite write);
    void WriteKept();
    void ReportLocked();
    void ReportNotSaved();
    // Once per object: the journals of runs that ended join the kept writes, first.
    void ClaimLeftJournals();
    // Brings this run's journal in line with the kept writes; false when it could not.
    bool SaveJournal();
    // The store notes the entries of journals that went in, in the transaction that put them in,
    // so that a journal found again afterwards (its run died before rewriting or removing it)
    // puts nothing in twice, whatever other runs wrote meanwhile. An entry no journal holds any
    // more is forgotten again at the next write.
    bool EntryIsIn(std::int64_t id);
    void NoteEntryIn(std::int64_t id);
    void ForgetEntries();

    std::string KeyPath(const std::string& section) const;
    bool KeyExists(const std::string& keyPath);
    bool DeleteKey(const std::string& keyPath);
    void WriteValue(const std::string& section, const std::string& name, int type, StoredData data);
    void PutValue(const std::string& keyPath, const std::string& name, int type,
                  const StoredData& data);
    // Calls accept(type, statement) with the value's row, when there is one.
    template <class Accept>
    void ReadValue(const std::string& section, const std::string& name, Accept&& accept);
    // The number of a 32-bit integer value; nothing when it is absent or of another kind.
    std::optional<std::int32_t> ReadInt32(const std::string& section, const std::string& name);

    std::filesystem::path storeFile_;
    std::string progRoot_ = "\\SOFTWARE\\Varnholt\\Neues Projekt";
    bool firstStart_ = false;
    sqlite3* db_ = nullptr;
    std::vector<std::pair<const char*, sqlite3_stmt*>> statements_;
    // The file has no tables yet: reads find nothing until the first write lays them out.
    bool empty_ = false;
    // The file is not the game's: everything gives defaults, nothing is written.
    bool foreign_ = false;
    // Journal mode and tables are in place for writing on this connection.
    bool writable_ = false;
    Group group_ = Group::None;
    int groupCode_ = 0;
    int operationDepth_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    // Until then operations do not wait for a lock that an operation just waited for in vain.
    std::chrono::steady_clock::time_point lockedUntil_;
    std::deque<KeptWrite> kept_;
    // Entries noted as in that no journal holds any more.
    std::vector<std::int64_t> settled_;
    // While WriteValues lists what its body writes: the fields of its entry.
    std::vector<std::string>* listing_ = nullptr;
    // The last group could not take a write for want of room; cleared when the store took it.
    bool fullSeen_ = false;
    // A write was kept for want of room, and not every kept write is in since.
    bool notSaved_ = false;
    bool journalsClaimed_ = false;
    std::map<std::string, JournalKind, std::less<>> kinds_;
    std::unique_ptr<OwnJournal> journal_;
};

// The game window's root key.
inline constexpr const char* TessalumeRoot = "\\SOFTWARE\\Varnholt\\Tessalume";

} // namespace tessalume

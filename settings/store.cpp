// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"

#include "settings/store_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <pwd.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessalume {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The registry's own type codes, so a store can be read by anyone who knows them.
constexpr int RegText = 1;
// ReadRegStr takes this type as text, but DecodedValue refuses it, so it cannot arrive through a
// value entry of a journal.
constexpr int RegExpandableText = 2;
// Here this type carries floating-point numbers: ReadRegFloat accepts a blob of exactly FloatBytes
// bytes and gives the default for any other length.
constexpr int RegBinary = 3;
constexpr int RegInt32 = 4;

constexpr std::size_t FloatBytes = sizeof(double);
// How often a locked store is tried again while an operation waits.
constexpr auto LockPollInterval = std::chrono::milliseconds(5);
// How long after an operation found the store locked the next ones try it without waiting.
constexpr auto LockedPause = std::chrono::seconds(1);

// A statement of the connection's own, ready again for its next use when this one ends.
class StatementUse {
public:
    // Takes the null that Prepared returns on failure; callers test the object before they use it.
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    // Without the reset a query left standing on its row would keep its read open after its group.
    // Clearing the bindings keeps one call's values out of the next.
    ~StatementUse() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return s_; }
    explicit operator bool() const { return s_ != nullptr; }

private:
    sqlite3_stmt* s_;
};

// SQLITE_TRANSIENT makes SQLite copy the text at once, so callers may pass temporaries such as
// std::to_string(id).
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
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
        // For the part "A\B" the turns run from 0 to 1 and from 2 to 3, and begin 4 then ends the
        // loop. An empty part takes one turn that adds nothing, so an empty root and section give
        // an empty path.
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
    // "\A\B\C" gives "\A", "\A\B" and "\A\B\C". The search starts at 1 to step over the leading
    // backslash, which would otherwise yield an empty key.
    std::vector<std::string> keys;
    for (std::size_t pos = path.find('\\', 1); pos != std::string::npos;
         pos = path.find('\\', pos + 1))
        keys.push_back(path.substr(0, pos));
    keys.push_back(path);
    return keys;
}

// The number of a 32-bit integer value; nothing for any other value.
std::optional<std::int32_t> StoredInt32(int type, sqlite3_stmt* s, int column) {
    // Both the type code and SQLite's own storage class must say integer. A number beyond 32 bits
    // counts as no value rather than being cut, so the reader gets its default.
    if (type != RegInt32 || sqlite3_column_type(s, column) != SQLITE_INTEGER)
        return std::nullopt;
    const sqlite3_int64 v = sqlite3_column_int64(s, column);
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

bool IsLocked(int code) {
    return StateOfFailure(code) == StoreFileState::Locked;
}

// A value written as a journal entry: key, name, type and data as text.
constexpr const char* ValueKind = "value";
// Several writes as one entry: each a mark and its fields, SetMark with a value's four fields,
// RemoveMark with a key.
constexpr const char* ValuesKind = "values";
constexpr const char* SetMark = "set";
constexpr const char* RemoveMark = "remove";
// Where the store notes the journal entries that went in, one value a number. Every key of a
// root begins with a backslash, so no section can reach this one.
constexpr const char* EntriesInKey = "journal entries in";

} // namespace

// A relative XDG_CONFIG_HOME is ignored. Without it comes ".config" below HOME, then below the
// home directory of the user database, and last below the current directory.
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

// Operations nest, and only the outermost sets the deadline. A read or write made of several steps
// thus shares one wait instead of starting a new one per step.
TSysComp::Operation::Operation(TSysComp& store, int waitMs) : store_(store) {
    if (store_.operationDepth_++ > 0)
        return;
    const auto now = Clock::now();
    // Right after an operation waited in vain the lock is most likely still there; a start of the
    // game, which reads the store several times, then waits once and not once per read.
    const bool justLocked = now < store_.lockedUntil_ && waitMs <= OperationWaitMs;
    // A deadline of now makes WaitForLock give up at its first call. A wait longer than
    // OperationWaitMs, asked for explicitly, is granted even during the pause.
    store_.deadline_ = justLocked ? now : now + std::chrono::milliseconds(waitMs);
}

TSysComp::Operation::~Operation() {
    --store_.operationDepth_;
}

// The text form of a value for the journal: text as it is, a number in decimal, bytes as two hex
// digits each with the high half first, so 0x3f becomes "3f". DecodedData must undo exactly this.
std::string TSysComp::EncodedData(const StoredData& data) {
    if (const auto* text = std::get_if<std::string>(&data))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&data))
        return std::to_string(*number);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : std::get<2>(data)) {
        out += Hex[b >> 4];
        out += Hex[b & 0xF];
    }
    return out;
}

// Any type other than text and 32-bit integer is taken as bytes here; DecodedValue lets no other
// codes through to this point.
std::optional<TSysComp::StoredData> TSysComp::DecodedData(int type, const std::string& text) {
    if (type == RegText)
        return StoredData(text);
    if (type == RegInt32) {
        const std::optional<std::int32_t> v = FieldNumber<std::int32_t>(text);
        if (!v)
            return std::nullopt;
        return StoredData(*v);
    }
    std::array<unsigned char, FloatBytes> bytes{};
    // Eight bytes take exactly 16 hex digits; shorter or longer text is damaged.
    if (text.size() != 2 * bytes.size())
        return std::nullopt;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        const auto [end, ec] =
            std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, value, 16);
        // from_chars stops at the first character that is no hex digit: "3g" would read as 3
        // without an error, and only the end pointer shows that a digit is missing.
        if (ec != std::errc() || end != text.data() + 2 * i + 2)
            return std::nullopt;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return StoredData(bytes);
}

// Checks an entry's type field before its data is decoded. Nothing comes back for a damaged field,
// and the caller then leaves the entry out.
std::optional<std::pair<int, TSysComp::StoredData>>
TSysComp::DecodedValue(const std::string& type, const std::string& data) {
    const std::optional<std::int64_t> code = FieldNumber<std::int64_t>(type);
    if (!code || (*code != RegText && *code != RegInt32 && *code != RegBinary))
        return std::nullopt;
    std::optional<StoredData> decoded = DecodedData(static_cast<int>(*code), data);
    if (!decoded)
        return std::nullopt;
    return std::pair(static_cast<int>(*code), std::move(*decoded));
}

// Touches no file: the store is opened by the first operation that needs it. The kinds for plain
// values are registered here, so that journals left by an earlier run can be applied.
TSysComp::TSysComp(fs::path storeFile) : storeFile_(std::move(storeFile)) {
    AddJournalKind(ValueKind, [](TSysComp& s, const std::vector<std::string>& fields) {
        if (fields.size() != 4)
            return;
        if (const auto value = DecodedValue(fields[2], fields[3]))
            s.PutValue(fields[0], fields[1], value->first, value->second);
    });
    AddJournalKind(ValuesKind, [](TSysComp& s, const std::vector<std::string>& fields) {
        // All of it or, when any part is damaged, none of it.
        std::vector<std::function<void()>> steps;
        for (std::size_t f = 0; f < fields.size();) {
            // A set needs its mark and four fields, hence the test of f + 4 before any of them is
            // read. A mark with too few fields behind it ends in the last branch, and nothing of
            // the entry is applied.
            if (fields[f] == SetMark && f + 4 < fields.size()) {
                const auto value = DecodedValue(fields[f + 3], fields[f + 4]);
                if (!value)
                    return;
                // The key and name are references into fields, which outlives the steps because
                // both are used up within this call.
                steps.push_back([&s, &key = fields[f + 1], &name = fields[f + 2], value] {
                    s.PutValue(key, name, value->first, value->second);
                });
                f += 5;
            } else if (fields[f] == RemoveMark && f + 1 < fields.size()) {
                steps.push_back([&s, &key = fields[f + 1]] { s.DeleteKey(key); });
                f += 2;
            } else {
                return;
            }
        }
        for (const std::function<void()>& step : steps)
            step();
    });
}

// The order matters: kept writes first, then the notes of entries that are settled, then the
// statements, and the connection last.
TSysComp::~TSysComp() {
    // Nobody is left to tell; what is still kept gets the longer wait of the end, and what even
    // that cannot put in stays in the journal for the next start.
    OnLocked = nullptr;
    OnNotSaved = nullptr;
    OnSaved = nullptr;
    try {
        if (!kept_.empty()) {
            const Operation closing(*this, ClosingWaitMs);
            WriteKept();
        }
        // Only tidying: notes that stay do no harm, so this neither waits long nor is kept.
        if (!settled_.empty()) {
            // The body of this write is empty on purpose: TryWrite calls ForgetEntries before any
            // body, and that deletes the notes.
            const Operation tidying(*this);
            TryWrite(KeptWrite{[](TSysComp&) {}, std::nullopt, nullptr}, false);
        }
    } catch (...) {
        // A store that fails at the very end keeps the journal, not the program from ending.
    }
    // Statements go before the connection, since sqlite3_close_v2 keeps a connection alive as long
    // as one of its statements is not finalized.
    for (const auto& [text, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close_v2(db_);
}

// SQLite's busy handler: 0 gives up and makes the call fail as busy, 1 tries again. It sleeps for
// the poll interval or for what is left if that is less, so with 3 ms left it sleeps 3 ms and not
// 5.
int TSysComp::WaitForLock(void* self, int) {
    const auto left = static_cast<TSysComp*>(self)->deadline_ - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    std::this_thread::sleep_for(std::min<Clock::duration>(left, LockPollInterval));
    return 1;
}

std::string TSysComp::KeyPath(const std::string& section) const {
    return JoinKey(progRoot_, CutAtNul(section));
}

// Opens the store when it is first needed and keeps the connection. A read of a store that does
// not exist gives Nothing and creates no file; the first write creates the directories and the
// file and prepares it.
TSysComp::Access TSysComp::Connect(bool forWrite) {
    if (foreign_)
        return Access::Nothing;
    if (!db_) {
        std::error_code ec;
        const bool exists = fs::exists(storeFile_, ec);
        if (ec)
            return Access::Failing;
        if (!exists && !forWrite)
            return Access::Nothing;
        // The error code is not looked at: if the directory is missing, opening the file below
        // decides the outcome.
        if (!exists)
            fs::create_directories(storeFile_.parent_path(), ec);
        const OpenedStoreFile opened = OpenStoreFile(storeFile_, !exists, &WaitForLock, this);
        if (opened.State != StoreFileState::Ours && opened.State != StoreFileState::Empty)
            return Refused(opened.State);
        db_ = opened.Db;
        // An empty file is open but holds nothing to query. Ok() stays false until a write has
        // prepared it, so reads give their defaults.
        empty_ = opened.State == StoreFileState::Empty;
    }
    // Preparation happens once per connection; until it succeeds, each write attempts it again.
    if (forWrite && !writable_) {
        const StoreFileState state =
            PrepareForWriting(db_, empty_ ? StoreFileState::Empty : StoreFileState::Ours);
        if (state != StoreFileState::Ours)
            return Refused(state);
        writable_ = true;
        empty_ = false;
    }
    return Access::Ready;
}

// A foreign file is remembered, and Connect does not touch it again for the life of this object. A
// locked, full or failing store is tried anew by the next operation.
TSysComp::Access TSysComp::Refused(StoreFileState state) {
    switch (state) {
    case StoreFileState::Foreign:
        foreign_ = true;
        return Access::Nothing;
    case StoreFileState::Locked:
        return Access::Locked;
    case StoreFileState::Full:
        return Access::Full;
    default:
        return Access::Failing;
    }
}

// Keeps the first failure of a group, by which TryWrite decides whether the write is worth another
// attempt. SQLITE_OK is turned into an error so that a reported failure cannot pass for success.
void TSysComp::Fail(int code) {
    if (groupCode_ == SQLITE_OK)
        groupCode_ = code == SQLITE_OK ? SQLITE_ERROR : code;
    // A file found damaged on the way is left alone from now on.
    if (StateOfFailure(code) == StoreFileState::Foreign)
        foreign_ = true;
}

// Asked before each statement: after one failure the remaining steps of the group do nothing, and
// the group is rolled back as a whole.
bool TSysComp::Ok() const {
    return groupCode_ == SQLITE_OK && db_ != nullptr && !empty_ && !foreign_;
}

// Statements are cached by their SQL text and finalized in the destructor. Two live StatementUse
// objects must not share a text, because they would share the statement, its bindings and its
// position.
sqlite3_stmt* TSysComp::Prepared(const char* sql) {
    for (const auto& [text, statement] : statements_)
        if (std::string_view(text) == sql)
            return statement;
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        Fail(rc);
        return nullptr;
    }
    statements_.emplace_back(sql, s);
    return s;
}

bool TSysComp::StepDone(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE)
        Fail(rc);
    return rc == SQLITE_DONE;
}

// Autocommit still on means that BEGIN failed or SQLite has rolled back by itself, so there is
// nothing to end. A failed COMMIT falls through to ROLLBACK, or the connection would stay inside
// the transaction.
void TSysComp::EndGroup(bool commit) {
    group_ = Group::None;
    if (!db_ || sqlite3_get_autocommit(db_) != 0)
        return;
    if (commit) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return;
        Fail(rc);
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The pause is set whether or not anybody listens; Operation reads it to skip the next waits.
void TSysComp::ReportLocked() {
    lockedUntil_ = Clock::now() + LockedPause;
    if (OnLocked)
        OnLocked();
}

// Told once, not for each kept write; WriteKept clears the mark when the queue is empty again.
void TSysComp::ReportNotSaved() {
    if (notSaved_)
        return;
    notSaved_ = true;
    if (OnNotSaved)
        OnNotSaved();
}

// Runs body inside one read transaction, so its reads see one state of the store. The body runs
// even when the store cannot be opened; its reads then leave their defaults, and false tells the
// caller so. Inside another group it simply joins in.
bool TSysComp::ReadTogether(const std::function<void()>& body) {
    if (listing_)
        throw std::logic_error("a read of the store while its writes are only listed");
    if (group_ != Group::None) {
        body();
        return groupCode_ == SQLITE_OK;
    }
    const Operation op(*this);
    // Kept writes go in before the read, so that a value saved while the store was locked is read
    // back as saved once the lock is gone.
    ClaimLeftJournals();
    WriteKept();
    // WriteKept leaves the result of its own transactions here, which must not count against the
    // read.
    groupCode_ = SQLITE_OK;
    switch (Connect(false)) {
    case Access::Ready:
        if (const int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK)
            Fail(rc);
        break;
    // No file, or one that is not ours, is no failure: reads find nothing and the result is true.
    // SetProgRoot relies on this to recognise a first start.
    case Access::Nothing:
        break;
    case Access::Locked:
        Fail(SQLITE_BUSY);
        break;
    case Access::Full:
    case Access::Failing:
        Fail(SQLITE_ERROR);
        break;
    }
    // Set after a failed BEGIN too; otherwise each ReadValue in the body would open a group of its
    // own.
    group_ = Group::Reading;
    try {
        body();
    } catch (...) {
        EndGroup(false);
        throw;
    }
    EndGroup(true);
    if (IsLocked(groupCode_))
        ReportLocked();
    return groupCode_ == SQLITE_OK;
}

// Tries one write in a transaction of its own. Kept means a lock or a full disk, worth another
// attempt; Skipped means it is given up. journaled says that the entry already lies in this run's
// journal and needs a note when it goes in.
TSysComp::WriteResult TSysComp::TryWrite(const KeptWrite& write, bool journaled) {
    groupCode_ = SQLITE_OK;
    fullSeen_ = false;
    switch (Connect(true)) {
    case Access::Ready:
        break;
    case Access::Locked:
        return WriteResult::Kept;
    case Access::Full:
        fullSeen_ = true;
        return WriteResult::Kept;
    default:
        return WriteResult::Skipped;
    }
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows before the body
    // has run and not halfway through it.
    if (const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        fullSeen_ = StateOfFailure(rc) == StoreFileState::Full;
        return IsLocked(rc) || fullSeen_ ? WriteResult::Kept : WriteResult::Skipped;
    }
    group_ = Group::Writing;
    // Just the notes deleted in this transaction are dropped from the list, and only after the
    // commit; a rollback brings them back in the store, so they must stay listed.
    const std::size_t settling = settled_.size();
    try {
        ForgetEntries();
        RunWrite(write);
        // The note shares the transaction with the write. If the program ends before the journal
        // is saved without this entry, the next run finds the note and does not apply the entry a
        // second time.
        if (write.Entry && journaled)
            NoteEntryIn(write.Entry->Id);
    } catch (...) {
        EndGroup(false);
        throw;
    }
    EndGroup(groupCode_ == SQLITE_OK);
    if (groupCode_ == SQLITE_OK) {
        settled_.erase(settled_.begin(), settled_.begin() + std::ptrdiff_t(settling));
        return WriteResult::Written;
    }
    // A full disk or a size limit passes; a write that fails for any other reason would fail
    // again, and is left out so that it holds up nothing behind it.
    fullSeen_ = StateOfFailure(groupCode_) == StoreFileState::Full;
    return IsLocked(groupCode_) || fullSeen_ ? WriteResult::Kept : WriteResult::Skipped;
}

void TSysComp::RunWrite(const KeptWrite& write) {
    if (write.Left)
        ApplyLeft(*write.Left);
    else if (write.Entry)
        ApplyEntry(*write.Entry);
    else
        write.Body(*this);
}

// A handler works with the entry's root through progRoot_, so the current root is put back on both
// ways out, the exception included.
void TSysComp::ApplyEntry(const JournalEntry& entry) {
    const auto kind = kinds_.find(entry.Kind);
    if (kind == kinds_.end())
        return;
    // Each entry goes in under the root it was made under.
    std::string root = std::exchange(progRoot_, entry.Root);
    try {
        kind->second(*this, entry.Fields);
    } catch (...) {
        progRoot_ = std::move(root);
        throw;
    }
    progRoot_ = std::move(root);
}

// Applies a journal left by another run, inside the transaction of TryWrite. A failure at any
// entry rolls back all of them together with their notes.
void TSysComp::ApplyLeft(const LeftJournal& left) {
    if (!Ok())
        return;
    const StatementUse s(Prepared("PRAGMA user_version"));
    if (!s)
        return;
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) {
        Fail(rc);
        return;
    }
    // Earlier versions of the game noted only the last entry that went in, here; the entries of
    // a journal up to that one went in before it.
    const std::int32_t lastIn = sqlite3_column_int(s.get(), 0);
    const std::vector<JournalEntry>& entries = left.Entries();
    // With the ids 7, 9 and 12 and lastIn 9, next points at 12. If no id matches, it stays at the
    // first entry and the notes alone decide.
    auto next = entries.begin();
    for (auto e = entries.begin(); e != entries.end(); ++e)
        if (e->Id == lastIn)
            next = e + 1;
    for (; next != entries.end() && Ok(); ++next) {
        if (EntryIsIn(next->Id))
            continue;
        ApplyEntry(*next);
        NoteEntryIn(next->Id);
    }
}

// False also stands for a lookup that failed, but Fail has then marked the group, which will be
// rolled back.
bool TSysComp::EntryIsIn(std::int64_t id) {
    if (!Ok())
        return false;
    const StatementUse s(Prepared("SELECT 1 FROM reg_values WHERE key = ?1 AND name = ?2"));
    if (!s)
        return false;
    BindText(s.get(), 1, EntriesInKey);
    BindText(s.get(), 2, std::to_string(id));
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail(rc);
    return rc == SQLITE_ROW;
}

void TSysComp::NoteEntryIn(std::int64_t id) {
    if (!Ok())
        return;
    const StatementUse s(Prepared("INSERT OR IGNORE INTO reg_values (key, name, type, data)"
                                  " VALUES (?1, ?2, ?3, 0)"));
    if (!s)
        return;
    BindText(s.get(), 1, EntriesInKey);
    BindText(s.get(), 2, std::to_string(id));
    sqlite3_bind_int(s.get(), 3, RegInt32);
    StepDone(s.get());
}

// Deletes the notes of entries that no journal lists any more. The list itself is shortened by
// TryWrite after its commit.
void TSysComp::ForgetEntries() {
    if (settled_.empty() || !Ok())
        return;
    const StatementUse s(Prepared("DELETE FROM reg_values WHERE key = ?1 AND name = ?2"));
    if (!s)
        return;
    for (const std::int64_t id : settled_) {
        BindText(s.get(), 1, EntriesInKey);
        BindText(s.get(), 2, std::to_string(id));
        if (!StepDone(s.get()))
            return;
        // A statement that has been stepped must be reset before it takes new bindings for the
        // next id.
        sqlite3_reset(s.get());
    }
}

// Looks for journals once, until AddJournalKind asks for it again. What is found joins the queue,
// and the WriteKept that follows puts it in.
void TSysComp::ClaimLeftJournals() {
    if (journalsClaimed_)
        return;
    journalsClaimed_ = true;
    std::vector<std::unique_ptr<LeftJournal>> left = LeftJournal::Claim(storeFile_);
    // Before anything of this run, in the order they were left; one with a kind this store does
    // not know stays for a run that does.
    for (auto j = left.rbegin(); j != left.rend(); ++j) {
        const bool known = std::all_of((*j)->Entries().begin(), (*j)->Entries().end(),
                                       [&](const JournalEntry& e) { return kinds_.count(e.Kind); });
        // Going from last to first and pushing to the front keeps the order: of A and B, B goes in
        // front first and then A before it.
        if (known)
            kept_.push_front(KeptWrite{{}, std::nullopt, std::move(*j)});
    }
}

// Writes the full list of waiting entries, not an addition. Writes made of a function alone cannot
// be put into a file and live in memory only, so they are lost if the program ends first.
bool TSysComp::SaveJournal() {
    std::vector<JournalEntry> entries;
    for (const KeptWrite& write : kept_)
        if (write.Entry)
            entries.push_back(*write.Entry);
    // Without entries no journal file is started; one that exists is saved with an empty list, so
    // that it no longer names what went in.
    if (entries.empty() && !journal_)
        return true;
    if (!journal_)
        journal_ = std::make_unique<OwnJournal>(storeFile_);
    // A journal that cannot be written (the same full disk) leaves the writes kept in memory.
    return journal_->Save(entries);
}

// Works from the oldest write on and stops at the first that still has to wait, because later
// writes may build on it. Written and skipped ones both leave the queue.
void TSysComp::WriteKept() {
    bool changed = false;
    std::vector<std::int64_t> ownIn;
    while (!kept_.empty()) {
        const KeptWrite& write = kept_.front();
        const WriteResult result = TryWrite(write, true);
        if (result == WriteResult::Kept)
            break;
        // The notes of a left journal may go only when its file has been removed. If it stays,
        // they are what keeps its entries from being applied again.
        if (result == WriteResult::Written && write.Left && write.Left->Remove())
            for (const JournalEntry& e : write.Left->Entries())
                settled_.push_back(e.Id);
        if (result == WriteResult::Written && write.Entry)
            ownIn.push_back(write.Entry->Id);
        kept_.pop_front();
        changed = true;
    }
    // The same rule for this run's own entries: their notes are settled once the journal has been
    // saved without them.
    if (changed && SaveJournal())
        settled_.insert(settled_.end(), ownIn.begin(), ownIn.end());
    if (kept_.empty() && notSaved_) {
        notSaved_ = false;
        if (OnSaved)
            OnSaved();
    }
}

// Does nothing inside a group, where a transaction is open already and a second one could not
// begin.
void TSysComp::RetryKeptWrites() {
    if (kept_.empty() || group_ != Group::None)
        return;
    const Operation op(*this);
    WriteKept();
}

// Inside a writing group the write joins that transaction, and Written then means no failure so
// far, not yet committed. Otherwise older writes go first, and this one is tried or queued behind
// them.
TSysComp::WriteResult TSysComp::Write(KeptWrite write) {
    if (group_ == Group::Writing) {
        RunWrite(write);
        return groupCode_ == SQLITE_OK ? WriteResult::Written : WriteResult::Skipped;
    }
    if (group_ == Group::Reading)
        throw std::logic_error("a write inside a group of reads of the store");
    const Operation op(*this);
    ClaimLeftJournals();
    WriteKept();
    // Nothing goes in before what waits already.
    const WriteResult result = kept_.empty() ? TryWrite(write, false) : WriteResult::Kept;
    // fullSeen_ comes from the last attempt, which may have been an older write at the head of the
    // queue: that obstacle is what holds this one up as well.
    if (result == WriteResult::Kept) {
        kept_.push_back(std::move(write));
        SaveJournal();
        if (fullSeen_)
            ReportNotSaved();
        else
            ReportLocked();
    }
    return result;
}

// The body may run after this call has returned, and again if a commit failed. It must therefore
// own what it captures and bear repetition; LoadGameSettings captures copies and tests the marker
// anew.
TSysComp::WriteResult TSysComp::WriteTogether(std::function<void(TSysComp&)> body) {
    return Write(KeptWrite{std::move(body), std::nullopt, nullptr});
}

// For a write that is of no use later. Kept as a result means here that it was not done and is not
// queued either. While older writes wait, the body is not run at all.
TSysComp::WriteResult TSysComp::WriteNowOrDrop(std::function<void(TSysComp&)> body) {
    if (group_ != Group::None)
        throw std::logic_error("a write that may be dropped inside a group of the store");
    const Operation op(*this);
    ClaimLeftJournals();
    WriteKept();
    if (!kept_.empty())
        return WriteResult::Kept;
    const WriteResult result = TryWrite(KeptWrite{std::move(body), std::nullopt, nullptr}, false);
    // A lock found is not waited for again for a while, as after any write; it is told by the
    // writes that are kept.
    if (result == WriteResult::Kept && !fullSeen_)
        lockedUntil_ = Clock::now() + LockedPause;
    return result;
}

// A second registration of the same kind replaces the first.
void TSysComp::AddJournalKind(const std::string& kind, JournalKind apply) {
    kinds_[kind] = std::move(apply);
    // Journals left for want of this kind are looked for again at the next operation.
    journalsClaimed_ = false;
}

// The write is described by strings alone, so unlike a function it can lie in the journal and be
// applied by a later run. The current root is stored with it.
TSysComp::WriteResult TSysComp::WriteAs(const std::string& kind, std::vector<std::string> fields) {
    if (!kinds_.count(kind))
        throw std::logic_error("a write of a kind the store does not know");
    if (listing_)
        throw std::logic_error("a write of the store while its writes are only listed");
    return Write(
        KeptWrite{{}, JournalEntry{NewJournalId(), progRoot_, kind, std::move(fields)}, nullptr});
}

// Calls accept only when the value exists; otherwise the caller's default stands. Outside a group
// it opens one around itself and comes back here within it.
template <class Accept>
void TSysComp::ReadValue(const std::string& section, const std::string& name, Accept&& accept) {
    if (group_ == Group::None) {
        ReadTogether([&] { ReadValue(section, name, accept); });
        return;
    }
    if (!Ok())
        return;
    const StatementUse s(
        Prepared("SELECT type, data FROM reg_values WHERE key = ?1 AND name = ?2"));
    if (!s)
        return;
    BindText(s.get(), 1, KeyPath(section));
    BindText(s.get(), 2, CutAtNul(name));
    const int rc = sqlite3_step(s.get());
    // The row is valid only during accept, because the statement is reset on return; accept has to
    // copy what it wants to keep.
    if (rc == SQLITE_ROW)
        accept(sqlite3_column_int(s.get(), 0), s.get());
    else if (rc != SQLITE_DONE)
        Fail(rc);
}

bool TSysComp::KeyExists(const std::string& keyPath) {
    if (!Ok())
        return false;
    const StatementUse s(Prepared("SELECT 1 FROM reg_keys WHERE path = ?1"));
    if (!s)
        return false;
    BindText(s.get(), 1, keyPath);
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail(rc);
    return rc == SQLITE_ROW;
}

// Stores a value and enters its key with all keys above it, so that KeyExists finds a parent that
// has no values of its own. An existing value gets the new type along with the new data.
void TSysComp::PutValue(const std::string& keyPath, const std::string& name, int type,
                        const StoredData& data) {
    if (!Ok())
        return;
    const StatementUse addKey(Prepared("INSERT OR IGNORE INTO reg_keys (path) VALUES (?1)"));
    const StatementUse setValue(
        Prepared("INSERT INTO reg_values (key, name, type, data)"
                 " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (key, name)"
                 " DO UPDATE SET type = excluded.type, data = excluded.data"));
    if (!addKey || !setValue)
        return;
    for (const std::string& k : KeyAndAncestors(keyPath)) {
        BindText(addKey.get(), 1, k);
        if (!StepDone(addKey.get()))
            return;
        // Made ready for the next key of the loop; the destructor does this only at the end.
        sqlite3_reset(addKey.get());
    }
    BindText(setValue.get(), 1, keyPath);
    BindText(setValue.get(), 2, name);
    sqlite3_bind_int(setValue.get(), 3, type);
    if (const auto* text = std::get_if<std::string>(&data))
        BindText(setValue.get(), 4, *text);
    else if (const auto* number = std::get_if<std::int32_t>(&data))
        sqlite3_bind_int(setValue.get(), 4, *number);
    else
        sqlite3_bind_blob(setValue.get(), 4, std::get<2>(data).data(),
                          static_cast<int>(std::get<2>(data).size()), SQLITE_TRANSIENT);
    StepDone(setValue.get());
}

void TSysComp::WriteValue(const std::string& section, const std::string& name, int type,
                          StoredData data) {
    // The key is fixed now: a kept write goes where it was meant to, whatever the root is later.
    const std::string key = KeyPath(section);
    // An empty key means that root and section have no part at all; such a write is dropped
    // without notice.
    if (key.empty())
        return;
    if (listing_) {
        listing_->insert(listing_->end(),
                         {SetMark, key, CutAtNul(name), std::to_string(type), EncodedData(data)});
        return;
    }
    WriteAs(ValueKind, {key, CutAtNul(name), std::to_string(type), EncodedData(data)});
}

// Runs body once, at once, but its saves and removals are only noted down; they then go in as a
// single entry, all or none. Reads inside body throw, since they would not see the noted writes.
TSysComp::WriteResult TSysComp::WriteValues(const std::function<void(TSysComp&)>& body) {
    if (group_ != Group::None || listing_)
        throw std::logic_error("a listed write inside another write or read of the store");
    std::vector<std::string> fields;
    listing_ = &fields;
    try {
        body(*this);
    } catch (...) {
        // The list is a local variable, so the pointer must not outlive this call when body
        // throws.
        listing_ = nullptr;
        throw;
    }
    listing_ = nullptr;
    return WriteAs(ValuesKind, std::move(fields));
}

// Removes a key with everything below it. For "\A\B" the first five characters are compared with
// "\A\B\", so "\A\B\C" goes and "\A\Bc" stays. With substr instead of LIKE, a "%" or "_" in a name
// is no wildcard.
bool TSysComp::DeleteKey(const std::string& keyPath) {
    if (!Ok())
        return false;
    const StatementUse values(Prepared("DELETE FROM reg_values WHERE key = ?1 OR substr(key, 1,"
                                       " length(?1) + 1) = (?1 || '\\') COLLATE NOCASE"));
    const StatementUse keys(Prepared("DELETE FROM reg_keys WHERE path = ?1 OR substr(path, 1,"
                                     " length(?1) + 1) = (?1 || '\\') COLLATE NOCASE"));
    if (!values || !keys)
        return false;
    BindText(values.get(), 1, keyPath);
    BindText(keys.get(), 1, keyPath);
    if (!StepDone(values.get()))
        return false;
    // sqlite3_changes tells of the latest statement only, so this count is taken before the keys
    // are deleted.
    const int valuesGone = sqlite3_changes(db_);
    if (!StepDone(keys.get()))
        return false;
    return valuesGone + sqlite3_changes(db_) > 0;
}

// A first start needs a definite answer: a store that is locked at this moment does not count as
// one, whereas a missing file does. Writes kept earlier still go under their own root.
void TSysComp::SetProgRoot(const std::string& root) {
    progRoot_ = root;
    bool present = false;
    const bool known = ReadTogether([&] { present = KeyExists(KeyPath("")); });
    firstStart_ = known && !present;
}

std::string TSysComp::ReadRegStr(const std::string& section, const std::string& name,
                                 const std::string& def) {
    std::string result = def;
    ReadValue(section, name, [&](int type, sqlite3_stmt* s) {
        const int storage = sqlite3_column_type(s, 1);
        if ((type != RegText && type != RegExpandableText) ||
            (storage != SQLITE_TEXT && storage != SQLITE_BLOB))
            return;
        // SQLite returns a null pointer for a blob of length zero, which std::string must not be
        // given.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 1));
        result = CutAtNul(std::string(bytes ? bytes : "", sqlite3_column_bytes(s, 1)));
    });
    return result;
}

// Nothing for an absent value, for one of another type and for a failed read alike; callers who
// must tell them apart use the result of ReadTogether.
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
        // The lowest byte comes first whatever the machine's byte order: 1.0, with the bits
        // 0x3FF0000000000000, lies in the store as six zero bytes, f0 and 3f. SaveRegFloat writes
        // the same order.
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
    WriteValue(section, name, RegText, CutAtNul(value));
}

void TSysComp::SaveRegInt(const std::string& section, const std::string& name, std::int32_t value) {
    WriteValue(section, name, RegInt32, value);
}

void TSysComp::SaveRegFloat(const std::string& section, const std::string& name, double value) {
    std::array<unsigned char, FloatBytes> bytes{};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < FloatBytes; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    WriteValue(section, name, RegBinary, bytes);
}

void TSysComp::SaveRegBool(const std::string& section, const std::string& name, bool value) {
    SaveRegInt(section, name, value ? 1 : 0);
}

// Tells whether something was deleted by the time of return. For a removal that is only listed or
// kept the answer is false, though it may still take place later.
bool TSysComp::RemoveKey(const std::string& section) {
    const std::string key = KeyPath(section);
    if (key.empty())
        return false;
    if (group_ == Group::Writing)
        return DeleteKey(key);
    if (listing_) {
        listing_->insert(listing_->end(), {RemoveMark, key});
        return false;
    }
    const Operation op(*this);
    // Looked for first, so that removing what is not there touches no file. A store that cannot
    // be read now may hold the key: its removal waits with the other kept writes.
    bool present = false;
    // Only a successful read that found no key ends here; a failed one goes on to the write.
    if (ReadTogether([&] { present = KeyExists(key); }) && !present)
        return false;
    // Shared, because a kept removal runs after this function has returned, when a reference to a
    // local variable would dangle.
    const auto deleted = std::make_shared<bool>(false);
    WriteTogether([key, deleted](TSysComp& s) { *deleted = s.DeleteKey(key); });
    return *deleted;
}

// Gives false as well when the store cannot be read.
bool TSysComp::SectionExists(const std::string& section) {
    bool present = false;
    ReadTogether([&] { present = KeyExists(KeyPath(section)); });
    return present;
}

// An empty section names the root itself, so every section of this program goes with it.
bool TSysComp::RemoveAppsRegInfo() {
    return RemoveKey("");
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoped_env.h"
#include "settings/store.h"
#include "support/store_processes.h"
#include "support_store_files.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

using namespace tessalume;

namespace fs = std::filesystem;

namespace {

const std::string Root = TessalumeRoot;
// The raw helpers need the full path of a key, while the store's own methods take the section
// below the root.
const std::string Konfig = Root + "\\Konfiguration";

// gtest builds a new fixture for each test, so no test sees what another one stored.
class StoreTest : public ::testing::Test {
protected:
    // A store of the game's root, opened afresh each time, as a new run of the game would.
    std::unique_ptr<TSysComp> Open() {
        // The root is assigned after construction, and that is when FirstStart is settled. In
        // Open()->X() the store is a temporary: it closes at the end of the statement.
        auto store = std::make_unique<TSysComp>(folder.StoreFile());
        store->SetProgRoot(TessalumeRoot);
        return store;
    }

    // As a member it outlives the stores a test body holds, so they close while their folder is
    // still there.
    TempFolder folder;
};

// ---- Where the store lives ----

struct StorePathCase {
    const char* Name;
    const char* XdgConfigHome; // null: unset
    const char* Home;
    const char* Expected;
};

class StorePath : public ::testing::TestWithParam<StorePathCase> {};

TEST_P(StorePath, FollowsTheUsersConfigurationFolder) {
    const StorePathCase& c = GetParam();
    // Both need a name: an unnamed temporary would be gone again before DefaultStorePath is asked.
    ScopedEnv xdg("XDG_CONFIG_HOME", c.XdgConfigHome);
    ScopedEnv home("HOME", c.Home);
    EXPECT_EQ(TSysComp::DefaultStorePath(), fs::path(c.Expected));
}

// "/x/conf" is used as it stands; unset, empty and relative values fall back to .config below
// HOME.
INSTANTIATE_TEST_SUITE_P(
    Store, StorePath,
    ::testing::Values(
        StorePathCase{"Set", "/x/conf", "/home/a", "/x/conf/Varnholt/Tessalume/store.sqlite"},
        StorePathCase{"Unset", nullptr, "/home/a",
                      "/home/a/.config/Varnholt/Tessalume/store.sqlite"},
        StorePathCase{"Empty", "", "/home/a", "/home/a/.config/Varnholt/Tessalume/store.sqlite"},
        // Relative folders are to be ignored, or the store would move with the working folder.
        StorePathCase{"Relative", "conf", "/home/a",
                      "/home/a/.config/Varnholt/Tessalume/store.sqlite"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Reading a stored value with each kind's rule ----

struct TypedReadCase {
    const char* Name;
    // The row as a hand edit (or another program) would leave it in "Konfiguration".
    int Type;
    // Pasted into the INSERT as it is, so it carries its own SQL quoting: 7 is an integer, '7' is
    // text, X'07' is a blob.
    const char* DataSql;
    // Gives its result as text, so that one table can hold integers, texts, bools and floats.
    std::function<std::string(TSysComp&)> Read;
    std::string Expected;
};

// The default 5 is not the stored value in the rows using this, so "5" means that the value was
// refused.
std::string Int(TSysComp& s) {
    return std::to_string(s.ReadRegInt("Konfiguration", "V", 5));
}
// The brackets tell a stored empty text, "[]", from the default, "[def]".
std::string Str(TSysComp& s) {
    return "[" + s.ReadRegStr("Konfiguration", "V", "def") + "]";
}
// With true as the default, "F" can only come from the stored value.
std::string Bool(TSysComp& s) {
    return s.ReadRegBool("Konfiguration", "V", true) ? "T" : "F";
}
// The counterpart for stored true values: here "T" cannot be the default.
std::string BoolDefFalse(TSysComp& s) {
    return s.ReadRegBool("Konfiguration", "V", false) ? "T" : "F";
}
// std::to_string writes six decimals, so the default shows as "-0.250000".
std::string Float(TSysComp& s) {
    return std::to_string(s.ReadRegFloat("Konfiguration", "V", -0.25));
}

class TypedRead : public StoreTest, public ::testing::WithParamInterface<TypedReadCase> {};

TEST_P(TypedRead, ReadsWithTheKindsRuleOrGivesTheDefault) {
    const TypedReadCase& c = GetParam();
    Open()->SaveRegInt("Konfiguration", "Anker", 1); // lays out the file and the key
    // A type and data that the store's own methods might never pair can only be planted by SQL.
    // The row IntCodeHoldingText, for one, inserts type 4 with the text '7'.
    RawExec(folder.StoreFile(), "INSERT INTO reg_values VALUES ('" + Konfig + "', 'V', " +
                                    std::to_string(c.Type) + ", " + c.DataSql + ")");
    // A new store reads the planted row; the temporary lives until the whole statement is done.
    EXPECT_EQ(c.Read(*Open()), c.Expected);
}

// A value counts only if both its type code and its data fit the kind asked for; nothing is
// converted. 4294967296 is one more than 32 bits can hold and gives the default 5, not a truncated
// 0. A float must be exactly eight bytes long, so seven or nine give -0.25. A bool is true for
// anything but zero, negative numbers included.
INSTANTIATE_TEST_SUITE_P(
    Store, TypedRead,
    ::testing::Values(
        TypedReadCase{"IntAsInt", 4, "7", Int, "7"},
        TypedReadCase{"NegativeInt", 4, "-2147483648", Int, "-2147483648"},
        TypedReadCase{"IntBeyond32Bits", 4, "4294967296", Int, "5"},
        TypedReadCase{"IntCodeHoldingText", 4, "'7'", Int, "5"},
        TypedReadCase{"TextAsInt", 1, "'7'", Int, "5"},
        TypedReadCase{"BinaryAsInt", 3, "X'07000000'", Int, "5"},
        TypedReadCase{"IntAsText", 4, "7", Str, "[def]"},
        TypedReadCase{"Text", 1, "'Stein Höhe'", Str, "[Stein Höhe]"},
        TypedReadCase{"EmptyTextIsNotTheDefault", 1, "''", Str, "[]"},
        TypedReadCase{"ExpandableTextUnexpanded", 2, "'%HOME%\\x'", Str, "[%HOME%\\x]"},
        TypedReadCase{"TextCutAtNul", 1, "CAST(X'61006200' AS TEXT)", Str, "[a]"},
        TypedReadCase{"TextWithNullData", 1, "NULL", Str, "[def]"},
        TypedReadCase{"BoolFive", 4, "5", BoolDefFalse, "T"},
        TypedReadCase{"BoolNegative", 4, "-1", BoolDefFalse, "T"},
        TypedReadCase{"BoolZero", 4, "0", Bool, "F"},
        TypedReadCase{"BoolAsText", 1, "'1'", BoolDefFalse, "F"},
        TypedReadCase{"BoolAsTextDefTrue", 1, "'0'", Bool, "T"},
        TypedReadCase{"Float", 3, "X'000000000000F83F'", Float, "1.500000"},
        TypedReadCase{"FloatSevenBytes", 3, "X'0000000000F83F'", Float, "-0.250000"},
        TypedReadCase{"FloatNineBytes", 3, "X'000000000000F83F00'", Float, "-0.250000"},
        TypedReadCase{"FloatAsInt", 4, "1", Float, "-0.250000"},
        TypedReadCase{"FloatAsText", 1, "'1.5'", Float, "-0.250000"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- What each write leaves in the file ----

struct WriteCase {
    const char* Name;
    // Gets a store with its root already assigned.
    std::function<void(TSysComp&)> Write;
    std::string Section; // below the root; empty: the root itself
    std::string ValueName;
    // The type code and the data written as an SQL literal: text in quotes, a blob as X'..', a
    // number bare.
    RawRow Expected;
};

class Write : public StoreTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(Write, StoresTheRegistryTypeAndData) {
    const WriteCase& c = GetParam();
    // The store is closed again before the file is read below.
    c.Write(*Open());
    // An empty section must not leave a trailing backslash: "" gives the root itself,
    // "Konfiguration" the root, a backslash and the name.
    const std::string key = c.Section.empty() ? Root : Root + "\\" + c.Section;
    EXPECT_EQ(RawValue(folder.StoreFile(), key, c.ValueName), c.Expected);
}

// The expected type codes are the ones the typed reads accept: 4 for integers and bools, 1 for
// text, 3 for floats. The text with a NUL is built with its length, 3, since a plain literal would
// already end at the NUL and test nothing.
INSTANTIATE_TEST_SUITE_P(
    Store, Write,
    ::testing::Values(
        WriteCase{"Int",
                  [](TSysComp& s) { s.SaveRegInt("Konfiguration", "Stein Höhe", -7); },
                  "Konfiguration",
                  "Stein Höhe",
                  {4, "-7"}},
        WriteCase{"BoolTrueIsOne",
                  [](TSysComp& s) { s.SaveRegBool("Konfiguration", "Voyeur", true); },
                  "Konfiguration",
                  "Voyeur",
                  {4, "1"}},
        WriteCase{"BoolFalseIsZero",
                  [](TSysComp& s) { s.SaveRegBool("Konfiguration", "Klänge", false); },
                  "Konfiguration",
                  "Klänge",
                  {4, "0"}},
        WriteCase{"Text",
                  [](TSysComp& s) { s.SaveRegStr("Konfiguration", "Pfad", "C:\\Bäume"); },
                  "Konfiguration",
                  "Pfad",
                  {1, "'C:\\Bäume'"}},
        WriteCase{"TextCutAtNul",
                  [](TSysComp& s) { s.SaveRegStr("Konfiguration", "T", std::string("a\0b", 3)); },
                  "Konfiguration",
                  "T",
                  {1, "'a'"}},
        WriteCase{"FloatAsEightBytesLittleEndian",
                  [](TSysComp& s) { s.SaveRegFloat("Konfiguration", "F", 1.5); },
                  "Konfiguration",
                  "F",
                  {3, "X'000000000000F83F'"}},
        WriteCase{"IntoTheRoot",
                  [](TSysComp& s) { s.SaveRegInt("", "Version", 3); },
                  "",
                  "Version",
                  {4, "3"}},
        WriteCase{"ReplacesAnotherType",
                  [](TSysComp& s) {
                      // The second write differs in type and in letter case. Reading {4, "9"}
                      // under the first spelling shows that it reached the same value and replaced
                      // type and data together.
                      s.SaveRegStr("Konfiguration", "Farben", "viele");
                      s.SaveRegInt("konfiguration", "FARBEN", 9);
                  },
                  "Konfiguration",
                  "Farben",
                  {4, "9"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StoreTest, ValuesComeBackAsWrittenInALaterRun) {
    {
        // The block closes this store, so the reads below can only be answered from the file.
        auto s = Open();
        // The lowest 32-bit value would show a lost sign or a range check that is off by one.
        s->SaveRegInt("Konfiguration", "Stein Höhe", std::numeric_limits<std::int32_t>::min());
        s->SaveRegStr("Konfiguration", "Hintergrund-Bildchen", "/home/jörg/Bild ä.jpg");
        s->SaveRegFloat("Konfiguration", "F", -1e300);
        s->SaveRegBool("Konfiguration", "Voyeur", true);
    }
    auto s = Open();
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Stein Höhe", 0),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s->ReadRegStr("Konfiguration", "Hintergrund-Bildchen", ""), "/home/jörg/Bild ä.jpg");
    // Compared exactly, without a tolerance: the eight bytes of the double must come back
    // unchanged.
    EXPECT_EQ(s->ReadRegFloat("Konfiguration", "F", 0), -1e300);
    // A bool has no type of its own in the file; true reads back as the integer 1.
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Voyeur", 0), 1);
    // Section and name match without regard to case, as keys and value names always have.
    EXPECT_EQ(s->ReadRegInt("KONFIGURATION", "voyeur", 0), 1);
}

TEST_F(StoreTest, WritingCreatesTheKeyAndEveryKeyAboveIt) {
    Open()->SaveRegInt("Konfiguration", "Farben", 5);
    // One write of one value lays down four keys, from \SOFTWARE to the section.
    EXPECT_EQ(RawKeys(folder.StoreFile()),
              (std::vector<std::string>{"\\SOFTWARE", "\\SOFTWARE\\Varnholt", Root, Konfig}));
    // The journal mode is recorded in the file, so another connection sees it. Readers getting
    // through while another process writes depends on WAL.
    EXPECT_EQ(RawQuery(folder.StoreFile(), "PRAGMA journal_mode"), "wal");
}

TEST_F(StoreTest, AMissingStoreGivesDefaultsAndCreatesNothing) {
    auto s = Open();
    EXPECT_TRUE(s->FirstStart());
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Farben", 5), 5);
    EXPECT_EQ(s->ReadRegStr("Konfiguration", "Hintergrund-Bildchen", "x"), "x");
    EXPECT_FALSE(s->RemoveKey("User-Farben"));
    EXPECT_FALSE(s->RemoveAppsRegInfo());
    // Neither the file nor the folders leading to it may appear from opening, reading or removing;
    // only a write creates them.
    EXPECT_TRUE(FolderListing(folder.Path()).empty());
}

TEST_F(StoreTest, FirstStartTellsWhetherTheRootExistedWhenAssigned) {
    // No root has been assigned here, so there is nothing whose absence could make this a first
    // start.
    TSysComp unassigned(folder.StoreFile());
    EXPECT_FALSE(unassigned.FirstStart());
    auto first = Open();
    EXPECT_TRUE(first->FirstStart());
    first->SaveRegInt("", "Version", 3);
    EXPECT_TRUE(first->FirstStart()); // fixed until the root is assigned again
    // This store has its root assigned after the write above, so it finds the root there.
    EXPECT_FALSE(Open()->FirstStart());
    // Assigning a root looks again. This one is missing although the key above it exists, so it
    // counts as a first start.
    first->SetProgRoot("\\SOFTWARE\\Varnholt\\Anderes");
    EXPECT_TRUE(first->FirstStart());
}

TEST_F(StoreTest, RemoveKeyTakesTheKeyWithEverythingBelowAndNothingBeside) {
    auto s = Open();
    s->SaveRegInt("Stats", "A", 1);
    s->SaveRegInt("Stats\\Tiefer", "B", 2);
    s->SaveRegInt("Stats2", "C", 3); // shares the name's beginning but is another key
    s->SaveRegInt("", "Version", 3);

    // Written as "Stats" and removed as "stats": removal ignores letter case too.
    EXPECT_TRUE(s->RemoveKey("stats"));
    // -1 is none of the stored values, so it can only be the default.
    EXPECT_EQ(s->ReadRegInt("Stats", "A", -1), -1);
    EXPECT_EQ(s->ReadRegInt("Stats\\Tiefer", "B", -1), -1);
    EXPECT_EQ(s->ReadRegInt("Stats2", "C", -1), 3);
    EXPECT_EQ(s->ReadRegInt("", "Version", -1), 3);
    // The keys above the removed one stay, and so does Stats2: only "Stats" itself and paths going
    // on with a backslash are taken.
    EXPECT_EQ(
        RawKeys(folder.StoreFile()),
        (std::vector<std::string>{"\\SOFTWARE", "\\SOFTWARE\\Varnholt", Root, Root + "\\Stats2"}));
    // The result tells whether there was something to remove, so the second call gives false.
    EXPECT_FALSE(s->RemoveKey("Stats"));
}

TEST_F(StoreTest, RemovingAMissingKeyChangesNothing) {
    Open()->SaveRegInt("Konfiguration", "Farben", 7);
    // Taken after the writing store has closed, when SQLite has moved its WAL into the main file;
    // earlier the bytes could still change on their own.
    const std::string before = FileBytes(folder.StoreFile());
    EXPECT_FALSE(Open()->RemoveKey("User-Farben"));
    EXPECT_EQ(FileBytes(folder.StoreFile()), before);
}

TEST_F(StoreTest, RemoveAppsRegInfoTakesTheWholeRoot) {
    auto s = Open();
    s->SaveRegInt("", "Version", 3);
    s->SaveRegInt("User-Farben", "Farbe3", 0xFF);
    EXPECT_TRUE(s->RemoveAppsRegInfo());
    EXPECT_EQ(RawValueCount(folder.StoreFile()), 0);
    // The root goes with its sections, but the two keys above it stay.
    EXPECT_EQ(RawKeys(folder.StoreFile()),
              (std::vector<std::string>{"\\SOFTWARE", "\\SOFTWARE\\Varnholt"}));
    // With the root gone, the next store to be opened reports a first start again.
    EXPECT_TRUE(Open()->FirstStart());
}

// ---- Stores that cannot be used ----

std::string RandomBytes(std::size_t n) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(42);
    std::string bytes(n, '\0');
    // The cast keeps the low eight bits of each number.
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// The bytes of a sound store of some pages, made in a folder of its own; sql then runs on it as a
// player editing the store by hand would.
std::string SoundStoreBytes(const std::string& sql = "") {
    TempFolder other;
    {
        // The block closes the store before its bytes are read; with it open, part of the rows
        // could still be in the WAL file beside it.
        TSysComp s(other.StoreFile());
        s.SetProgRoot(TessalumeRoot);
        // 300 texts of 200 bytes make at least 60,000 bytes, enough for the cases that cut or
        // overwrite the middle of the file to hit stored content.
        for (int i = 0; i < 300; ++i)
            s.SaveRegStr("Stats", "Wert" + std::to_string(i), std::string(200, 'x'));
    }
    // Runs after the store has closed, so TSysComp first meets the changed tables when the test
    // opens them.
    if (!sql.empty())
        RawExec(other.StoreFile(), sql);
    return FileBytes(other.StoreFile());
}

// A database of one page of 512 bytes without any table.
std::string EmptyDatabaseBytes() {
    TempFolder other;
    fs::create_directories(other.StoreFile().parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(other.StoreFile().c_str(), &db);
    sqlite3_exec(db, "PRAGMA page_size=512; PRAGMA user_version=1;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return FileBytes(other.StoreFile());
}

// A small store of ours one byte short: its last page still passes SQLite's quick check, but its
// index no longer matches its rows.
std::string OneByteShortBytes() {
    TempFolder other;
    {
        TSysComp s(other.StoreFile());
        s.SetProgRoot(TessalumeRoot);
        s.SaveRegStr("Stats", "Wert1", "alt");
    }
    std::string bytes = FileBytes(other.StoreFile());
    // Done on the copy in memory after the store has closed; the shortened file is written back
    // only so that SQLite can be asked about it.
    bytes.pop_back();
    WriteFileBytes(other.StoreFile(), bytes);
    // The case is of use only while the quick check passes and the full check fails. With another
    // page layout the lost byte might do no harm or be caught sooner, so that stops the test
    // instead of quietly testing something else.
    if (RawQuery(other.StoreFile(), "PRAGMA quick_check") != "ok" ||
        RawQuery(other.StoreFile(), "PRAGMA integrity_check") == "ok")
        throw std::logic_error("the store one byte short no longer shows the damage");
    return bytes;
}

struct NotOursCase {
    const char* Name;
    // A function instead of the bytes, so a store is built only when its case runs.
    std::function<std::string()> Bytes;
};

class NotOurs : public StoreTest, public ::testing::WithParamInterface<NotOursCase> {};

// Whatever the file holds is left for whoever may rescue it; the game plays with its defaults.
TEST_P(NotOurs, ReadsAsEmptyAndIsLeftByteForByteAsItWas) {
    const std::string bytes = GetParam().Bytes();
    WriteFileBytes(folder.StoreFile(), bytes);
    // Taken before the store is opened, so a journal, WAL or rescue copy left beside the file
    // would show as a difference.
    const auto listing = FolderListing(folder.Path());
    {
        auto s = Open();
        // Counts as a first start even where the file still holds the root's rows, as with the
        // added view or index.
        EXPECT_TRUE(s->FirstStart());
        EXPECT_EQ(s->ReadRegStr("Stats", "Wert1", "def"), "def");
        // True although nothing can be read: an unusable file counts as an empty store. Only one
        // that is locked against reading gives false.
        EXPECT_TRUE(s->ReadTogether([&] { s->ReadRegInt("", "Version", 0); }));
        s->SaveRegInt("", "Version", 3);
        s->SaveRegStr("Stats", "Wert1", "neu");
        // Skipped, not Kept: waiting would not mend the file, so the write is dropped instead of
        // being tried again later.
        EXPECT_EQ(s->WriteTogether([](TSysComp& t) { t.SaveRegInt("", "Sprache", 0); }),
                  TSysComp::WriteResult::Skipped);
        EXPECT_FALSE(s->RemoveAppsRegInfo());
        // "neu" was saved above, yet the default comes back: a skipped write is not remembered in
        // memory either.
        EXPECT_EQ(s->ReadRegStr("Stats", "Wert1", "def"), "def");
        EXPECT_FALSE(s->HasKeptWrites());
    }
    // Compared after the block has closed the store, so writes made on closing would be caught as
    // well.
    EXPECT_EQ(FileBytes(folder.StoreFile()), bytes);
    EXPECT_EQ(FolderListing(folder.Path()), listing);
}

INSTANTIATE_TEST_SUITE_P(
    Store, NotOurs,
    ::testing::Values(
        NotOursCase{"RandomBytes", [] { return RandomBytes(8192); }},
        NotOursCase{"DatabaseHeaderThenRandomBytes",
                    [] { return std::string("SQLite format 3\0", 16) + RandomBytes(8176); }},
        NotOursCase{"CutInHalf",
                    [] {
                        const std::string b = SoundStoreBytes();
                        return b.substr(0, b.size() / 2);
                    }},
        NotOursCase{"OnePageOverwritten",
                    [] {
                        std::string b = SoundStoreBytes();
                        const std::string junk = RandomBytes(4096);
                        b.replace(b.size() / 2, junk.size(), junk);
                        return b;
                    }},
        NotOursCase{"OneByteShort", OneByteShortBytes},
        // A database without tables cut short: SQLite reads no schema from it, and would pad it
        // to a whole page at the first write.
        NotOursCase{"EmptyDatabaseCutShort", [] { return EmptyDatabaseBytes().substr(0, 427); }},
        NotOursCase{"ShorterThanAPage", [] { return SoundStoreBytes().substr(0, 427); }},
        NotOursCase{"HeaderOnly", [] { return SoundStoreBytes().substr(0, 100); }},
        NotOursCase{"TextShorterThanAPage", [] { return std::string(300, 'x'); }},
        // Each write would empty the store.
        NotOursCase{"WithTriggers",
                    [] {
                        return SoundStoreBytes("CREATE TRIGGER wipe AFTER INSERT ON reg_values"
                                               " BEGIN DELETE FROM reg_values; END;"
                                               "CREATE TRIGGER wipe2 AFTER UPDATE ON reg_values"
                                               " BEGIN DELETE FROM reg_values; END;");
                    }},
        NotOursCase{"WithAView",
                    [] { return SoundStoreBytes("CREATE VIEW v AS SELECT * FROM reg_values"); }},
        NotOursCase{"WithAnotherIndex",
                    [] { return SoundStoreBytes("CREATE INDEX i ON reg_values (data)"); }},
        NotOursCase{"WithAnotherTable", [] { return SoundStoreBytes("CREATE TABLE fremd (x)"); }},
        NotOursCase{"OtherColumns",
                    [] {
                        return SoundStoreBytes("DROP TABLE reg_keys;"
                                               "CREATE TABLE reg_keys (path TEXT, extra)");
                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

// The tables as a player or another tool may have laid them out, in any layout of white space:
// the store is the game's, and is read and written.
TEST_F(StoreTest, TablesLaidOutByHandInAnyLayoutAreOurs) {
    WriteFileBytes(folder.StoreFile(), ""); // an empty file is an empty database
    // Only reg_values gets a row. Reading 9 below therefore shows that a value is found even if
    // its key is not listed in reg_keys.
    RawExec(folder.StoreFile(),
            "CREATE TABLE IF NOT EXISTS reg_keys   (path TEXT PRIMARY KEY COLLATE NOCASE);\n"
            "CREATE TABLE IF NOT EXISTS reg_values (key  TEXT NOT NULL COLLATE NOCASE,\n"
            "                                       name TEXT NOT NULL COLLATE NOCASE,\n"
            "                                       type INTEGER NOT NULL,\n"
            "                                       data,\n"
            "                                       PRIMARY KEY (key, name));\n"
            "INSERT INTO reg_values VALUES ('" +
                Konfig + "', 'Farben', 4, 9);");
    auto s = Open();
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Farben", 5), 9);
    s->SaveRegInt("Konfiguration", "Farben", 7);
    // The store is still open here, so its write must be visible to other connections as soon as
    // SaveRegInt has returned.
    EXPECT_EQ(RawValue(folder.StoreFile(), Konfig, "Farben"), (RawRow{4, "7"}));
}

struct UnwritableCase {
    const char* Name;
    // Makes the store impossible to create, for root too, and gives its path.
    std::function<fs::path(const TempFolder&)> Prepare;
};

class Unwritable : public StoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(Unwritable, WritesAreSkippedSilently) {
    // The path may lie outside the test's folder, so the store is built here and not by Open().
    const fs::path file = GetParam().Prepare(folder);
    TSysComp s(file);
    s.SetProgRoot(TessalumeRoot);
    EXPECT_TRUE(s.FirstStart());
    EXPECT_NO_THROW(s.SaveRegInt("", "Version", 3));
    EXPECT_NO_THROW(s.SaveRegFloat("Konfiguration", "F", 2.0));
    // The value saved above is gone: with no file to hold it, the store does not serve it from
    // memory.
    EXPECT_EQ(s.ReadRegInt("", "Version", -1), -1);
    EXPECT_FALSE(s.RemoveAppsRegInfo());
    EXPECT_FALSE(fs::exists(file));
}

INSTANTIATE_TEST_SUITE_P(
    Store, Unwritable,
    ::testing::Values(
        // A file where the store's folder should be: no folder can be made there.
        UnwritableCase{"FolderPathIsAFile",
                       [](const TempFolder& f) {
                           WriteFileBytes(f.Path() / "Varnholt", "kein Ordner");
                           return f.StoreFile();
                       }},
        // The kernel's process folder refuses new files whoever asks.
        UnwritableCase{"FolderRefusesNewFiles",
                       [](const TempFolder&) { return fs::path("/proc/self/store.sqlite"); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// An existing store in a folder the player may not write to, the file itself writable or not:
// the settings are still read, and nothing is written. Root may write anywhere, so a child
// process gives up root for the look.
class ReadOnlyFolder : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyFolder, StillGivesTheStoredSettings) {
    const bool fileWritable = GetParam();
    Open()->SaveRegInt("Konfiguration", "Farben", 9);
    // The value to be found, 9, differs from the child's default, 5, and from the 3 it tries to
    // write.
    const std::string before = FileBytes(folder.StoreFile());
    const fs::path storeFolder = folder.StoreFile().parent_path();
    // The child may run as another user, who needs to pass through each folder on the way to the
    // store.
    for (const fs::path& p : {folder.Path(), storeFolder.parent_path(), storeFolder})
        fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    // SQLite puts its journal or WAL files beside the database, so a folder closed to writing
    // matters even when the file itself is writable. Group and others already lost the right
    // above; this takes it from the owner as well.
    fs::permissions(storeFolder, fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(folder.StoreFile(),
                    fs::perms::others_read | fs::perms::group_read |
                        (fileWritable ? fs::perms::others_write : fs::perms::none),
                    fs::perm_options::add);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // A failed expectation in the child would not reach the parent's gtest, so each step has its
    // own exit code. _exit also keeps the child from tearing down the fixture it shares by copy
    // with the parent.
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The group goes first: once the user is no longer root, the group could not be changed
        // any more.
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(10);
        TSysComp s(folder.StoreFile());
        s.SetProgRoot(TessalumeRoot);
        if (s.FirstStart())
            _exit(11);
        if (s.ReadRegInt("Konfiguration", "Farben", 5) != 9)
            _exit(12);
        s.SaveRegInt("Konfiguration", "Farben", 3);
        // A new section besides the existing value, so both overwriting and creating are tried.
        s.SaveRegInt("Neu", "X", 3);
        if (s.ReadRegInt("Konfiguration", "Farben", 5) != 9)
            _exit(13);
        // Nothing may be kept for later: a read-only store drops its writes, while a locked one
        // keeps them.
        _exit(s.HasKeptWrites() ? 14 : 0);
    }
    EXPECT_EQ(Join(child), 0) << "10 setuid, 11 FirstStart, 12 read, 13 write went in, 14 kept";
    EXPECT_EQ(FileBytes(folder.StoreFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Store, ReadOnlyFolder, ::testing::Bool(), [](const auto& info) {
    return info.param ? "FileWritable" : "FileReadOnly";
});

// ---- Another process holding the store locked ----

class LockedStore : public StoreTest {
protected:
    // A store of ours, closed again, as another program finds it.
    void SetUp() override {
        auto s = Open();
        s->SaveRegInt("Konfiguration", "Farben", 9);
        // The tests leave this value alone, so it can be read as a witness while writes to Farben
        // are waiting.
        s->SaveRegInt("Konfiguration", "Anker", 1);
    }
    // Reads past TSysComp: an operation of the store would first put its kept writes in and so
    // change the answer.
    std::optional<RawRow> Farben() { return RawValue(folder.StoreFile(), Konfig, "Farben"); }
};

// The holder lets go only when told: whatever returns before that did not wait for the lock.
TEST_F(LockedStore, WritesAreKeptInOrderAndGoInAtTheNextOperation) {
    auto s = Open();
    int locked = 0;
    s->OnLocked = [&] { ++locked; };
    LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Writing);
    s->SaveRegInt("Konfiguration", "Farben", 3);
    // A group of writes is kept as well, behind the single one saved before it.
    EXPECT_EQ(s->WriteTogether([](TSysComp& t) { t.SaveRegInt("Konfiguration", "Farben", 4); }),
              TSysComp::WriteResult::Kept);
    EXPECT_TRUE(s->HasKeptWrites());
    // One call for each of the two operations that met the lock.
    EXPECT_EQ(locked, 2);
    // A writer does not hold up the readers of a store in WAL mode.
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Anker", 0), 1);
    EXPECT_TRUE(holder.Release());
    // The end of the lock alone writes nothing; the kept writes wait for the store's next
    // operation.
    EXPECT_EQ(Farben(), (RawRow{4, "9"}));

    // This read first puts the kept writes in, 3 and then 4. In the wrong order it would give 3,
    // and if they were left out, 9.
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Farben", 5), 4);
    EXPECT_FALSE(s->HasKeptWrites());
    EXPECT_EQ(Farben(), (RawRow{4, "4"}));
    // Still 2: neither the read during the lock nor the one that put the writes in called
    // OnLocked.
    EXPECT_EQ(locked, 2);
}

TEST_F(LockedStore, KeptWritesGoInWhenTheStoreIsClosedAfterTheLockEnds) {
    // Lets go by itself after a while, longer than an operation waits, shorter than the end does.
    LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Writing, 800);
    {
        auto s = Open();
        s->SaveRegInt("Konfiguration", "Farben", 3);
        // The rest only means something if the write is still waiting here, so the test stops
        // otherwise.
        ASSERT_TRUE(s->HasKeptWrites());
    }
    // The write went in while the store was being closed at the end of the block, which waits
    // longer for the lock than a single operation does.
    EXPECT_EQ(Farben(), (RawRow{4, "3"}));
    EXPECT_TRUE(holder.Release());
}

// A group of value writes and a removal, held back by the lock, and the program killed before it
// ends: the next start puts all of it in.
TEST_F(LockedStore, ListedWritesHeldBackWhenTheProgramDiesGoInAtTheNextStart) {
    Open()->SaveRegInt("Alt\\Unter", "X", 1);
    LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Writing);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto s = Open();
        const TSysComp::WriteResult result = s->WriteValues([](TSysComp& t) {
            t.SaveRegInt("Konfiguration", "Farben", 3);
            t.SaveRegStr("Konfiguration", "Pfad", "C:\\Bäume\tund\nmehr");
            t.SaveRegFloat("Konfiguration", "F", 1.5);
            t.RemoveKey("Alt");
        });
        raise(result == TSysComp::WriteResult::Kept ? SIGKILL : SIGABRT);
    }
    EXPECT_EQ(Join(child), -1);
    EXPECT_EQ(Farben(), (RawRow{4, "9"}));
    EXPECT_TRUE(holder.Release());

    auto s = Open();
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Farben", 0), 3);
    EXPECT_EQ(s->ReadRegStr("Konfiguration", "Pfad", ""), "C:\\Bäume\tund\nmehr");
    EXPECT_EQ(s->ReadRegFloat("Konfiguration", "F", 0), 1.5);
    EXPECT_FALSE(s->SectionExists("Alt"));
    EXPECT_EQ(s->ReadRegInt("Konfiguration", "Anker", 0), 1);
}

// The store notes a journaled write as in, in the same transaction, for as long as a journal may
// still hold it: once the run's journal no longer does, the note goes, so the store does not grow
// with every game.
TEST_F(LockedStore, AJournaledWritesNoteLastsOnlyWhileAJournalMayHoldIt) {
    const std::string notes = "SELECT count(*) FROM reg_values WHERE key NOT LIKE '\\%'";
    {
        auto s = Open();
        {
            LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Writing);
            s->SaveRegInt("Konfiguration", "Farben", 3);
            EXPECT_TRUE(holder.Release());
        }
        s->RetryKeptWrites();
        EXPECT_FALSE(s->HasKeptWrites());
        EXPECT_EQ(RawQuery(folder.StoreFile(), notes), "1");
    }
    EXPECT_EQ(RawQuery(folder.StoreFile(), notes), "0");
    EXPECT_EQ(Farben(), (RawRow{4, "3"}));
}

TEST_F(LockedStore, AStoreNobodyMayReadGivesDefaultsAndSaysItIsUnavailable) {
    LockingProcess holder(folder.StoreFile(), LockingProcess::Lock::Everything);
    TSysComp s(folder.StoreFile());
    int locked = 0;
    // Set before the root is assigned, because that already reads the store and meets the lock.
    s.OnLocked = [&] { ++locked; };
    // Another root that the store does not hold: a first start, were the store readable.
    s.SetProgRoot("\\SOFTWARE\\Varnholt\\Anderes");
    // Not knowing is not the same as missing: a locked store must not pass for a first start.
    EXPECT_FALSE(s.FirstStart());
    s.SetProgRoot(TessalumeRoot);
    // Starts at 0, so the 5 found below shows that the function did run and was given the default.
    std::int32_t farben = 0;
    EXPECT_FALSE(s.ReadTogether([&] { farben = s.ReadRegInt("Konfiguration", "Farben", 5); }));
    EXPECT_EQ(farben, 5);
    // Unseen, the section may be there: its removal waits too.
    EXPECT_FALSE(s.RemoveKey("Konfiguration"));
    EXPECT_TRUE(s.HasKeptWrites());
    EXPECT_GT(locked, 0);
    EXPECT_TRUE(holder.Release());
    // The removal has only been kept so far, so the old value is still in the file.
    EXPECT_EQ(Farben(), (RawRow{4, "9"}));

    EXPECT_TRUE(s.ReadTogether([&] { farben = s.ReadRegInt("Konfiguration", "Farben", 5); }));
    // The same 5 as before for another reason: the read first carried out the kept removal, so the
    // value is now missing. The raw look below tells the two apart.
    EXPECT_EQ(farben, 5);
    EXPECT_EQ(Farben(), std::nullopt);
    s.SetProgRoot("\\SOFTWARE\\Varnholt\\Anderes");
    // The same root as at the beginning, now that the store can be read: this time it is a first
    // start.
    EXPECT_TRUE(s.FirstStart());
}

// ---- Several processes ----

TEST_F(StoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int WritesEach = 300;
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Both start on a store that does not exist yet, so both also race to create it.
            TSysComp s(folder.StoreFile());
            s.SetProgRoot(TessalumeRoot);
            for (int i = 0; i < WritesEach; ++i)
                s.SaveRegInt("Schreiber" + std::to_string(w), "Wert" + std::to_string(i), i);
            // _exit skips the store's destructor, which would put in writes still kept, so the 300
            // writes must have gone in by the end of the loop.
            _exit(0);
        }
        writers.push_back(child);
    }
    // Both writers must have ended before the values are counted.
    for (pid_t child : writers)
        EXPECT_EQ(Join(child), 0);
    auto s = Open();
    // Counts the wrong values, so a failure gives one number instead of up to 600 messages. The
    // default -1 is never a written value.
    int missing = 0;
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < WritesEach; ++i)
            missing +=
                s->ReadRegInt("Schreiber" + std::to_string(w), "Wert" + std::to_string(i), -1) != i;
    EXPECT_EQ(missing, 0);
    // 2 * 300 = 600 rows, so surplus rows would be noticed too.
    EXPECT_EQ(RawValueCount(folder.StoreFile()), 2 * WritesEach);
}

// The child reports each write's number once the write has returned; the parent kills it
// after some reports, several times over the same store.
TEST_F(StoreTest, AWriterKilledMidBurstLeavesASoundStoreWithEveryFinishedWrite) {
    constexpr int Rounds = 4;
    // Can be worked out again from round and number when checking: round 1, number 27 gives 28 %
    // 26 = 2, so 200 times 'c'.
    auto text = [](int round, std::int32_t i) { return std::string(200, 'a' + (round + i) % 26); };
    // The round is part of the name, so later rounds add values and do not cover up losses in
    // earlier ones.
    auto name = [](int round, std::int32_t i) {
        return "R" + std::to_string(round) + " Wert" + std::to_string(i);
    };
    // Makes the store before the first child starts and leaves a value that has to survive all the
    // kills.
    Open()->SaveRegInt("", "Version", 3);
    std::vector<std::int32_t> lastReported;
    for (int round = 0; round < Rounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            TSysComp s(folder.StoreFile());
            s.SetProgRoot(TessalumeRoot);
            // Has no end of its own: the child runs until it is killed or a report fails.
            for (std::int32_t i = 0;; ++i) {
                s.SaveRegStr("Burst", name(round, i), text(round, i));
                // Numbers are reported in order and only after the save, so receiving i means that
                // writes 0 to i have returned.
                if (write(pipeFds[1], &i, sizeof i) != sizeof i)
                    _exit(1);
            }
        }
        // If the parent kept this end open, read would wait forever after a child's early death
        // instead of reporting the end.
        close(pipeFds[1]);
        std::int32_t reported = -1;
        // Reads 150, 250, 350 and 450 reports in the four rounds, so reported ends at 149, 249,
        // 349 and 449 and the kill falls on a store of different size each time.
        for (int n = 0; n < 150 + 100 * round; ++n)
            ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), sizeof reported);
        // SIGKILL cannot be caught, so the store gets no chance to close. The child may be ahead
        // of its reports; those further writes are not checked.
        kill(child, SIGKILL);
        // -1 stands for a child that did not exit by itself. Waiting for it also makes sure that
        // it no longer holds the file when the checks start.
        EXPECT_EQ(Join(child), -1);
        close(pipeFds[0]);
        lastReported.push_back(reported);

        // The first connection after the kill, so SQLite has to recover from the WAL left behind
        // before it can check.
        ASSERT_EQ(RawQuery(folder.StoreFile(), "PRAGMA integrity_check"), "ok");
        auto s = Open();
        int missing = 0;
        // Goes through the earlier rounds again, as a later kill must not harm them: after round 1
        // these are 150 + 250 = 400 values.
        for (int r = 0; r <= round; ++r)
            for (std::int32_t i = 0; i <= lastReported[r]; ++i)
                missing += s->ReadRegStr("Burst", name(r, i), "") != text(r, i);
        EXPECT_EQ(missing, 0) << "after round " << round;
        EXPECT_EQ(s->ReadRegInt("", "Version", -1), 3);
    }
}

} // namespace

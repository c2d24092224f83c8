// What one value costs to write and read through the store, against a bare SQLite upsert of one
// row on a connection set up the same way, and what loading all game settings costs.
#include "settings/load_game_settings.h"
#include "settings/store.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>

using namespace tessalume;

namespace fs = std::filesystem;

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tessalume-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path File(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

void BareUpsert(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open(folder.File("bare.sqlite").c_str(), &db);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE v (key TEXT, name TEXT, type INTEGER, data,"
                 " PRIMARY KEY (key, name))",
                 nullptr, nullptr, nullptr);
    std::int32_t i = 0;
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO v VALUES ('\\A\\B', 'Farben', 4, ?1)", -1,
                           &s, nullptr);
        sqlite3_bind_int(s, 1, ++i);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
}
BENCHMARK(BareUpsert);

void SaveRegInt(benchmark::State& state) {
    BenchFolder folder;
    TSysComp store(folder.File("store.sqlite"));
    store.SetProgRoot(TessalumeRoot);
    std::int32_t i = 0;
    for (auto _ : state)
        store.SaveRegInt("Konfiguration", "Farben", ++i);
}
BENCHMARK(SaveRegInt);

void ReadRegInt(benchmark::State& state) {
    BenchFolder folder;
    TSysComp store(folder.File("store.sqlite"));
    store.SetProgRoot(TessalumeRoot);
    store.SaveRegInt("Konfiguration", "Farben", 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadRegInt("Konfiguration", "Farben", 5));
}
BENCHMARK(ReadRegInt);

// A new game re-reads every setting through a store opened once.
void LoadAllGameSettings(benchmark::State& state) {
    BenchFolder folder;
    TSysComp store(folder.File("store.sqlite"));
    store.SetProgRoot(TessalumeRoot);
    store.SaveRegInt("", "Sprache", 0);
    GameSettings settings;
    bool changed = false;
    for (auto _ : state)
        LoadGameSettings(store, settings, changed);
}
BENCHMARK(LoadAllGameSettings);

} // namespace

BENCHMARK_MAIN();

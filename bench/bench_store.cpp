// SPDX-License-Identifier: GPL-3.0-or-later
// What one value costs to write and read through the store, against a bare SQLite upsert of one
// row on a connection set up the same way; what loading all game settings costs; what the
// check of a store of 100 configurations costs at its opening, against SQLite's quick check of
// the same file; what recording a game costs as one transaction, against the same values written
// one transaction each; and how long a write waits for a store another connection keeps locked.
#include "settings/load_game_settings.h"
#include "settings/store.h"
#include "stats/stats_sections.h"
#include "stats/stats_state.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

// A store that has seen games in 100 configurations: counters and a full best list each.
void FillHundredConfigurations(const fs::path& file) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    store.WriteTogether([](TSysComp& s) {
        GameStatistics counters;
        counters.GamesPlayed = 12;
        BestList list = FreshBestList(true);
        for (int configuration = 0; configuration < 100; ++configuration) {
            const std::string key = std::to_string(100000000000 + configuration);
            WriteCounters(s, "Stats" + key, true, counters);
            WriteBestList(s, "Score" + key, list);
            s.SaveRegStr("Score" + key, LastWinnerName, "Anna");
        }
    });
}

void Check(benchmark::State& state, const char* pragma) {
    BenchFolder folder;
    const fs::path file = folder.File("store.sqlite");
    FillHundredConfigurations(file);
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    for (auto _ : state)
        sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void IntegrityCheckOfHundredConfigurations(benchmark::State& state) {
    Check(state, "PRAGMA integrity_check(1)");
}
BENCHMARK(IntegrityCheckOfHundredConfigurations)->Unit(benchmark::kMillisecond);

void QuickCheckOfHundredConfigurations(benchmark::State& state) {
    Check(state, "PRAGMA quick_check(1)");
}
BENCHMARK(QuickCheckOfHundredConfigurations)->Unit(benchmark::kMillisecond);

// The game's first read of the store, with the opening of the file and its checks.
void FirstReadOfHundredConfigurations(benchmark::State& state) {
    BenchFolder folder;
    const fs::path file = folder.File("store.sqlite");
    FillHundredConfigurations(file);
    for (auto _ : state) {
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        benchmark::DoNotOptimize(store.FirstStart());
    }
}
BENCHMARK(FirstReadOfHundredConfigurations)->Unit(benchmark::kMillisecond);

// One finished game: counters and list read, changed and written in one transaction.
void RecordGame(benchmark::State& state) {
    BenchFolder folder;
    TSysComp store(folder.File("store.sqlite"));
    store.SetProgRoot(TessalumeRoot);
    StatsState stats(store);
    const GameSettings settings;
    stats.LoadStatistics(settings, false);
    std::int32_t left = 1600;
    for (auto _ : state)
        stats.RegisterGameResult(settings, false, GameResult{--left, 0, 160},
                                 [](const std::string&) { return std::string("Anna"); });
}
BENCHMARK(RecordGame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same 25 values as a record writes, each in a transaction of its own.
void RecordAsSeparateWrites(benchmark::State& state) {
    BenchFolder folder;
    TSysComp store(folder.File("store.sqlite"));
    store.SetProgRoot(TessalumeRoot);
    GameStatistics counters;
    BestList list = FreshBestList(true);
    for (auto _ : state) {
        ++counters.GamesPlayed;
        store.SaveRegStr("Score101650000000", LastWinnerName, "Anna");
        WriteBestList(store, "Score101650000000", list);
        WriteCounters(store, "Stats101650000000", true, counters);
    }
}
BENCHMARK(RecordAsSeparateWrites)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A write to a store that another connection keeps locked, on a store opened afresh each time:
// it waits its time and is kept.
void WriteToALockedStore(benchmark::State& state) {
    BenchFolder folder;
    const fs::path file = folder.File("store.sqlite");
    {
        TSysComp store(file);
        store.SetProgRoot(TessalumeRoot);
        store.SaveRegInt("Konfiguration", "Farben", 5);
    }
    sqlite3* holder = nullptr;
    sqlite3_open(file.c_str(), &holder);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<TSysComp>(file);
        store->SetProgRoot(TessalumeRoot);
        sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        store->SaveRegInt("Konfiguration", "Farben", 6);
        state.PauseTiming();
        if (!store->HasKeptWrites())
            state.SkipWithError("the write went in although the store was locked");
        // Let go before the store ends, which would otherwise wait for the kept write.
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        store.reset();
        state.ResumeTiming();
    }
    sqlite3_close(holder);
}
BENCHMARK(WriteToALockedStore)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

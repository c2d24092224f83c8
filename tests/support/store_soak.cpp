// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the statistics store through many more ends of the game than `make test` has time for,
// and counts what survives: the game killed with SIGKILL at any of SQLite's writes (inside a
// record or between records), a disk that fills up (with and without the program dying while it
// is full), and two copies recording while a third process holds the lock. Prints, for each, the
// runs, the games recorded and the games found afterwards; exits 1 when a game was lost or counted
// twice. scripts/run-soak builds and runs it.
#include "settings/store.h"
#include "stats/stats_state.h"
#include "support/store_processes.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessalume;
namespace fs = std::filesystem;

namespace {

constexpr GameResult Game{35, 0, 160};

GameSettings Settings() {
    GameSettings settings;
    settings.LowScore = true;
    return settings;
}

// The games played as the next start of the game reads them (it puts left journals in first).
int GamesFound(const fs::path& file) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    StatsState state(store);
    state.LoadStatistics(Settings(), false);
    return state.Statistics.GamesPlayed;
}

// In a child: records games, telling the parent through fd 's' before each and 'r' after it.
void RecordGames(const fs::path& file, int games, int fd) {
    TSysComp store(file);
    store.SetProgRoot(TessalumeRoot);
    StatsState state(store);
    state.LoadStatistics(Settings(), false);
    for (int g = 0; g < games; ++g) {
        if (write(fd, "s", 1) != 1)
            _exit(2);
        state.RegisterGameResult(Settings(), false, Game, [](const std::string&) {
            return std::optional<std::string>("Soak");
        });
        if (write(fd, "r", 1) != 1)
            _exit(2);
    }
}

struct Tally {
    const char* Name;
    int Runs = 0;
    int Special = 0; // kills inside a record; runs that died while the disk was full
    int Recorded = 0;
    int Found = 0;
    int Lost = 0;
    int Twice = 0;
    void Print(const char* special) const {
        std::printf("%-10s runs %5d  %s %5d  games recorded %6d  found %6d  lost %d  twice %d\n",
                    Name, Runs, special, Special, Recorded, Found, Lost, Twice);
    }
};

// One child, its 's'/'r' reports counted; returns the child's exit code (-1: killed).
int RunChild(const std::function<void(int fd)>& body, int& started, int& returned) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(3);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        body(pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    started = returned = 0;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1)
        (c == 's' ? started : returned) += 1;
    close(pipeFds[0]);
    return Join(child);
}

void Kills(const fs::path& file, int runs, std::mt19937& random, Tally& t) {
    for (int run = 0; run < runs; ++run) {
        const int before = GamesFound(file);
        const int at = std::uniform_int_distribution<int>(1, 40)(random);
        int started = 0;
        int returned = 0;
        const int code = RunChild(
            [&](int fd) {
                KillAtWrite(at);
                RecordGames(file, 3, fd);
            },
            started, returned);
        const int found = GamesFound(file) - before;
        ++t.Runs;
        t.Special += code == -1 && started > returned;
        t.Recorded += returned;
        t.Found += found;
        t.Lost += found < returned;
        t.Twice += found > started;
    }
}

void Locks(const fs::path& file, int runs, std::mt19937& random, Tally& t) {
    for (int run = 0; run < runs; ++run) {
        const int before = GamesFound(file);
        const int holdMs = std::uniform_int_distribution<int>(50, 1500)(random);
        LockingProcess holder(file, LockingProcess::Lock::Writing, holdMs);
        int recorded = 0;
        std::vector<std::pair<pid_t, int>> copies;
        for (int copy = 0; copy < 2; ++copy) {
            int pipeFds[2];
            if (pipe(pipeFds) != 0)
                std::exit(3);
            const pid_t child = fork();
            if (child == 0) {
                close(pipeFds[0]);
                RecordGames(file, 5, pipeFds[1]);
                _exit(0);
            }
            close(pipeFds[1]);
            copies.emplace_back(child, pipeFds[0]);
        }
        for (const auto& [child, fd] : copies) {
            char c = 0;
            while (read(fd, &c, 1) == 1)
                recorded += c == 'r';
            close(fd);
            Join(child);
        }
        holder.Release();
        const int found = GamesFound(file) - before;
        ++t.Runs;
        t.Recorded += recorded;
        t.Found += found;
        t.Lost += found < recorded;
        t.Twice += found > recorded;
    }
}

// The file-size limit stands for the full disk; every other run dies while it is still full.
void FullDisks(const fs::path& file, int runs, Tally& t) {
    for (int run = 0; run < runs; ++run) {
        const int before = GamesFound(file);
        const bool dies = run % 2 == 1;
        int started = 0;
        int returned = 0;
        const int code = RunChild(
            [&](int fd) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                const rlimit tight{2048, limit.rlim_max};
                if (setrlimit(RLIMIT_FSIZE, &tight) != 0)
                    _exit(20);
                TSysComp store(file);
                store.SetProgRoot(TessalumeRoot);
                StatsState state(store);
                state.LoadStatistics(Settings(), false);
                for (int g = 0; g < 3; ++g) {
                    if (write(fd, "s", 1) != 1)
                        _exit(2);
                    state.RegisterGameResult(Settings(), false, Game, [](const std::string&) {
                        return std::optional<std::string>("Voll");
                    });
                    if (write(fd, "r", 1) != 1)
                        _exit(2);
                }
                if (dies)
                    raise(SIGKILL);
                setrlimit(RLIMIT_FSIZE, &limit);
                store.RetryKeptWrites();
            },
            started, returned);
        if (code == 20) {
            std::printf("full disk: no file-size limit can be set here\n");
            return;
        }
        const int found = GamesFound(file) - before;
        ++t.Runs;
        t.Special += code == -1;
        t.Recorded += returned;
        t.Found += found;
        t.Lost += found < returned;
        t.Twice += found > started;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <empty folder> <kill runs> <lock runs> <full-disk runs>\n",
                     argv[0]);
        return 2;
    }
    const fs::path file = fs::path(argv[1]) / "store.sqlite";
    std::mt19937 random(std::random_device{}());
    Tally kills{"kill -9"};
    Tally locks{"lock"};
    Tally fulls{"full disk"};
    Kills(file, std::atoi(argv[2]), random, kills);
    Locks(file, std::atoi(argv[3]), random, locks);
    FullDisks(file, std::atoi(argv[4]), fulls);
    kills.Print("killed in a record");
    locks.Print("                  ");
    fulls.Print("died while full   ");
    const bool sound =
        kills.Lost + kills.Twice + locks.Lost + locks.Twice + fulls.Lost + fulls.Twice == 0;
    std::printf("%s\n", sound ? "every game counted once" : "GAMES LOST OR COUNTED TWICE");
    return sound ? 0 : 1;
}

// Start-up of the game to the end of its first flush to the screen, against the bare Qt Widgets
// program startup_reference that ends the same way. Both are started as whole programs from
// here, one after the other in turn, on each platform: offscreen, and xcb when a display is
// there. The game runs as the player starts it (the same executable and entry, icons included)
// with TESSALUME_EXIT_AFTER_FIRST_PAINT set, on a store that exists, as on every start but the
// very first. The benchmark and its children keep to the one processor it starts on: spread over
// the processors of a busy machine, the two programs' times wander apart by several milliseconds
// from one run to the next.
//
// Then the game alone on the largest board (40 x 40), started with and without a kept game of 400
// moves to go on with: the kept game is read and replayed before the first paint.
//
//   bench_startup [runs [game]]   runs of each program per platform (default 40); the game's
//                                 executable to time, when not the one built beside this
#include "app/first_paint_exit.h"
#include "bench/kept_game_fixture.h"
#include "settings/kept_game_store.h"
#include "settings/settings_table.h"
#include "settings/store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A child that has not ended by then hangs (a message box, say): the benchmark fails.
constexpr int ChildTimeoutSeconds = 20;
constexpr int DefaultRuns = 40;

struct Program {
    const char* Name;
    const char* Path;
};

Program Game{"game", TESSALUME_PROGRAM};
const Program Reference{"reference", STARTUP_REFERENCE};

// What the children print goes here; the benchmark shows it when one fails.
std::filesystem::path ChildLog;

void ShowChildLog() {
    std::FILE* log = std::fopen(ChildLog.c_str(), "r");
    if (log == nullptr) {
        return;
    }
    char line[512];
    while (std::fgets(line, sizeof line, log) != nullptr) {
        std::fputs(line, stdout);
    }
    std::fclose(log);
}

// Wall time from the start of the child to its end, in milliseconds; negative when it failed.
double RunMs(const Program& program) {
    char* argv[] = {const_cast<char*>(program.Path), nullptr};
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    const auto start = std::chrono::steady_clock::now();
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, ChildLog.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.Path, &output, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&output);
    if (spawned != 0) {
        return -1;
    }
    const timespec timeout{ChildTimeoutSeconds, 0};
    int status = 0;
    // SIGCHLD is blocked: it waits here until the child ends, and wakes at once when it does.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (sigtimedwait(&childEnded, nullptr, &timeout) < 0 && errno == EAGAIN) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Figures {
    double Min;
    double Median;
    double Max;
};

Figures FiguresOf(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    return {samples.front(), median, samples.back()};
}

void PrintRow(const char* platform, const Program& program, const Figures& figures, int runs) {
    std::printf("%-10s %-10s %5d %9.2f %9.2f %9.2f\n", platform, program.Name, runs, figures.Min,
                figures.Median, figures.Max);
}

// False when a child failed.
bool MeasurePlatform(const char* platform, int runs) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    // One start of each first: the store then exists and the files are in the page cache.
    if (RunMs(Game) < 0 || RunMs(Reference) < 0) {
        std::printf("%-10s a first start failed:\n", platform);
        ShowChildLog();
        return false;
    }
    std::vector<double> game;
    std::vector<double> reference;
    for (int i = 0; i < runs; ++i) {
        const double r = RunMs(Reference);
        const double g = RunMs(Game);
        if (r < 0 || g < 0) {
            std::printf("%-10s the %s failed in run %d\n", platform,
                        r < 0 ? Reference.Name : Game.Name, i + 1);
            ShowChildLog();
            return false;
        }
        reference.push_back(r);
        game.push_back(g);
    }
    const Figures ofReference = FiguresOf(reference);
    const Figures ofGame = FiguresOf(game);
    PrintRow(platform, Reference, ofReference, runs);
    PrintRow(platform, Game, ofGame, runs);
    std::printf("%-10s game / reference, medians: %.2f\n", platform,
                ofGame.Median / ofReference.Median);
    return true;
}

// The game on the store as it is, against the same start with a kept game to go on with.
bool MeasureKeptGame(int runs) {
    const std::unique_ptr<tessalume::Game> game = tessalume::bench::KeptGameFixture();
    const auto store = [] {
        auto opened =
            std::make_unique<tessalume::TSysComp>(tessalume::TSysComp::DefaultStorePath());
        opened->SetProgRoot(tessalume::TessalumeRoot);
        return opened;
    };
    {
        const auto settings = store();
        const tessalume::GameSettings largest = tessalume::bench::KeptSettings();
        for (const tessalume::SettingValue& value : tessalume::GameSettingsTable()) {
            value.Save(*settings, largest);
        }
        tessalume::DiscardKeptGame(*settings);
    }
    const Program withKept{"game+kept", Game.Path};
    std::vector<double> without;
    std::vector<double> with;
    for (int i = 0; i < runs; ++i) {
        const double w = RunMs(Game);
        {
            const auto kept = store();
            tessalume::SaveKeptGame(*kept,
                                    *tessalume::KeepGame(*game, tessalume::bench::KeptKey, 0));
        }
        const double k = RunMs(withKept);
        {
            const auto kept = store();
            tessalume::DiscardKeptGame(*kept);
        }
        if (w < 0 || k < 0) {
            std::printf("%-10s a start on 40 x 40 failed in run %d\n", "offscreen", i + 1);
            ShowChildLog();
            return false;
        }
        without.push_back(w);
        with.push_back(k);
    }
    const Figures ofWithout = FiguresOf(without);
    const Figures ofWith = FiguresOf(with);
    PrintRow("40x40", Game, ofWithout, runs);
    PrintRow("40x40", withKept, ofWith, runs);
    std::printf("%-10s kept / without, medians: %.2f\n", "40x40", ofWith.Median / ofWithout.Median);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    if (argc > 2) {
        Game.Path = argv[2];
    }
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnded, nullptr);

    // A store and a home of their own, never the player's.
    char folder[] = "/tmp/bench_startup.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("bench_startup");
        return EXIT_FAILURE;
    }
    const std::filesystem::path home(folder);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("HOME", (home / "home").c_str(), 1);
    setenv(tessalume::ExitAfterFirstPaintVariable, "1", 1);
    // As in a desktop session; without it Qt warns at every start.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::filesystem::path runtime = home / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ChildLog = home / "child.log";

    const int processor = sched_getcpu();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    if (processor < 0 || sched_setaffinity(0, sizeof one, &one) != 0) {
        std::perror("bench_startup: keeping to one processor");
        return EXIT_FAILURE;
    }
    std::printf("start to the end of the first flush, milliseconds of wall time, on processor %d\n",
                processor);
    std::printf("%-10s %-10s %5s %9s %9s %9s\n", "platform", "program", "runs", "min", "median",
                "max");
    bool ok = MeasurePlatform("offscreen", runs);
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::printf("%-10s skipped: DISPLAY is not set\n", "xcb");
    } else {
        ok = MeasurePlatform("xcb", runs) && ok;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ok = MeasureKeptGame(runs) && ok;
    std::filesystem::remove_all(home);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

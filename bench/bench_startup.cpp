// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game to the end of its first flush to the screen, against the bare Qt Widgets
// program startup_reference that ends the same way. Both are started as whole programs from
// here, one after the other in turn, on each platform: offscreen, and xcb when a display is
// there. The game runs as the player starts it (the same executable and entry, icons included)
// with TESSALUME_EXIT_AFTER_FIRST_PAINT set, on a store that exists, as on every start but the
// very first: with the defaults (the built-in picture), a camera's photo of 6000 x 4000 at its
// first start (the picture cache emptied before each) and cached, a folder of 300 such photos,
// a large progressive photo at its first start and cached, and 40 x 40 cells of 50 x 50; each case
// is held against the reference, and that ratio against the same with the built-in picture. Then
// the peak resident memory of the game left running for a moment, sounds on and off: with the
// defaults, the photo and the progressive photo at their first start, and 40 x 40. The benchmark
// and its children keep to the one processor it starts on: spread over the processors of a busy
// machine, the two programs' times wander apart by several milliseconds from one run to the next.
//
// Then the game alone on the largest board (40 x 40), started with and without a kept game of 400
// moves to go on with: the kept game is read and replayed before the first paint.
//
//   bench_startup [runs [game]]   runs of each program per platform (default 40); the game's
//                                 executable to time, when not the one built beside this
#include "app/first_paint_exit.h"
#include "bench/kept_game_fixture.h"
#include "core/game_settings.h"
#include "settings/kept_game_store.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "tools/jpeg_writer.h"
#include "tools/pictures_photo.h"

#include <QFile>
#include <QImage>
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
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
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

// The child started with its output into the log; negative when it could not be.
pid_t Spawn(const Program& program) {
    char* argv[] = {const_cast<char*>(program.Path), nullptr};
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, ChildLog.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.Path, &output, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&output);
    return spawned == 0 ? pid : -1;
}

// Wall time from the start of the child to its end, in milliseconds; negative when it failed.
double RunMs(const Program& program) {
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn(program);
    if (pid < 0) {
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

// A figure of /proc/<pid>/status in kilobytes; negative when it is not there.
long StatusKilobytes(pid_t pid, const char* key) {
    std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (status == nullptr) {
        return -1;
    }
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, key, std::strlen(key)) == 0) {
            kilobytes = std::atol(line + std::strlen(key));
        }
    }
    std::fclose(status);
    return kilobytes;
}

// The peak resident memory, in kilobytes, of the game left running for settle (by then its
// picture is decoded and, with sounds on, its sound module loaded) and then ended with SIGTERM;
// negative when it failed or ended by itself.
long PeakKilobytes(const Program& program, std::chrono::milliseconds settle) {
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    unsetenv(tessalume::ExitAfterFirstPaintVariable);
    const pid_t pid = Spawn(program);
    setenv(tessalume::ExitAfterFirstPaintVariable, "1", 1);
    if (pid < 0) {
        return -1;
    }
    // SIGCHLD may still be pending from an earlier child: whether this one ended is asked of
    // the child itself.
    const auto deadline = std::chrono::steady_clock::now() + settle;
    rusage usage{};
    int status = 0;
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            std::printf("the game ended by itself, status %d\n", status);
            return -1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now);
        const timespec wait{long(left.count() / 1000000000), long(left.count() % 1000000000)};
        sigtimedwait(&childEnded, nullptr, &wait);
    }
    // The peak of the program itself: what wait4 reports would also count this process, whose
    // memory the child shared until it started the program.
    const long peak = StatusKilobytes(pid, "VmHWM:");
    kill(pid, SIGTERM);
    wait4(pid, &status, 0, &usage);
    return peak;
}

// What the store holds for a case, and whether the picture cache is emptied before each start
// of the game (a photo's first start).
struct Case {
    const char* Name;
    std::vector<std::pair<std::string, std::variant<int, std::string>>> Config;
    bool EmptyCache = false;
};

std::filesystem::path CacheHome;

void EmptyTheCache() {
    std::filesystem::remove_all(CacheHome);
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
bool MeasurePlatform(const char* platform, int runs, bool emptyCache, double* ratio) {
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
        if (emptyCache) {
            EmptyTheCache();
        }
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
    const Figures figures = FiguresOf(game);
    PrintRow(platform, Reference, ofReference, runs);
    PrintRow(platform, Game, figures, runs);
    std::printf("%-10s game / reference, medians: %.2f\n", platform,
                figures.Median / ofReference.Median);
    *ratio = figures.Median / ofReference.Median;
    return true;
}

void Configure(const std::filesystem::path& store, const Case& c) {
    std::filesystem::remove(store);
    tessalume::TSysComp sysComp(store);
    sysComp.SetProgRoot(tessalume::TessalumeRoot);
    for (const auto& [name, value] : c.Config) {
        if (const int* number = std::get_if<int>(&value)) {
            sysComp.SaveRegInt("Konfiguration", name, *number);
        } else {
            sysComp.SaveRegStr("Konfiguration", name, std::get<std::string>(value));
        }
    }
}

bool WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A camera's photograph, baseline, and a large progressive one with coarse grain over it at the
// finest quality, which makes it more than 24 MiB.
bool WritePhotos(const std::filesystem::path& home) {
    const QImage photo = pictures::PhotoLike(6000, 4000, 20261224);
    if (!WriteFile(home / "photo.jpg", pictures::WriteImageJpeg(photo))) {
        return false;
    }
    QImage grain = photo.convertToFormat(QImage::Format_RGB888);
    std::uint32_t noise = 1;
    for (int y = 0; y < grain.height(); ++y) {
        uchar* row = grain.scanLine(y);
        for (int x = 0; x < 3 * grain.width(); ++x) {
            noise = noise * 1664525U + 1013904223U;
            row[x] = uchar(std::clamp(int(row[x]) + int(noise >> 26) - 32, 0, 255));
        }
    }
    pictures::JpegCoding progressive;
    progressive.Progressive = true;
    progressive.Quality = 100;
    if (!WriteFile(home / "progressive.jpg", pictures::WriteImageJpeg(grain, progressive))) {
        return false;
    }
    const std::filesystem::path folder = home / "photos";
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 300; ++i) {
        std::error_code error;
        std::filesystem::create_hard_link(home / "photo.jpg",
                                          folder / ("photo" + std::to_string(i) + ".jpg"), error);
        if (error) {
            return false;
        }
    }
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
    CacheHome = home / "cache";
    setenv("XDG_CACHE_HOME", CacheHome.c_str(), 1);
    if (!WritePhotos(home)) {
        std::printf("bench_startup: cannot write the photographs into %s\n", folder);
        return EXIT_FAILURE;
    }
    const std::string photo = (home / "photo.jpg").string();
    const std::string progressive = (home / "progressive.jpg").string();
    const std::string photos = (home / "photos").string() + "/";
    using tessalume::bmFolder;
    using tessalume::bmPicture;
    const std::vector<Case> cases{
        {"defaults", {}},
        {"photo, first start",
         {{"Hintergrund-Modus", bmPicture}, {"Hintergrund-Bildchen", photo}},
         true},
        {"photo, cached", {{"Hintergrund-Modus", bmPicture}, {"Hintergrund-Bildchen", photo}}},
        {"folder of 300 photos",
         {{"Hintergrund-Modus", bmFolder}, {"Hintergrund-Verzeichnis", photos}},
         true},
        {"progressive photo, first start",
         {{"Hintergrund-Modus", bmPicture}, {"Hintergrund-Bildchen", progressive}},
         true},
        {"progressive photo, cached",
         {{"Hintergrund-Modus", bmPicture}, {"Hintergrund-Bildchen", progressive}}},
        {"40 x 40 of 50 x 50 stones",
         {{"Anzahl Spalten", 40}, {"Anzahl Zeilen", 40}, {"Stein Breite", 50}, {"Stein Höhe", 50}}},
    };
    std::printf("progressive photo: %lld bytes\n",
                static_cast<long long>(std::filesystem::file_size(progressive)));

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
    const char* display = std::getenv("DISPLAY");
    const bool xcb = display != nullptr && *display != '\0';
    std::vector<const char*> platforms{"offscreen"};
    if (xcb) {
        platforms.push_back("xcb");
    } else {
        std::printf("%-10s skipped: DISPLAY is not set\n", "xcb");
    }
    const std::filesystem::path store = home / "config" / "Varnholt" / "Tessalume" / "store.sqlite";
    bool ok = true;
    // Per platform, the game's median over the reference's with the built-in picture: each other
    // case's ratio is held against it, so that the machine's drift between cases cancels out.
    std::vector<double> builtIn(platforms.size());
    for (const Case& c : cases) {
        std::printf("== %s\n", c.Name);
        Configure(store, c);
        for (std::size_t p = 0; p < platforms.size(); ++p) {
            double ratio = 0;
            const bool measured = MeasurePlatform(platforms[p], runs, c.EmptyCache, &ratio);
            ok = measured && ok;
            if (!measured) {
                continue;
            }
            if (&c == &cases.front()) {
                builtIn[p] = ratio;
            } else if (builtIn[p] > 0) {
                std::printf("%-10s that against the same with the built-in picture: %.2f\n",
                            platforms[p], ratio / builtIn[p]);
            }
        }
    }

    // The whole program's peak memory, sounds on and off: a few runs of each.
    constexpr int MemoryRuns = 5;
    constexpr std::chrono::milliseconds Settle{2000};
    std::printf("peak resident memory of the running game, MiB, after %lld ms\n",
                static_cast<long long>(Settle.count()));
    std::printf("%-10s %-28s %-6s %5s %9s %9s %9s\n", "platform", "case", "sounds", "runs", "min",
                "median", "max");
    for (const Case& c : {cases[0], cases[1], cases[4], cases.back()}) {
        for (const int sounds : {1, 0}) {
            Case withSounds = c;
            withSounds.Config.emplace_back("Klänge", sounds);
            Configure(store, withSounds);
            for (const char* platform : platforms) {
                setenv("QT_QPA_PLATFORM", platform, 1);
                std::vector<double> mib;
                for (int i = 0; i < MemoryRuns; ++i) {
                    if (c.EmptyCache) {
                        EmptyTheCache();
                    }
                    const long kilobytes = PeakKilobytes(Game, Settle);
                    if (kilobytes < 0) {
                        std::printf("%-10s %s: the game failed\n", platform, c.Name);
                        ShowChildLog();
                        ok = false;
                        break;
                    }
                    mib.push_back(double(kilobytes) / 1024.0);
                }
                if (mib.size() == MemoryRuns) {
                    const Figures f = FiguresOf(mib);
                    std::printf("%-10s %-28s %-6s %5d %9.1f %9.1f %9.1f\n", platform, c.Name,
                                sounds != 0 ? "on" : "off", MemoryRuns, f.Min, f.Median, f.Max);
                }
            }
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ok = MeasureKeptGame(runs) && ok;
    std::filesystem::remove_all(home);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

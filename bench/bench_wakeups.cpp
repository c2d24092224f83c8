// SPDX-License-Identifier: GPL-3.0-or-later
// Wake-ups of an idle game: how often the threads of a running game are scheduled while nothing
// moves, counted from the context switches (voluntary and involuntary) of every thread in
// /proc/<pid>/task/*/status. The game runs as a child of this program, exactly as main.cpp runs
// it, on the offscreen platform and the SDL audio driver of the row. Three windows:
// - idle before any sound, once the first paint is a second old;
// - while the audio device is open, right after a click on a group has played its sound: the
//   device thread wakes once per buffer there, which shows that the count sees it;
// - idle again, once the sound and the silence after it are over.
// The goal is 0 wake-ups per second in both idle windows.
#include "app/program_entry.h"
#include "app/window_hooks.h"
#include "bench/bench_home.h"
#include "core/game.h"
#include "settings/load_game_settings.h"
#include "settings/store.h"
#include "sound/play_wave.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tessalume;

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* ChildFlag = "--idle-child";
constexpr const char* PaintedLine = "painted\n";
constexpr const char* ClickLine = "click\n";
constexpr const char* ClickedLine = "clicked\n";
constexpr const char* NoGroupLine = "no group\n";

// After the first paint: the sound module loads meanwhile, the window settles.
constexpr Seconds Settle{1.0};
constexpr Seconds IdleWindow{5.0};
// Inside the silence after the sound, while the device is still open.
constexpr Seconds OpenDeviceFrom{0.1};
constexpr Seconds OpenDeviceWindow{1.5};
// The longest sound of a move, the silence before the device closes, and some room.
constexpr Seconds SoundAndSilence{4.5};
constexpr Seconds ChildPatience{20.0};

std::string SelfPath;

// --- the child: the game as main.cpp runs it, told by lines on its input to click ---------------

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !told_) {
            told_ = true;
            [[maybe_unused]] const ssize_t n =
                write(STDOUT_FILENO, PaintedLine, strlen(PaintedLine));
        }
        return false;
    }

private:
    bool told_ = false;
};

// A left click on the middle of the first stone that has a neighbour of its colour; false when
// there is none.
bool ClickGroup(TfrmGame& frm) {
    const Board& board = frm.CurrentGame()->GetBoard();
    const FieldGeometry& field = *frm.CurrentField();
    for (int cell = 0; cell < board.TotalStones; ++cell) {
        const Stone& stone = board.Stones[static_cast<std::size_t>(cell)];
        const std::array<std::int32_t, 4> around = board.Neighbours(cell);
        const bool grouped =
            stone.Present && std::any_of(around.begin(), around.end(), [&](int n) {
                return n >= 0 && board.Stones[n].Present && board.Stones[n].Colour == stone.Colour;
            });
        if (!grouped) {
            continue;
        }
        const QPointF at(field.CellLeft(cell) + field.StoneWidth / 2,
                         field.CellTop(cell) + field.StoneHeight / 2);
        const QPointF global = frm.FieldBox()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(frm.FieldBox(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(frm.FieldBox(), &release);
        return true;
    }
    return false;
}

int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();
    TfrmGame frmGame;
    ConnectProgramWindows(frmGame);
    frmGame.CreateStatsWindow();
    FirstPaint painted(frmGame.FieldBox());
    frmGame.show();
    // Waits in the event loop's poll like every other source: no wake-up of its own.
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t n = read(STDIN_FILENO, line, sizeof line);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        const char* answer = ClickGroup(frmGame) ? ClickedLine : NoGroupLine;
        [[maybe_unused]] const ssize_t m = write(STDOUT_FILENO, answer, strlen(answer));
    });
    const int result = QApplication::exec();
    CloseWaveOutput();
    return result;
}

// --- the parent ---------------------------------------------------------------------------------

// Context switches of every thread, by thread id.
std::map<int, long long> SwitchesOf(pid_t pid) {
    std::map<int, long long> switches;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        long long total = 0;
        for (std::string line; std::getline(status, line);) {
            for (const char* key : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
                if (line.rfind(key, 0) == 0) {
                    total += std::atoll(line.c_str() + strlen(key));
                }
            }
        }
        switches[std::stoi(task.path().filename().string())] = total;
    }
    return switches;
}

struct Window {
    double PerSecond = 0;
    int Threads = 0;
};

// Counts over the window; a thread born inside it counts from zero.
Window CountOver(pid_t pid, Seconds length) {
    const std::map<int, long long> before = SwitchesOf(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(length);
    const std::map<int, long long> after = SwitchesOf(pid);
    const double seconds = Seconds(Clock::now() - start).count();
    long long woken = 0;
    for (const auto& [tid, count] : after) {
        const auto earlier = before.find(tid);
        woken += count - (earlier == before.end() ? 0 : earlier->second);
    }
    return {static_cast<double>(woken) / seconds, static_cast<int>(after.size())};
}

class Child {
public:
    Child() {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        char* argv[] = {SelfPath.data(), const_cast<char*>(ChildFlag), nullptr};
        if (posix_spawn(&pid_, SelfPath.c_str(), &actions, nullptr, argv, environ) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
    }
    ~Child() {
        if (input_ >= 0) {
            close(input_);
        }
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (output_ >= 0) {
            close(output_);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return pid_; }

    bool Tell(const char* line) { return write(input_, line, strlen(line)) > 0; }

    // Reads until the line has come, within the patience.
    bool Await(const char* line) {
        const auto deadline = Clock::now() + ChildPatience;
        while (heard_.find(line) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd fd{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char buffer[256];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) {
                return false;
            }
            heard_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string heard_;
};

void BM_IdleWakeUps(benchmark::State& state, const char* driver) {
    QTemporaryDir scratch;
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", scratch.filePath("heard.raw").toLocal8Bit().constData(), 1);
    for (auto _ : state) {
        const auto start = Clock::now();
        Child child;
        if (child.Pid() <= 0 || !child.Await(PaintedLine)) {
            state.SkipWithError("the game did not start");
            return;
        }
        std::this_thread::sleep_for(Settle);
        const Window before = CountOver(child.Pid(), IdleWindow);
        const auto clicked = Clock::now();
        if (!child.Tell(ClickLine) || !child.Await(ClickedLine)) {
            state.SkipWithError("the game took no click");
            return;
        }
        std::this_thread::sleep_until(clicked + OpenDeviceFrom);
        const Window open = CountOver(child.Pid(), OpenDeviceWindow);
        std::this_thread::sleep_until(clicked + SoundAndSilence);
        const Window after = CountOver(child.Pid(), IdleWindow);
        state.SetIterationTime(Seconds(Clock::now() - start).count());
        state.counters["idle_before_per_s"] = before.PerSecond;
        state.counters["device_open_per_s"] = open.PerSecond;
        state.counters["idle_after_per_s"] = after.PerSecond;
        state.counters["threads_before"] = before.Threads;
        state.counters["threads_open"] = open.Threads;
        state.counters["threads_after"] = after.Threads;
    }
}
BENCHMARK_CAPTURE(BM_IdleWakeUps, dummy, "dummy")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleWakeUps, disk, "disk")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], ChildFlag) == 0) {
        return RunChild(argc, argv);
    }
    SelfPath = argv[0];
    const BenchHome home;
    {
        // A store of an earlier run: no About window of a first start, no notice of a new layout.
        TSysComp store;
        store.SetProgRoot(TessalumeRoot);
        GameSettings settings;
        bool versionChanged = false;
        LoadGameSettings(store, settings, versionChanged);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

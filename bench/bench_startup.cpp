// Start-up of the game up to the first paint of its field, against a bare main window with a
// status bar started the same way, measured alternately in the same run:
// - as whole programs: this benchmark starts itself as a child that builds one of the two
//   windows, shows it and ends at its first paint;
// - inside one process: the window alone, QApplication and fonts already up.
#include "game_window/field_box.h"
#include "game_window/frm_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessalume;

extern char** environ;

namespace {

constexpr const char* ChildFlag = "--start-child=";
std::string SelfPath;

// Notes the first paint of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool Painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted = true;
        }
        return false;
    }
};

// Shows the window and handles events until the watched part has been painted; the paint
// itself runs inside the last round of event handling.
void ShowUntilPainted(QWidget& window, PaintWatch& watch) {
    window.show();
    while (!watch.Painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void RunReference() {
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Lege los!"));
    window.setFixedSize(203, 391);
    PaintWatch watch(central);
    ShowUntilPainted(window, watch);
}

void RunGame() {
    TfrmGame window;
    window.CreateStatsWindow();
    PaintWatch watch(window.imgMain);
    ShowUntilPainted(window, watch);
}

double MsOf(void (*run)()) {
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Starts this program as a child that shows one window and ends at its first paint.
double ChildMs(const char* which) {
    const std::string flag = std::string(ChildFlag) + which;
    char* argv[] = {SelfPath.data(), const_cast<char*>(flag.c_str()), nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, SelfPath.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return double(clock.nsecsElapsed()) / 1e6;
}

void Report(benchmark::State& state, double gameTotal, double referenceTotal) {
    const double n = double(state.iterations());
    state.counters["game_ms"] = gameTotal / n;
    state.counters["reference_ms"] = referenceTotal / n;
    state.counters["ratio"] = gameTotal / referenceTotal;
}

void BM_ProgramStartToFirstFieldPaint(benchmark::State& state) {
    double gameTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double reference = ChildMs("reference");
        const double game = ChildMs("game");
        referenceTotal += reference;
        gameTotal += game;
        state.SetIterationTime(game / 1000.0);
    }
    Report(state, gameTotal, referenceTotal);
}
BENCHMARK(BM_ProgramStartToFirstFieldPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WindowStartToFirstFieldPaint(benchmark::State& state) {
    double gameTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double reference = MsOf(RunReference);
        const double game = MsOf(RunGame);
        referenceTotal += reference;
        gameTotal += game;
        state.SetIterationTime(game / 1000.0);
    }
    Report(state, gameTotal, referenceTotal);
}
BENCHMARK(BM_WindowStartToFirstFieldPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], ChildFlag, std::strlen(ChildFlag)) == 0) {
        const bool game = std::strcmp(argv[1] + std::strlen(ChildFlag), "game") == 0;
        QApplication app(argc, argv);
        game ? RunGame() : RunReference();
        // The first paint is what was measured; tearing down is not part of the start.
        std::_Exit(0);
    }
    SelfPath = argv[0];
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("HOME", home.filePath("home").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // One start first: the store then exists, as on every start but the very first.
    RunGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

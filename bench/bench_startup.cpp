// Start-up of the game window up to the first paint of its field, against a bare main window
// with a status bar started the same way, measured alternately in the same run.
#include "game_window/field_box.h"
#include "game_window/frm_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

double StartReferenceMs() {
    QElapsedTimer clock;
    clock.start();
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Lege los!"));
    window.setFixedSize(203, 391);
    PaintWatch watch(central);
    ShowUntilPainted(window, watch);
    return double(clock.nsecsElapsed()) / 1e6;
}

double StartGameMs() {
    QElapsedTimer clock;
    clock.start();
    TfrmGame window;
    window.CreateStatsWindow();
    PaintWatch watch(window.imgMain);
    ShowUntilPainted(window, watch);
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_StartupToFirstFieldPaint(benchmark::State& state) {
    double gameTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double reference = StartReferenceMs();
        const double game = StartGameMs();
        referenceTotal += reference;
        gameTotal += game;
        state.SetIterationTime(game / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["game_ms"] = gameTotal / n;
    state.counters["reference_ms"] = referenceTotal / n;
    state.counters["ratio"] = gameTotal / referenceTotal;
}
BENCHMARK(BM_StartupToFirstFieldPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("HOME", home.filePath("home").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // One start first: the store then exists, as on every start but the very first.
    StartGameMs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

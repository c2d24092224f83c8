// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the field. Through the real game window on the offscreen platform: every move of a
// whole game (the click, the rules, the redraw into the canvas, the widget's paint and the flush
// of the backing store), a full paint the same way, and the peak memory of a game per board size
// (each in a child process of its own), and the first move of a run against the moves after it
// (sound on and off, a process for each run). Beside them the renderer alone: a full paint, one
// move with its redraw, and a block copy of the whole field as the reference that any paint costs
// at least.

#include "app/window_hooks.h"
#include "bench/offscreen_screen.h"
#include "core/game.h"
#include "pictures/jpeg_loader.h"
#include "resources/picture_names.h"
#include "settings/load_game_settings.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "sound/play_wave.h"
#include "windows/game/field_box.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tessalume;

namespace {

struct Geometry {
    int Columns;
    int Rows;
    int StoneWidth;
    int StoneHeight;
};

constexpr Geometry Defaults{10, 16, 20, 21};
constexpr Geometry Largest{40, 40, 50, 50};
constexpr Geometry Hundred{100, 100, 50, 50};
// The most cells a store can ask for.
constexpr Geometry Huge{1000, 1000, 1, 1};

// The seed of every board the window benchmarks play.
constexpr std::uint32_t BoardSeed = 20261222;

GameSettings SettingsFor(const Geometry& g) {
    GameSettings settings;
    settings.Columns = g.Columns;
    settings.Rows = g.Rows;
    settings.StoneWidth = g.StoneWidth;
    settings.StoneHeight = g.StoneHeight;
    settings.Textured = true;
    settings.Voyeur = false;
    settings.DrawRect = true;
    settings.Animations = false; // an animated move waits for timer ticks
    settings.UndoInfos = false;
    return settings;
}

QImage BackgroundPicture() {
    QImage picture = LoadJpegResource(PictureName::Background);
    if (picture.isNull()) {
        picture = QImage(300, 503, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
            }
        }
    }
    return picture;
}

// The window's part of a move without animations: the cells it changed go to the canvas.
void DrawMove(const Move& move, const Board& board, FieldRenderer& renderer, QImage& canvas) {
    for (const Step& s : move.Steps) {
        if (const auto* draw = std::get_if<step::DrawCell>(&s)) {
            renderer.DrawStone(canvas, board, draw->Cell, draw->Dx, draw->Dy, draw->Flags);
        }
    }
}

struct Field {
    explicit Field(const Geometry& g) : settings(SettingsFor(g)) {
        renderer.Prepare(settings, g.Columns, g.Rows, BackgroundPicture(), random);
        canvas = QImage(renderer.FieldSize(), QImage::Format_RGB32);
        board.BuildBoard(settings, g.Columns, g.Rows, random);
    }
    GameSettings settings;
    SeededRandom random{BoardSeed};
    FieldRenderer renderer;
    QImage canvas;
    Board board;
};

void FullPaint(benchmark::State& state, const Geometry& g) {
    Field field(g);
    for (auto _ : state) {
        field.renderer.PaintAll(field.canvas, field.board, {});
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = field.canvas.width() * field.canvas.height();
}

void CopyWholeField(benchmark::State& state, const Geometry& g) {
    Field field(g);
    const QSize size = field.renderer.FieldSize();
    for (auto _ : state) {
        field.renderer.CopyGround(field.canvas, 0, 0, size.width(), size.height());
        benchmark::ClobberMemory();
    }
}

// The cells edge-connected to index with its colour.
std::vector<int> GroupOf(const Board& board, int index, std::vector<bool>& seen) {
    std::vector<int> group;
    std::vector<int> open{index};
    seen[static_cast<std::size_t>(index)] = true;
    const ColourValue colour = board.Stones[static_cast<std::size_t>(index)].Colour;
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        group.push_back(cell);
        for (int n : board.Neighbours(cell)) {
            if (n >= 0 && !seen[static_cast<std::size_t>(n)] &&
                board.Stones[static_cast<std::size_t>(n)].Present &&
                board.Stones[static_cast<std::size_t>(n)].Colour == colour) {
                seen[static_cast<std::size_t>(n)] = true;
                open.push_back(n);
            }
        }
    }
    return group;
}

// The largest group (the first in cell order of the largest size): the most expensive kind of
// move a board offers. Empty when no group of two is left.
std::vector<int> LargestGroup(const Board& board) {
    std::vector<bool> seen(board.Stones.size());
    std::vector<int> best;
    for (std::size_t i = 0; i < board.Stones.size(); ++i) {
        if (!seen[i] && board.Stones[i].Present) {
            std::vector<int> group = GroupOf(board, static_cast<int>(i), seen);
            if (group.size() > best.size()) {
                best = std::move(group);
            }
        }
    }
    return best.size() >= 2 ? best : std::vector<int>{};
}

void MoveWithRedraw(benchmark::State& state, const Geometry& g) {
    Field field(g);
    field.renderer.PaintAll(field.canvas, field.board, {});
    const std::vector<int> group = LargestGroup(field.board);
    for (auto _ : state) {
        state.PauseTiming();
        // The canvas keeps the last move's picture: the next redraw writes as many pixels.
        Game game(field.settings, field.board);
        state.ResumeTiming();
        const Move move = game.Click(group.front());
        DrawMove(move, game.GetBoard(), field.renderer, field.canvas);
        benchmark::ClobberMemory();
    }
    state.counters["group"] = static_cast<double>(group.size());
}

// ---- Through the real window ----

// A board for the game window: its size, and whether its stones are textured. The defaults fit
// the field to the picture as the game does; the large boards keep their counts.
struct WindowBoard {
    Geometry Size;
    bool Textured;
    bool FitWindow;
};

constexpr WindowBoard DefaultWindow{Defaults, true, true};
constexpr WindowBoard LargestTextured{Largest, true, false};
constexpr WindowBoard LargestFlat{Largest, false, false};
constexpr WindowBoard HundredTextured{Hundred, true, false};
constexpr WindowBoard HugeTextured{Huge, true, false};
// The first moves of a game on the huge board: a whole game has some 100 000.
constexpr int HugeBoardMoves = 50;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sees the paint events of the field's widget.
class PaintWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted = true;
        }
        return false;
    }
    bool Painted = false;
};

// The game window as the program makes it, on a store of its own that holds the board's settings:
// default settings otherwise, but no animations and no sounds unless asked for, and a store that is
// neither new nor of another layout (so no About window, help or launcher comes up).
class GameWindow {
public:
    explicit GameWindow(const WindowBoard& board, bool sounds = false) {
        const std::filesystem::path store =
            dir_.filePath(QStringLiteral("store.sqlite")).toStdString();
        {
            TSysComp sysComp(store);
            sysComp.SetProgRoot(TessalumeRoot);
            sysComp.SaveRegInt("", "Version", StoreLayoutVersion);
            const Geometry& g = board.Size;
            for (const auto& [name, value] :
                 {std::pair{"Anzahl Spalten", g.Columns}, std::pair{"Anzahl Zeilen", g.Rows},
                  std::pair{"Stein Breite", g.StoneWidth},
                  std::pair{"Stein Höhe", g.StoneHeight}}) {
                sysComp.SaveRegInt(ConfigSection, name, value);
            }
            sysComp.SaveRegBool(ConfigSection, "Texturiert", board.Textured);
            sysComp.SaveRegBool(ConfigSection, "Fenster anpassen", board.FitWindow);
            sysComp.SaveRegBool(ConfigSection, "Animationen", false);
            sysComp.SaveRegBool(ConfigSection, "Klänge", sounds);
        }
        GameSources sources;
        sources.NewRandom = [] { return std::make_unique<SeededRandom>(BoardSeed); };
        frm_ = std::make_unique<TfrmGame>(store, nullptr, std::move(sources));
        ConnectProgramWindows(*frm_);
        frm_->CreateStatsWindow();
        frm_->StatsWindow()->SetNamePrompt([](const std::string&) { return std::nullopt; });
        frm_->FieldBox()->installEventFilter(&watch_);
        watch_.Painted = false;
        frm_->show();
        WaitForFlush();
    }

    const Game& CurrentGame() const { return *frm_->CurrentGame(); }

    // A left click on the cell, until the window has flushed what it drew; in milliseconds.
    double Click(int cell) {
        const FieldGeometry& field = *frm_->CurrentField();
        // The game finds the cell of point (x, y) from (x - 1, y - 1): one pixel past the
        // middle is inside the cell for stones of one pixel too.
        const QPointF at(field.CellLeft(cell) + field.StoneWidth / 2 + 1,
                         field.CellTop(cell) + field.StoneHeight / 2 + 1);
        QMouseEvent release(QEvent::MouseButtonRelease, at, frm_->FieldBox()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        watch_.Painted = false;
        const Clock::time_point start = Clock::now();
        QCoreApplication::sendEvent(frm_->FieldBox(), &release);
        WaitForFlush();
        return MillisecondsSince(start);
    }

    // The undo button: the last move taken back, until flushed; in milliseconds.
    double Undo() {
        watch_.Painted = false;
        const Clock::time_point start = Clock::now();
        frm_->bttUndoClick();
        WaitForFlush();
        return MillisecondsSince(start);
    }

    // The whole field painted again, until flushed; in milliseconds.
    double FullPaint() {
        watch_.Painted = false;
        const Clock::time_point start = Clock::now();
        frm_->FieldBox()->RequestFullPaint();
        WaitForFlush();
        return MillisecondsSince(start);
    }

private:
    // The paint of the field runs inside the window's update request, which flushes the backing
    // store right after painting; once the events are processed and the field has been painted,
    // the flush is done.
    void WaitForFlush() {
        const QDeadlineTimer deadline(10'000);
        while (!watch_.Painted) {
            if (deadline.hasExpired()) {
                std::fprintf(stderr, "the field was not painted\n");
                std::abort();
            }
            QCoreApplication::processEvents();
        }
    }

    QTemporaryDir dir_;
    PaintWatch watch_;
    std::unique_ptr<TfrmGame> frm_;
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Whether the move on the cell closes up emptied columns: played on a copy of the game.
bool ClosesColumns(const Game& game, int cell) {
    Game copy = game;
    return !copy.Click(cell).Gaps.empty();
}

// A whole game on the board (or its first maxMoves moves), always the largest group, played
// several times on the same board through the window. Reports the median, the 99th percentile
// and the maximum of every move measured, the worst move (each move at its fastest of the plays,
// so another process on the machine does not count as the move's cost), and the worst of the
// moves that closed columns.
void WindowMoves(benchmark::State& state, const WindowBoard& board, int plays,
                 std::size_t maxMoves = std::numeric_limits<std::size_t>::max()) {
    std::vector<double> all;
    std::vector<double> fastest;
    std::vector<bool> closing;
    for (auto _ : state) {
        for (int play = 0; play < plays; ++play) {
            GameWindow window(board);
            for (std::size_t move = 0; window.CurrentGame().GameRunning() && move < maxMoves;
                 ++move) {
                const std::vector<int> group = LargestGroup(window.CurrentGame().GetBoard());
                if (group.empty()) {
                    break;
                }
                if (play == 0) {
                    closing.push_back(ClosesColumns(window.CurrentGame(), group.front()));
                }
                const double ms = window.Click(group.front());
                all.push_back(ms);
                if (move >= fastest.size()) {
                    fastest.push_back(ms);
                }
                fastest[move] = std::min(fastest[move], ms);
            }
        }
    }
    double worstClosing = 0;
    int closingMoves = 0;
    for (std::size_t move = 0; move < fastest.size() && move < closing.size(); ++move) {
        if (closing[move]) {
            worstClosing = std::max(worstClosing, fastest[move]);
            ++closingMoves;
        }
    }
    state.counters["moves"] = static_cast<double>(fastest.size());
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = *std::max_element(all.begin(), all.end());
    state.counters["worst_move_ms"] = *std::max_element(fastest.begin(), fastest.end());
    state.counters["closing_moves"] = closingMoves;
    state.counters["worst_closing_ms"] = worstClosing;
}

// A game on the board, always the largest group, up to its last move, then every move taken back
// one by one through the window: the median, the 99th percentile and the maximum of the undos.
void WindowUndos(benchmark::State& state, const WindowBoard& board) {
    std::vector<double> times;
    for (auto _ : state) {
        GameWindow window(board);
        // Up to the move that would end the game: taking back a move of a finished game asks
        // first.
        while (true) {
            const std::vector<int> group = LargestGroup(window.CurrentGame().GetBoard());
            if (group.empty()) {
                break;
            }
            Game next = window.CurrentGame();
            next.Click(group.front());
            if (!next.GameRunning()) {
                break;
            }
            window.Click(group.front());
        }
        while (window.CurrentGame().CanUndo()) {
            times.push_back(window.Undo());
        }
    }
    state.counters["undos"] = static_cast<double>(times.size());
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}

void WindowFullPaint(benchmark::State& state, const WindowBoard& board, int paints) {
    std::vector<double> times;
    for (auto _ : state) {
        GameWindow window(board);
        for (int i = 0; i < paints; ++i) {
            times.push_back(window.FullPaint());
        }
    }
    state.counters["paints"] = static_cast<double>(times.size());
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}

// ---- Peak memory ----

constexpr const char* PeakMemoryChild = "--peak-memory-child";
// Moves the child plays after its first paint.
constexpr int PeakMemoryMoves = 5;

std::optional<long> StatusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').front().toLong();
        }
    }
    return std::nullopt;
}

// The child: one game window on the board, its first paint and a few moves; prints its peak
// resident memory in kB.
int RunPeakMemoryChild(const std::string& which) {
    const std::vector<std::pair<std::string, WindowBoard>> boards{
        {"defaults", DefaultWindow}, {"40x40", LargestTextured}, {"100x100", HundredTextured}};
    for (const auto& [name, board] : boards) {
        if (name != which) {
            continue;
        }
        GameWindow window(board);
        for (int i = 0; i < PeakMemoryMoves && window.CurrentGame().GameRunning(); ++i) {
            const std::vector<int> group = LargestGroup(window.CurrentGame().GetBoard());
            if (group.empty()) {
                break;
            }
            window.Click(group.front());
        }
        std::printf("%ld\n", StatusKilobytes("VmHWM").value_or(-1));
        return 0;
    }
    return 2;
}

constexpr const char* FirstMoveChild = "--first-move-child";
constexpr int FirstMoveMoves = 30;

const WindowBoard* BoardNamed(const std::string& which) {
    if (which == "defaults") {
        return &DefaultWindow;
    }
    if (which == "40x40") {
        return &LargestTextured;
    }
    return nullptr;
}

// The child: a run of the game up to its first move, as a player has it: the window shown, what
// follows the first paint done (the sound module loaded when sounds are on), then the moves of a
// game, always the largest group. Prints the first move's time and the median of the others.
int RunFirstMoveChild(const std::string& which, bool sounds) {
    const WindowBoard* board = BoardNamed(which);
    if (board == nullptr) {
        return 2;
    }
    GameWindow window(*board, sounds);
    const QDeadlineTimer settle(300);
    while (!settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    WaitForWaveOutput();
    std::vector<double> later;
    double first = -1;
    for (int i = 0; i < FirstMoveMoves && window.CurrentGame().GameRunning(); ++i) {
        const std::vector<int> group = LargestGroup(window.CurrentGame().GetBoard());
        if (group.empty()) {
            break;
        }
        const double ms = window.Click(group.front());
        if (first < 0) {
            first = ms;
        } else {
            later.push_back(ms);
        }
    }
    if (later.empty()) {
        return 3;
    }
    std::printf("%.4f %.4f\n", first, Percentile(later, 0.5));
    return 0;
}

struct Spread {
    double Min;
    double Median;
    double Max;
};

Spread SpreadOf(std::vector<double> values) {
    return {*std::min_element(values.begin(), values.end()), Percentile(values, 0.5),
            *std::max_element(values.begin(), values.end())};
}

void SetSpread(benchmark::State& state, const std::string& name, const Spread& spread) {
    state.counters[name + "_min"] = spread.Min;
    state.counters[name + "_median"] = spread.Median;
    state.counters[name + "_max"] = spread.Max;
}

// The first move of a run against the median of the moves after it, each run a process of its
// own: what the first click costs beyond the others (the audio device opening at the first
// sound, caches filled at first use).
void FirstMove(benchmark::State& state, const char* which, bool sounds) {
    constexpr int Runs = 15;
    std::vector<double> first;
    std::vector<double> median;
    std::vector<double> beyond;
    for (auto _ : state) {
        for (int run = 0; run < Runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(FirstMoveChild), QString::fromLatin1(which),
                         sounds ? QStringLiteral("on") : QStringLiteral("off")});
            if (!child.waitForFinished(120'000) || child.exitCode() != 0) {
                state.SkipWithError("the child process failed");
                return;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            if (figures.size() != 2) {
                state.SkipWithError("the child printed no figures");
                return;
            }
            first.push_back(figures[0].toDouble());
            median.push_back(figures[1].toDouble());
            beyond.push_back(first.back() - median.back());
        }
    }
    SetSpread(state, "first_ms", SpreadOf(first));
    SetSpread(state, "median_move_ms", SpreadOf(median));
    SetSpread(state, "first_beyond_median_ms", SpreadOf(beyond));
}

void PeakMemory(benchmark::State& state, const char* which, const WindowBoard& board) {
    long kilobytes = -1;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(PeakMemoryChild), QString::fromLatin1(which)});
        if (!child.waitForFinished(120'000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        kilobytes = child.readAllStandardOutput().trimmed().toLong();
    }
    const Geometry& g = board.Size;
    const double fieldImage =
        (g.Columns * g.StoneWidth + 1.0) * (g.Rows * g.StoneHeight + 1.0) * 4 / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = static_cast<double>(kilobytes) / 1024.0;
    state.counters["field_image_MiB"] = fieldImage;
}

} // namespace

BENCHMARK_CAPTURE(FullPaint, defaults_10x16_of_20x21, Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPaint, largest_40x40_of_50x50, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyWholeField, reference_defaults, Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyWholeField, reference_largest, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveWithRedraw, largest_40x40_of_50x50, Largest)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(WindowMoves, textured_40x40_of_50x50, LargestTextured, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowMoves, flat_40x40_of_50x50, LargestFlat, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowMoves, defaults_10x16_of_20x21, DefaultWindow, 10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowMoves, huge_1000x1000_of_1x1, HugeTextured, 1, HugeBoardMoves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowUndos, textured_40x40_of_50x50, LargestTextured)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowFullPaint, textured_40x40_of_50x50, LargestTextured, 50)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowFullPaint, flat_40x40_of_50x50, LargestFlat, 50)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WindowFullPaint, defaults_10x16_of_20x21, DefaultWindow, 200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstMove, defaults_sound_on, "defaults", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstMove, defaults_sound_off, "defaults", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstMove, textured_40x40_of_50x50_sound_on, "40x40", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstMove, textured_40x40_of_50x50_sound_off, "40x40", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, defaults_10x16_of_20x21, "defaults", DefaultWindow)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, textured_40x40_of_50x50, "40x40", LargestTextured)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, textured_100x100_of_50x50, "100x100", HundredTextured)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const LargeOffscreenScreen screen;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc == 4 && std::strcmp(argv[1], FirstMoveChild) == 0) {
        return RunFirstMoveChild(argv[2], std::strcmp(argv[3], "on") == 0);
    }
    // Sounds are off here: the sound module, loaded on a thread of its own after the first
    // paint, would only take the processor from the moves being timed.
    UseSoundModule({});
    if (argc == 3 && std::strcmp(argv[1], PeakMemoryChild) == 0) {
        return RunPeakMemoryChild(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

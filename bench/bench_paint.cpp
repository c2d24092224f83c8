// Painting the field: a full paint at the default size and on the largest board, one move on the
// largest board with its redraw, and a single block copy of the whole field as the reference that
// any paint costs at least.

#include "core/game.h"
#include "game_window/field_renderer.h"
#include "game_window/jpeg_loader.h"
#include "resources/picture_names.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>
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
            renderer.DrawStone(canvas, board.Stones[static_cast<std::size_t>(draw->Cell)], draw->Dx,
                               draw->Dy, board, draw->Flags);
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
    SeededRandom random{20261222};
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
        for (int n : board.Stones[static_cast<std::size_t>(cell)].Neighbours) {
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

// The largest group: the most expensive kind of move a random board offers.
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
    return best;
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

} // namespace

BENCHMARK_CAPTURE(FullPaint, defaults_10x16_of_20x21, Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPaint, largest_40x40_of_50x50, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyWholeField, reference_defaults, Defaults)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CopyWholeField, reference_largest, Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveWithRedraw, largest_40x40_of_50x50, Largest)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

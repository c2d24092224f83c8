// SPDX-License-Identifier: GPL-3.0-or-later
// The ramp of an auto-drop game on the largest board: one tick of the drop timer with five stones
// on the ramp, and one stone thrown into the field with the redraw of what it changed.
#include "core/game.h"
#include "pictures/jpeg_loader.h"
#include "resources/picture_names.h"
#include "windows/game/field_renderer.h"
#include "windows/game/field_scale.h"
#include "windows/game/ramp.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tessalume;

namespace {

constexpr int Side = 40;
constexpr int StonePixels = 50;

GameSettings RampSettings() {
    GameSettings settings;
    settings.Columns = settings.Rows = Side;
    settings.StoneWidth = settings.StoneHeight = StonePixels;
    settings.AutoDrop = true;
    settings.Animations = false;
    settings.Sounds = false;
    settings.NewStoneEvery = 1'000'000; // no stone enters: the five stay five
    return settings;
}

// Five stones spread over the ramp, three going right and two going left.
void FillRamp(Game& game) {
    const int spacing = game.RampWidth() / 5;
    for (int i = 0; i < 5; ++i) {
        game.PutOnRamp({i * spacing + 3, StoneKind::Normal, DefaultStoneColours[i], i % 2 == 0});
    }
}

// A tick: every stone moves, then the ramp is painted anew (its paint erases and draws them).
void BM_DropTimerTick(benchmark::State& state) {
    const GameSettings settings = RampSettings();
    SeededRandom random(3);
    FieldRenderer renderer;
    renderer.Prepare(settings, Side, Side, LoadJpegResource(PictureName::Background), random);
    Ramp ramp;
    const FieldScale unscaled{QSize(StonePixels, StonePixels), QSize(StonePixels, StonePixels)};
    QImage shown(Side * StonePixels + 1, StonePixels + 2, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        Game game(settings, Side, Side, random);
        FillRamp(game);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.DoDropStones(random, false));
        QPainter painter(&shown);
        ramp.Paint(painter, shown.width(), shown.height(), game, renderer, unscaled);
    }
    state.counters["stones"] = 5;
}
BENCHMARK(BM_DropTimerTick)->Unit(benchmark::kMicrosecond);

// A press throws the stone over column 1 into the one free cell at its top (taken away from the
// full board once, outside the timing), with the redraw of the cells it changed.
void BM_ThrowWithRedraw(benchmark::State& state) {
    const GameSettings settings = RampSettings();
    SeededRandom random(4);
    FieldRenderer renderer;
    renderer.Prepare(settings, Side, Side, LoadJpegResource(PictureName::Background), random);
    QImage canvas(renderer.FieldSize(), QImage::Format_RGB32);
    Board start = Game(settings, Side, Side, random).GetBoard();
    start.Stones[0].Present = false;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(settings, start);
        game.PutOnRamp({0, StoneKind::Normal, DefaultStoneColours[0], true});
        state.ResumeTiming();
        const Move move = game.DropTheStoneAt(1);
        for (const Step& s : move.Steps) {
            if (const auto* draw = std::get_if<step::DrawCell>(&s)) {
                const Board& board = move.BoardOf(draw->Board, game.GetBoard());
                renderer.DrawStone(canvas, board, draw->Cell, draw->Dx, draw->Dy, draw->Flags);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ThrowWithRedraw)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

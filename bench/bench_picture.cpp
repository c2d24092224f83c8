// SPDX-License-Identifier: GPL-3.0-or-later
// A new game on a 6000 x 4000 JPEG, the size of a camera's photograph. The picture step of the
// set-up (read the file, decode it, draw it into the field's background) as the game does it,
// decoding reduced to what the field shows, against the same step with a whole decode and with
// Qt's JPEG reader; a whole new game of the window on that picture (after the first, the
// window keeps the decoded picture of an unchanged file); and the picture step of the next game
// of a folder of such photographs. All measured in the same run; the pictures are made by our own
// generator at the start.
#include "bench/bench_home.h"
#include "pictures/picture_file.h"
#include "settings/store.h"
#include "tools/jpeg_writer.h"
#include "tools/pictures_photo.h"
#include "windows/game/background_picture.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

using namespace tessalume;

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;

QString PhotoPath;
std::filesystem::path StorePath;

GameSettings PictureSettings() {
    GameSettings settings;
    settings.BackMode = bmPicture;
    settings.BackPicture = PhotoPath.toStdString();
    return settings;
}

// The rest of the picture step: the field fitted to the picture and its background drawn.
void DrawIntoField(const GameSettings& settings, const ScaledPicture& picture) {
    const FieldGeometry field = FieldForPicture(settings, picture.Size);
    FieldRenderer renderer;
    SeededRandom random(1);
    renderer.Prepare(settings, field.Columns, field.Rows, picture, random);
    benchmark::DoNotOptimize(renderer.BackgroundBitmap().constBits());
}

// The picture a game shows in the end: the one decoded on the worker when it was not at hand.
ScaledPicture Final(const BackgroundLoad& load) {
    return load.Coming.valid() ? load.Coming.get() : load.Shown;
}

QString CacheFolder;

// Decoded anew each time: the cache is emptied before.
void Reduced() {
    GameSettings settings = PictureSettings();
    TSysComp store(StorePath);
    store.SetProgRoot(TessalumeRoot);
    BackgroundPictures pictures(CacheFolder);
    pictures.StartWorkers();
    DrawIntoField(settings, Final(pictures.Load(settings, store)));
}

void Whole() {
    const GameSettings settings = PictureSettings();
    DrawIntoField(settings, LoadPictureFile(PhotoPath));
}

void QtReader() {
    const GameSettings settings = PictureSettings();
    QImageReader reader(PhotoPath, "jpeg");
    DrawIntoField(settings, reader.read());
}

double MsOf(const std::function<void()>& run) {
    QElapsedTimer clock;
    clock.start();
    run();
    return double(clock.nsecsElapsed()) / 1e6;
}

void BM_PictureStepOfANewGame(benchmark::State& state) {
    TfrmGame window(StorePath);
    double reduced = 0;
    double whole = 0;
    double qt = 0;
    double newGame = 0;
    for (auto _ : state) {
        whole += MsOf(Whole);
        QDir(CacheFolder).removeRecursively();
        const double r = MsOf(Reduced);
        reduced += r;
        qt += MsOf(QtReader);
        newGame += MsOf([&window] { window.bttStartClick(); });
        state.SetIterationTime(r / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["reduced_ms"] = reduced / n;
    state.counters["whole_ms"] = whole / n;
    state.counters["qt_ms"] = qt / n;
    state.counters["new_game_ms"] = newGame / n;
    state.counters["reduced_vs_whole"] = reduced / whole;
    state.counters["qt_vs_whole"] = qt / whole;
    state.counters["new_game_vs_whole"] = newGame / whole;
}
BENCHMARK(BM_PictureStepOfANewGame)->UseManualTime()->Unit(benchmark::kMillisecond);

QString FolderPath;

// A folder of photographs in turn: the picture step of every game after the first, the player
// having played for a moment meanwhile (the next picture is decoded while a game is played; the
// first game of a run waits for its picture as above).
void BM_PictureStepOfTheNextFolderGame(benchmark::State& state) {
    GameSettings settings;
    settings.BackMode = bmFolder;
    settings.BackFolder = FolderPath.toStdString();
    TSysComp store(StorePath);
    store.SetProgRoot(TessalumeRoot);
    BackgroundPictures pictures(CacheFolder);
    pictures.StartWorkers();
    pictures.Load(settings, store);
    double next = 0;
    double whole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        whole += MsOf(Whole);
        // The game being played.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        state.ResumeTiming();
        const double ms =
            MsOf([&] { DrawIntoField(settings, Final(pictures.Load(settings, store))); });
        next += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["next_game_ms"] = next / n;
    state.counters["whole_ms"] = whole / n;
    state.counters["next_game_vs_whole"] = next / whole;
}
BENCHMARK(BM_PictureStepOfTheNextFolderGame)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

bool WritePhoto(const QString& path, int seed = 20261224) {
    const QByteArray bytes =
        pictures::WriteImageJpeg(pictures::PhotoLike(PhotoWidth, PhotoHeight, seed));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    const BenchHome home;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PhotoPath = home.FilePath("photo.jpg");
    StorePath = home.FilePath("store.sqlite").toStdString();
    FolderPath = home.FilePath("photos");
    CacheFolder = home.FilePath("cache/pictures");
    QDir().mkpath(FolderPath);
    bool written = WritePhoto(PhotoPath);
    for (int i = 1; i <= 3 && written; ++i) {
        written = WritePhoto(QDir(FolderPath).filePath(QStringLiteral("photo%1.jpg").arg(i)), i);
    }
    if (!written) {
        std::fprintf(stderr, "bench_picture: cannot write the photographs into %s\n",
                     qPrintable(home.Path()));
        return 1;
    }
    {
        TSysComp store(StorePath);
        store.SetProgRoot(TessalumeRoot);
        store.SaveRegInt("Konfiguration", "Hintergrund-Modus", bmPicture);
        store.SaveRegStr("Konfiguration", "Hintergrund-Bildchen", PhotoPath.toStdString());
        store.SaveRegBool("Konfiguration", "Klänge", false);
    }
    std::printf("picture: %d x %d, %lld bytes\n", PhotoWidth, PhotoHeight,
                static_cast<long long>(QFile(PhotoPath).size()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

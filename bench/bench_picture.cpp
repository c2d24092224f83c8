// A new game on a 6000 x 4000 JPEG, the size of a camera's photograph. The picture step of the
// set-up (read the file, decode it, draw it into the field's background) as the game does it,
// decoding reduced to what the field shows, against the same step with a whole decode and with
// Qt's JPEG reader; and a whole new game of the window on that picture. All measured in turn in
// the same run; the picture is made by our own generator at the start.
#include "game_window/background_picture.h"
#include "game_window/field_renderer.h"
#include "game_window/frm_game.h"
#include "game_window/picture_file.h"
#include "settings/store.h"
#include "tools/jpeg_writer.h"
#include "tools/pictures_photo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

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

void Reduced() {
    GameSettings settings = PictureSettings();
    TSysComp store(StorePath);
    store.SetProgRoot(TessalumeRoot);
    BackgroundPictures pictures;
    DrawIntoField(settings, pictures.Load(settings, store));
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

bool WritePhoto(const QString& path) {
    const QByteArray bytes =
        pictures::WriteImageJpeg(pictures::PhotoLike(PhotoWidth, PhotoHeight, 20261224));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
    PhotoPath = home.filePath("photo.jpg");
    StorePath = home.filePath("store.sqlite").toStdString();
    if (!WritePhoto(PhotoPath)) {
        std::fprintf(stderr, "bench_picture: cannot write %s\n", qPrintable(PhotoPath));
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's size: back at the configured size the field is every pixel what it was before
// the window grew, and the size the player gave the window is there again at the next start.
#include "core/game.h"
#include "core/random_source.h"
#include "support_game_home.h"
#include "tools/jpeg_writer.h"
#include "windows/game/field_box.h"
#include "windows/game/field_surround.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace tessalume;
using namespace window_test;

Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// A picture of 1603 x 1241 with stripes two pixels wide: the configured field holds it decoded
// at a quarter, a grown one decodes it again, less reduced.
QString WriteStripes(const QTemporaryDir& dir) {
    constexpr int Width = 1603;
    constexpr int Height = 1241;
    const QByteArray bytes = pictures::WriteJpeg(Width, Height, {}, [](int y, JSAMPLE* row) {
        for (int x = 0; x < Width; ++x) {
            row[3 * x] = JSAMPLE(x / 2 % 2 == 0 ? 0 : 255);
            row[3 * x + 1] = JSAMPLE(y * 255 / Height);
            row[3 * x + 2] = JSAMPLE(128);
        }
    });
    const QString path = dir.filePath(QStringLiteral("stripes.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// A picture three times as tall as wide, as narrow as the field about: centred like the field's
// it would lie behind the grown field. Its red grows to the right, its green downwards.
constexpr int GradientWidth = 200;
constexpr int GradientHeight = 600;

QString WriteGradient(const QTemporaryDir& dir) {
    const QByteArray bytes =
        pictures::WriteJpeg(GradientWidth, GradientHeight, {}, [](int y, JSAMPLE* row) {
            for (int x = 0; x < GradientWidth; ++x) {
                row[3 * x] = JSAMPLE(x * 255 / (GradientWidth - 1));
                row[3 * x + 1] = JSAMPLE(y * 255 / (GradientHeight - 1));
                row[3 * x + 2] = JSAMPLE(128);
            }
        });
    const QString path = dir.filePath(QStringLiteral("gradient.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

std::unique_ptr<TfrmGame> ShownGame(GameHome& home) {
    GameSources sources;
    sources.NewRandom = [] { return std::make_unique<SeededRandom>(7); };
    auto frm = home.StartGame(std::move(sources));
    frm->show();
    if (!QTest::qWaitForWindowExposed(frm.get())) {
        return nullptr;
    }
    // A large picture is decoded on a worker; the field shows it once it is there.
    if (!QTest::qWaitFor([&frm] { return !frm->PictureOnItsWay(); })) {
        return nullptr;
    }
    QCoreApplication::processEvents();
    return frm;
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Grown, then back by the key 0 or by a double click beside the field: the canvas holds the
    // same bytes as before, the picture decoded again for the grown field notwithstanding.
    void BackAtTheConfiguredSizeEveryPixelIsAsBefore_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<bool>("byKey");
        const ConfigValues plain{{"Klänge", false}, {"Animationen", false}};
        QTest::newRow("textured, key 0") << plain << true;
        ConfigValues flat = plain;
        flat.push_back({"Texturiert", false});
        QTest::newRow("flat, double click") << flat << false;
        ConfigValues actions = plain;
        actions.push_back({"Actions", true});
        actions.push_back({"Action-Häufigkeit", 4});
        QTest::newRow("special stones, key 0") << actions << true;
        ConfigValues picture = plain;
        picture.push_back({"Hintergrund-Modus", int(bmPicture)});
        picture.push_back({"Fenster anpassen", false});
        QTest::newRow("a large picture file, key 0") << picture << true;
        QTest::newRow("a large picture file, double click") << picture << false;
    }
    void BackAtTheConfiguredSizeEveryPixelIsAsBefore() {
        QFETCH(ConfigValues, config);
        QFETCH(bool, byKey);
        QTemporaryDir pictures;
        const QString stripes = WriteStripes(pictures);
        QVERIFY(!stripes.isEmpty());
        for (ConfigValue& value : config) {
            if (value.Name == "Hintergrund-Modus") {
                config.push_back({"Hintergrund-Bildchen", stripes.toStdString()});
                break;
            }
        }
        GameHome home(config);
        const auto frm = ShownGame(home);
        QVERIFY(frm);
        QCOMPARE(home.StartMessage(), QString());
        QVERIFY(frm->Scale().Identity());
        const QImage before = frm->FieldBox()->Canvas().copy();

        // Wider than the field's proportions, so that the picture shows beside it.
        frm->resize(780, 560);
        QCoreApplication::processEvents();
        QVERIFY(!frm->Scale().Identity());
        if (byKey) {
            QTest::keyClick(frm->FieldBox(), Qt::Key_0);
        } else {
            auto* surround = frm->findChild<TFieldSurround*>();
            QVERIFY(surround && surround->isVisible());
            QTest::mouseDClick(surround, Qt::LeftButton, {}, QPoint(3, 3));
        }
        QCoreApplication::processEvents();
        QCOMPARE(frm->size(), frm->ConfiguredClientSize());
        QVERIFY(frm->Scale().Identity());
        QVERIFY(frm->FieldBox()->Canvas() == before);
    }

    // Round the grown field the window shows the background picture: stretched over the space
    // (fit to the window) or covering it with its proportions kept.
    void PictureFillsTheSpaceRoundTheField_data() {
        QTest::addColumn<bool>("fitWindow");
        QTest::newRow("centred") << false;
        QTest::newRow("fit to the window") << true;
    }
    void PictureFillsTheSpaceRoundTheField() {
        QFETCH(bool, fitWindow);
        QTemporaryDir pictures;
        const QString gradient = WriteGradient(pictures);
        QVERIFY(!gradient.isEmpty());
        GameHome home({{"Klänge", false},
                       {"Animationen", false},
                       {"Hintergrund-Modus", int(bmPicture)},
                       {"Hintergrund-Bildchen", gradient.toStdString()},
                       {"Fenster anpassen", fitWindow}});
        const auto frm = ShownGame(home);
        QVERIFY(frm);
        QCOMPARE(home.StartMessage(), QString());
        frm->resize(780, 560);
        QCoreApplication::processEvents();
        auto* surround = frm->findChild<TFieldSurround*>();
        QVERIFY(surround && surround->isVisible());
        const QImage shown = frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect space = surround->geometry();
        const QRect field = frm->FieldBox()->geometry();
        const double scaleX = fitWindow ? double(space.width()) / GradientWidth
                                        : std::max(double(space.width()) / GradientWidth,
                                                   double(space.height()) / GradientHeight);
        const double scaleY = fitWindow ? double(space.height()) / GradientHeight : scaleX;
        const double left = (space.width() - GradientWidth * scaleX) / 2;
        const double top = (space.height() - GradientHeight * scaleY) / 2;
        int checked = 0;
        for (int y = 2; y < space.height(); y += 13) {
            for (int x = 2; x < space.width(); x += 13) {
                const QPoint at = space.topLeft() + QPoint(x, y);
                if (field.adjusted(-2, -2, 2, 2).contains(at) || at.y() < field.top()) {
                    // The field, and the ramp above it.
                    continue;
                }
                const QRgb pixel = shown.pixel(surround->mapTo(frm.get(), QPoint(x, y)));
                const int red = int((x + 0.5 - left) / scaleX * 255 / (GradientWidth - 1));
                const int green = int((y + 0.5 - top) / scaleY * 255 / (GradientHeight - 1));
                if (std::abs(qRed(pixel) - red) > 12 || std::abs(qGreen(pixel) - green) > 12 ||
                    std::abs(qBlue(pixel) - 128) > 12) {
                    QFAIL(qPrintable(QStringLiteral("at %1, %2: %3 %4 %5, not %6 %7 128")
                                         .arg(x)
                                         .arg(y)
                                         .arg(qRed(pixel))
                                         .arg(qGreen(pixel))
                                         .arg(qBlue(pixel))
                                         .arg(red)
                                         .arg(green)));
                }
                ++checked;
            }
        }
        QVERIFY(checked > 500);
    }

    // The size the player gave the window comes back at the next start, the field drawn for it;
    // a size the screen cannot hold is fitted to the screen.
    void SizeIsKeptForTheNextStart_data() {
        QTest::addColumn<QSize>("given");
        QTest::addColumn<QSize>("restored");
        QTest::newRow("grown") << QSize(500, 560) << QSize(500, 560);
        QTest::newRow("shrunk") << QSize(190, 200) << QSize(190, 200);
        // The offscreen screen has 800 x 800 pixels; a frame of 4, 30, 4 and 4 is assumed round
        // the window before it is shown.
        QTest::newRow("larger than the screen") << QSize(1500, 1400) << QSize(792, 766);
    }
    void SizeIsKeptForTheNextStart() {
        QFETCH(QSize, given);
        QFETCH(QSize, restored);
        GameHome home({{"Klänge", false}});
        QSize configured;
        {
            const auto frm = ShownGame(home);
            QVERIFY(frm);
            configured = frm->ConfiguredClientSize();
            frm->resize(given);
            QCoreApplication::processEvents();
            QVERIFY(frm->close());
        }
        const auto frm = ShownGame(home);
        QVERIFY(frm);
        QCOMPARE(frm->size(), restored);
        QCOMPARE(frm->ConfiguredClientSize(), configured);
        const QSize stone = frm->Scale().Drawn;
        QVERIFY(stone.height() != frm->Scale().Configured.height());
        QCOMPARE(frm->FieldBox()->Canvas().size(),
                 QSize(frm->CurrentField()->Columns * stone.width() + 1,
                       frm->CurrentField()->Rows * stone.height() + 1));
    }
};

QTEST_MAIN(WindowSizeTest)
#include "qtest_window_size.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The shared widgets on a screen of two device pixels per pixel: what they draw comes from the
// double-size drawings, pixel for pixel, and windows fit the screen in its own pixels.

#include "ui/density_picture.h"
#include "ui/screen_fit.h"
#include "ui/speed_button.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace tessalume;

namespace {

// Opaque alpha matters for this and the other colours here: QImage::pixel on an RGB32 image
// returns alpha 0xFF, so a value without it would never compare equal.
constexpr QRgb Key = 0xFFFF00FF;
constexpr int GlyphSize = 16;

// A strip of three glyphs on the key colour whose figure is a checkerboard of single pixels,
// which no picture of half the size can show.
QImage CheckeredStrip(int size, QRgb dark, QRgb light) {
    // Three square glyphs side by side: size 16 gives 48 x 16, size 32 gives 96 x 32.
    QImage strip(3 * size, size, QImage::Format_RGB32);
    strip.fill(Key);
    for (int y = 2; y < size - 2; ++y) {
        for (int x = 2; x < 3 * size - 2; ++x) {
            // x % size is the column within its own glyph, so each glyph keeps a two-pixel margin
            // of Key. For size 16 the figures fill columns 2 to 13, 18 to 29 and 34 to 45.
            if (x % size >= 2 && x % size < size - 2) {
                // Neighbours differ in parity, so a shift by one pixel or any blending changes the
                // colour read back.
                strip.setPixel(x, y, (x + y) % 2 == 0 ? dark : light);
            }
        }
    }
    return strip;
}

} // namespace

// Runs under the scale factor main sets. Widget sizes and positions are in logical pixels, grabbed
// images in device pixels, hence the factors of 2 in the checks.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void screenHasTwoDevicePixelsPerPixel() {
        // The premise of the other tests: their expected device sizes hold only at a ratio of 2.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    // The expected device size is 16 x 8 times the ratio, for example 24 x 12 at 1.5. Without a
    // double drawing the plain picture comes back at its own ratio of 1, whatever was asked.
    void densityPicture_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("withDouble");
        QTest::addColumn<QSize>("deviceSize");
        QTest::addColumn<qreal>("pixmapRatio");
        QTest::newRow("one device pixel: the plain picture") << 1.0 << true << QSize(16, 8) << 1.0;
        QTest::newRow("two: the double drawing") << 2.0 << true << QSize(32, 16) << 2.0;
        QTest::newRow("one and a half: the double drawing reduced")
            << 1.5 << true << QSize(24, 12) << 1.5;
        QTest::newRow("one and a quarter") << 1.25 << true << QSize(20, 10) << 1.25;
        QTest::newRow("no double drawing: the plain one") << 2.0 << false << QSize(16, 8) << 1.0;
    }

    void densityPicture() {
        QFETCH(qreal, ratio);
        QFETCH(bool, withDouble);
        QImage plain(16, 8, QImage::Format_RGB32);
        plain.fill(0xFF102030);
        QImage doubleSize(32, 16, QImage::Format_RGB32);
        doubleSize.fill(0xFFA0B0C0);
        // A null QImage stands for having no double drawing.
        const DensityPicture picture(plain, withDouble ? doubleSize : QImage());
        QCOMPARE(picture.Size(), QSize(16, 8));
        const QPixmap& shown = picture.For(ratio);
        QTEST(shown.size(), "deviceSize");
        QTEST(shown.devicePixelRatio(), "pixmapRatio");
        // Each drawing is one solid colour, so the colour tells the source even after reduction:
        // at 1.25 the pixel must still be the double drawing's.
        const QRgb expected = withDouble && ratio > 1 ? doubleSize.pixel(0, 0) : plain.pixel(0, 0);
        QCOMPARE(shown.toImage().pixel(3, 3), expected);
    }

    // A double drawing made on demand is made once, when a denser screen first asks, and then
    // shown as a given one is.
    void densityPictureMakesItsDoubleDrawingOnlyWhenAsked() {
        QImage plain(16, 8, QImage::Format_RGB32);
        plain.fill(0xFF102030);
        QImage doubleSize(32, 16, QImage::Format_RGB32);
        doubleSize.fill(0xFFA0B0C0);
        int made = 0;
        // The counter in the callable shows both when the drawing is made and how often.
        const DensityPicture picture(plain, [&] {
            ++made;
            return doubleSize;
        });
        // A ratio of 1 needs only the plain picture, so the count must still be 0 after this.
        QCOMPARE(picture.For(1.0).toImage().pixel(3, 3), plain.pixel(0, 0));
        QCOMPARE(made, 0);
        const QPixmap& shown = picture.For(2.0);
        QCOMPARE(shown.size(), QSize(32, 16));
        QCOMPARE(shown.toImage().pixel(3, 3), doubleSize.pixel(0, 0));
        // The 1.5 version is reduced from the double drawing already made, so the count stays at
        // 1.
        QCOMPARE(picture.For(1.5).size(), QSize(24, 12));
        QCOMPARE(made, 1);
    }

    void speedButtonDrawsTheDoubleGlyphPixelForPixel() {
        TSpeedButton button;
        button.resize(27, 27);
        // The double strip has other colours than the plain one, so a plain glyph scaled up could
        // not pass for it.
        const QImage doubleStrip = CheckeredStrip(2 * GlyphSize, 0xFF000080, 0xFFFFFF00);
        button.SetGlyph(CheckeredStrip(GlyphSize, 0xFF800000, 0xFF00FF00), doubleStrip);
        const QImage shot = button.grab().toImage();
        QCOMPARE(shot.size(), QSize(54, 54));
        // The glyph is centred: its 16 pixels start at (27 - 16) / 2 = 5, device pixel 10.
        const int at = 2 * ((27 - GlyphSize) / 2);
        // The figure of a 32-pixel glyph spans 2 to 29; the loop covers 4 to 27, inside its edge,
        // and so never compares the key colour.
        for (int y = 4; y < 2 * GlyphSize - 4; ++y) {
            for (int x = 4; x < 2 * GlyphSize - 4; ++x) {
                QCOMPARE(shot.pixel(at + x, at + y), doubleStrip.pixel(x, y));
            }
        }
    }

    void speedButtonWithoutDoubleGlyphShowsThePlainOne() {
        TSpeedButton button;
        button.resize(27, 27);
        const QImage strip = CheckeredStrip(GlyphSize, 0xFF800000, 0xFF00FF00);
        button.SetGlyph(strip);
        const QImage shot = button.grab().toImage();
        // Each pixel of the plain glyph covers two by two device pixels, unblended.
        const int at = 2 * ((27 - GlyphSize) / 2);
        // The plain pixel (3, 4) lands on device pixels 16 to 17 across and 18 to 19 down. The two
        // checks take opposite corners of that block.
        QCOMPARE(shot.pixel(at + 2 * 3, at + 2 * 4), strip.pixel(3, 4));
        QCOMPARE(shot.pixel(at + 2 * 3 + 1, at + 2 * 4 + 1), strip.pixel(3, 4));
    }

    // The screen is 400 x 400 logical pixels. The third window would reach 350 + 200 = 550 across
    // and 300 + 150 = 450 down; the fixed one reaches 380 + 150 = 530 across.
    void fitOnScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("taller than the screen") << QSize(320, 560) << false << QPoint(20, 10);
        QTest::newRow("wider and higher") << QSize(620, 560) << false << QPoint(0, 0);
        QTest::newRow("fits, off to the bottom right")
            << QSize(200, 150) << false << QPoint(350, 300);
        QTest::newRow("fixed size, off to the right") << QSize(150, 120) << true << QPoint(380, 20);
    }

    void fitOnScreen() {
        QFETCH(QSize, size);
        QFETCH(bool, fixed);
        QFETCH(QPoint, position);
        QWidget window;
        if (fixed) {
            window.setFixedSize(size);
        } else {
            window.resize(size);
        }
        window.move(position);
        FitOnScreen(window);
        // The offscreen screen is 800 x 800 device pixels: 400 x 400 here.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(free.size(), QSize(400, 400));
        QVERIFY(window.width() <= free.width() && window.height() <= free.height());
        QVERIFY(free.contains(window.geometry()));
        // A window that fits, or whose size is fixed, may only be moved. One that is too large
        // must have shrunk in at least one direction, as 320 x 560 must in height.
        if (fixed || (size.width() <= free.width() && size.height() <= free.height())) {
            QCOMPARE(window.size(), size);
        } else {
            QVERIFY(window.size().width() < size.width() || window.size().height() < size.height());
        }
    }
};

int main(int argc, char** argv) {
    // Qt reads this variable while the application object is built, so it has to be set first;
    // afterwards the ratio would stay as it was.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qtest_high_density.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <vector>

using namespace tessalume;

namespace {

// The parts of the box each paint event asked for.
class PaintRecorder : public QObject {
public:
    // One region per paint event, in order of arrival; it grows until a test clears it.
    std::vector<QRegion> Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        // False lets the event travel on to the box, so recording does not stop the paint itself.
        return false;
    }
};

// The covered list is the dark rectangles followed by the light ones. It is built from the
// overlay's own lists because the parameters have been moved from by then.
FieldOverlay Lines(std::vector<QRect> dark, std::vector<QRect> light) {
    FieldOverlay overlay{std::move(dark), std::move(light), {}};
    overlay.Covered = overlay.Dark;
    overlay.Covered.insert(overlay.Covered.end(), overlay.Light.begin(), overlay.Light.end());
    return overlay;
}

// The canvas with the overlay drawn over it, as the field must show.
QImage Composed(const QImage& canvas, const FieldOverlay& overlay) {
    // The copy shares its pixels with the canvas until the painter starts, then detaches, so the
    // canvas passed in stays unchanged.
    QImage shown = canvas;
    QPainter painter(&shown);
    for (const QRect& rect : overlay.Dark) {
        painter.fillRect(rect, Qt::black);
    }
    for (const QRect& rect : overlay.Light) {
        painter.fillRect(rect, Qt::white);
    }
    return shown;
}

} // namespace

// The field box paints the whole field only when that is due, and shows single changed parts
// of its canvas without painting the field again. An overlay shows over the canvas and never in
// it, and a change of it paints only what the old and the new overlay cover.
class FieldBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and cleanup() after it, so every test starts
    // with a new, hidden box and a count of zero.
    void init() {
        box_ = std::make_unique<TFieldBox>();
        fullPaints_ = 0;
        box_->SetPaintHandler([this] {
            ++fullPaints_;
            box_->Canvas().fill(qRgb(0, 0, 200));
        });
        // With 41 by 22 pixels the last one is (40, 21), the corner the tests probe.
        box_->SetFieldSize({41, 22});
    }
    void cleanup() { box_.reset(); }

    void FirstShowPaintsTheField() {
        QCOMPARE(box_->size(), QSize(41, 22));
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        // Exposure may be reported before the paint has run, so this keeps the event loop going
        // until the count matches or time runs out.
        QTRY_COMPARE(fullPaints_, 1);
        QCOMPARE(box_->grab().toImage().pixel(40, 21), qRgb(0, 0, 200));
    }

    void DirtyPartShowsTheCanvasWithoutFullPaint() {
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTRY_COMPARE(fullPaints_, 1);
        box_->Canvas().setPixel(3, 4, qRgb(255, 0, 0));
        box_->MarkDirty({3, 4, 1, 1});
        QCoreApplication::processEvents();
        // Checked before grab(), which renders the box itself. Another run of the handler would
        // also have filled over the red pixel.
        QCOMPARE(fullPaints_, 1);
        const QImage shown = box_->grab().toImage();
        QCOMPARE(shown.pixel(3, 4), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(5, 5), qRgb(0, 0, 200));
    }

    void RequestFullPaintRunsTheHandlerOnce() {
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTRY_COMPARE(fullPaints_, 1);
        box_->RequestFullPaint();
        // Both requests are made before the event loop runs again, so they must end in a single
        // paint.
        box_->RequestFullPaint();
        QTRY_COMPARE(fullPaints_, 2);
        // The wait above ends as soon as the count reaches 2; this pause gives a surplus third
        // paint time to show up.
        QTest::qWait(20);
        QCOMPARE(fullPaints_, 2);
    }

    void MouseReleaseReportsButtonAndPoint() {
        std::vector<std::tuple<Qt::MouseButton, int, int>> clicks;
        box_->SetMouseUpHandler(
            [&](Qt::MouseButton button, int x, int y) { clicks.emplace_back(button, x, y); });
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        // mouseClick sends a press and a release, so two clicks giving two entries means that only
        // the release is reported.
        QTest::mouseClick(box_.get(), Qt::LeftButton, {}, QPoint(7, 9));
        QTest::mouseClick(box_.get(), Qt::RightButton, {}, QPoint(40, 0));
        QCOMPARE(clicks.size(), std::size_t{2});
        QCOMPARE(clicks[0], std::make_tuple(Qt::LeftButton, 7, 9));
        QCOMPARE(clicks[1], std::make_tuple(Qt::RightButton, 40, 0));
    }

    void OverlayShowsOverTheCanvasAndPaintsOnlyWhereItChanges() {
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTRY_COMPARE(fullPaints_, 1);
        const QImage canvas = box_->Canvas();
        PaintRecorder recorder;
        // Installed after the first full paint, so that one is not among the recorded regions.
        box_->installEventFilter(&recorder);

        const FieldOverlay first = Lines({QRect(2, 3, 10, 1)}, {QRect(2, 2, 10, 1)});
        const FieldOverlay second = Lines({}, {QRect(30, 10, 1, 8), QRect(20, 20, 5, 1)});
        // Each step builds on the overlay left by the one before: from none to first, to second,
        // to the same again, which must paint nothing, and to empty, which must uncover what
        // second hid.
        const struct {
            const FieldOverlay& Overlay;
            QRegion Painted;
        } steps[] = {
            {first, first.Area()},
            {second, first.Area() | second.Area()},
            {second, QRegion()},
            {FieldOverlay{}, second.Area()},
        };
        for (const auto& step : steps) {
            recorder.Painted.clear();
            box_->SetOverlay(step.Overlay);
            QCoreApplication::processEvents();
            // One change may arrive as several paint events, so their regions are joined before
            // the comparison.
            QRegion painted;
            for (const QRegion& region : recorder.Painted) {
                painted |= region;
            }
            QCOMPARE(painted, step.Painted);
            QCOMPARE(box_->Canvas(), canvas);
        }
        box_->SetOverlay(first);
        const QImage shown = box_->grab().toImage();
        // Both lines start at x 2 and are 10 wide, so they end at x 11; x 12 must already show the
        // canvas.
        QCOMPARE(shown.pixel(2, 2), qRgb(255, 255, 255));
        QCOMPARE(shown.pixel(11, 3), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(12, 2), qRgb(0, 0, 200));
        QCOMPARE(fullPaints_, 1);
    }

    // What the window holds, where the box lies in it, after each paint: the canvas with the
    // overlay over it, whether the box paints a change of the overlay or of the canvas.
    void PaintsCanvasAndOverlayIntoTheWindow() {
        QWidget window;
        window.resize(60, 40);
        // Declared after the window, so it is destroyed first and the parent never deletes this
        // stack object.
        TFieldBox box(&window);
        box.move(7, 5);
        box.SetPaintHandler([&box] {
            QImage& canvas = box.Canvas();
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < canvas.width(); ++x) {
                    // With x up to 40 and y up to 21 the values reach 200 and 189, so no two
                    // pixels share a colour and a shift by even one pixel is noticed.
                    canvas.setPixel(x, y, qRgb(x * 5, y * 9, 100));
                }
            }
        });
        box.SetFieldSize({41, 22});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets pending paints run, then reads the window's pixels from the screen rather than
        // having the box render anew, as grab() would. Image equality includes the format, hence
        // the fixed one.
        const auto held = [&] {
            QCoreApplication::processEvents();
            return window.screen()
                ->grabWindow(window.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32)
                .copy(QRect(box.pos(), box.size()));
        };
        const FieldOverlay outline = Lines({QRect(1, 2, 30, 2), QRect(1, 2, 2, 15)},
                                           {QRect(0, 1, 32, 1), QRect(0, 1, 1, 17)});
        box.SetOverlay(outline);
        QCOMPARE(held(), Composed(box.Canvas(), outline));
        // A stone drawn under the overlay and beside it; only its part of the window changes.
        const QImage before = held();
        // The whole canvas changes but only the stone's part is marked. Pixel (5, 5) must turn to
        // the new colour, while (25, 5) must keep the old (125, 45, 100).
        box.Canvas().fill(qRgb(10, 200, 30));
        const QRect stone(0, 0, 20, 10);
        box.MarkDirty(stone);
        QImage expected = before;
        // The temporary painter ends with this statement, so the image is complete before it is
        // compared.
        QPainter(&expected).drawImage(stone, Composed(box.Canvas(), outline), stone);
        QCOMPARE(held(), expected);
        // The overlay change and the mark for the whole box are both pending when events next run;
        // the old outline must be gone and the new bar must lie over the new canvas.
        box.SetOverlay(Lines({QRect(35, 0, 2, 22)}, {}));
        box.MarkDirty(box.rect());
        QCOMPARE(held(), Composed(box.Canvas(), box.Overlay()));
    }

    void PointerMovesAndLeavingAreReported() {
        std::vector<QPoint> moves;
        int leaves = 0;
        box_->SetPointerMoveHandler([&](int x, int y) { moves.emplace_back(x, y); });
        box_->SetPointerLeaveHandler([&] { ++leaves; });
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        // No button is held: the box follows the pointer all the same.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 6), box_->mapToGlobal(QPointF(5, 6)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and no event loop is needed.
        QApplication::sendEvent(box_.get(), &move);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box_.get(), &leave);
        QCOMPARE(moves, std::vector<QPoint>{QPoint(5, 6)});
        QCOMPARE(leaves, 1);
    }

private:
    std::unique_ptr<TFieldBox> box_;
    // Counts handler runs for box_ only; the test with its own window sets a separate handler.
    int fullPaints_ = 0;
};

// Supplies a main() that creates the application object widgets need and runs the private slots as
// tests.
QTEST_MAIN(FieldBoxTest)
#include "qtest_field_box.moc"

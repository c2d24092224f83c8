/*
 * Checks when the field box calls its paint handler and when it merely shows what its canvas
 * already holds. Each test gets a fresh box whose handler counts its calls and fills the canvas
 * blue, so the count reveals full paints and any other colour reveals pixels written since the
 * last one. Painting goes through the event loop, so the tests wait for the window before they
 * read the count.
 */
#include "game_window/field_box.h"

#include <QTest>
#include <vector>

using namespace tessalume;

// The field box paints the whole field only when that is due, and shows single changed parts
// of its canvas without painting the field again.
class FieldBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        box_ = std::make_unique<TFieldBox>();
        fullPaints_ = 0;
        box_->SetPaintHandler([this] {
            ++fullPaints_;
            box_->Canvas().fill(qRgb(0, 0, 200));
        });
        box_->SetFieldSize({41, 22});
    }
    void cleanup() { box_.reset(); }

    void FirstShowPaintsTheField() {
        QCOMPARE(box_->size(), QSize(41, 22));
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTRY_COMPARE(fullPaints_, 1);
        // The far corner of a 41 by 22 field, so the fill has reached the last column and row.
        QCOMPARE(box_->grab().toImage().pixel(40, 21), qRgb(0, 0, 200));
    }

    void DirtyPartShowsTheCanvasWithoutFullPaint() {
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTRY_COMPARE(fullPaints_, 1);
        // Written past the handler: a full paint would turn this pixel blue again.
        box_->Canvas().setPixel(3, 4, qRgb(255, 0, 0));
        box_->MarkDirty({3, 4, 1, 1});
        QCoreApplication::processEvents();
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
        box_->RequestFullPaint();
        QTRY_COMPARE(fullPaints_, 2);
        // The wait above ends as soon as the count reaches 2; a second, unmerged paint would need
        // this extra time to show.
        QTest::qWait(20);
        QCOMPARE(fullPaints_, 2);
    }

    void MouseReleaseReportsButtonAndPoint() {
        std::vector<std::tuple<Qt::MouseButton, int, int>> clicks;
        box_->SetMouseUpHandler(
            [&](Qt::MouseButton button, int x, int y) { clicks.emplace_back(button, x, y); });
        box_->show();
        QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
        QTest::mouseClick(box_.get(), Qt::LeftButton, {}, QPoint(7, 9));
        QTest::mouseClick(box_.get(), Qt::RightButton, {}, QPoint(40, 0));
        QCOMPARE(clicks.size(), std::size_t{2});
        QCOMPARE(clicks[0], std::make_tuple(Qt::LeftButton, 7, 9));
        QCOMPARE(clicks[1], std::make_tuple(Qt::RightButton, 40, 0));
    }

private:
    std::unique_ptr<TFieldBox> box_;
    int fullPaints_ = 0;
};

QTEST_MAIN(FieldBoxTest)
#include "qtest_field_box.moc"

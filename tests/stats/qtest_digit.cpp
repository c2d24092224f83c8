// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the count-down: what each cell shows, and which cells a new value redraws.
#include "digit_cells.h"
#include "windows/count_down/digit.h"

#include <QPaintEvent>
#include <QScreen>
#include <QtTest>
#include <cstdint>
#include <limits>

using namespace tessalume;

namespace {

// Notes the region of every paint event of the widgets it watches.
class PaintRecorder : public QObject {
public:
    QList<QRegion> Regions(const QObject* widget) const { return regions_.value(widget); }
    void Clear() { regions_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions_[watched].push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false lets the event go on to the widget, which then paints as usual.
        return false;
    }

private:
    QHash<const QObject*, QList<QRegion>> regions_;
};

// The figures on a host window, and a sentinel corner of the host outside them: once the
// sentinel is painted, every redraw asked for before it has reached the screen.
struct DigitOnScreen {
    // The figures sit clear of the sentinel in the corner. Ten cells would reach 20 + 140 = 160,
    // past the host's width of 100, so the tests set five cells, which end at 20 + 70 = 90.
    DigitOnScreen() : digit(&host) {
        host.resize(100, 50);
        digit.move(20, 10);
        digit.installEventFilter(&recorder);
        host.installEventFilter(&recorder);
        host.show();
    }
    // Clears the notes but not the repaints still pending: those come with or before the
    // sentinel's, so when the host has painted, the recorder holds the figures' redraws asked for
    // since the last flush. Returns false if the host does not paint within the wait's time limit.
    bool Flush() {
        recorder.Clear();
        host.update(Sentinel);
        return QTest::qWaitFor([this] { return !recorder.Regions(&host).isEmpty(); });
    }
    // The cells the figures drew since the last flush.
    QList<int> CellsDrawn() const {
        QList<int> cells;
        for (int cell = 0; cell < digit.Digits(); ++cell) {
            // Cell and region are both in the figures' coordinates. The break lists a cell once
            // however many regions touch it, and the outer loop keeps the list in ascending order,
            // as the expected lists are written.
            for (const QRegion& region : recorder.Regions(&digit)) {
                if (region.intersects(CellRect(cell))) {
                    cells.push_back(cell);
                    break;
                }
            }
        }
        return cells;
    }
    // The pixels the screen shows where the figures are.
    QImage OnScreen() {
        // Reads the screen instead of calling Grab, which would make the figures paint all their
        // cells afresh and so hide a cell that was not redrawn.
        return host.screen()
            ->grabWindow(host.winId(), digit.x(), digit.y(), digit.width(), digit.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static constexpr QRect Sentinel{0, 0, 4, 4};
    // The order of these members matters: the host is built before the figures that take it as
    // parent, and they are destroyed before it, so the host no longer has them as a child to
    // delete.
    QWidget host;
    TDigit digit;
    PaintRecorder recorder;
};

} // namespace

// Tests of what is drawn render the widget with Grab and need no visible window. Tests of partial
// redraws and of clicks use DigitOnScreen.
class DigitTest : public QObject {
    Q_OBJECT

private slots:
    void createdWithTenDarkCellsForZero() {
        TDigit digit;
        QCOMPARE(digit.Digits(), 10);
        QCOMPARE(digit.DisplayOn(), true);
        QCOMPARE(digit.Value(), 0);
        QCOMPARE(digit.size(), QSize(140, 28));
        // The value is 0 and the display is on, yet the text is blank: a zero appears once
        // SetValue has been called, as the row for zero after the blank start shows.
        QCOMPARE(digit.ShownText(), QString(10, u' '));
        QCOMPARE(Grab(digit), ExpectedCells(QString(10, u' ')));
    }

    void showsTheMagnitudeRightAligned_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("cells");
        constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
        constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
        // The shown text is ten characters wide whatever the number of cells; the cells show its
        // right-hand end. So 123456 in five cells keeps the text 123456 and draws 23456.
        QTest::newRow("90 in five cells") << 5 << 90 << "        90"
                                          << "   90";
        QTest::newRow("999 in five cells") << 5 << 999 << "       999"
                                           << "  999";
        QTest::newRow("123456 loses its first figure") << 5 << 123456 << "    123456"
                                                       << "23456";
        QTest::newRow("negative shows its magnitude") << 5 << -42 << "        42"
                                                      << "   42";
        QTest::newRow("zero after the blank start") << 5 << 0 << "         0"
                                                    << "    0";
        QTest::newRow("every figure in ten cells") << 10 << 1234567890 << "1234567890"
                                                   << "1234567890";
        QTest::newRow("largest value") << 10 << Max << "2147483647"
                                       << "2147483647";
        // The magnitude of the smallest value, 2147483648, does not fit in a signed 32-bit
        // integer, so plain negation would overflow.
        QTest::newRow("most negative value") << 10 << Min << "2147483648"
                                             << "2147483648";
        QTest::newRow("ten figures in one cell") << 1 << 1234567890 << "1234567890"
                                                 << "0";
    }
    void showsTheMagnitudeRightAligned() {
        QFETCH(int, digits);
        QFETCH(int, value);
        QFETCH(QString, shownText);
        QFETCH(QString, cells);
        TDigit digit;
        digit.SetDigits(digits);
        digit.SetValue(value);
        QCOMPARE(digit.Value(), value);
        QCOMPARE(digit.ShownText(), shownText);
        QCOMPARE(digit.size(), QSize(digits * CellWidth, CellHeight));
        QCOMPARE(Grab(digit), ExpectedCells(cells));
    }

    void digitsOutsideOneToTenOrUnchangedAreIgnored_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("digits");
        QTest::newRow("zero") << 0 << 5;
        QTest::newRow("eleven") << 11 << 5;
        QTest::newRow("negative") << -1 << 5;
        QTest::newRow("the same") << 5 << 5;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("ten") << 10 << 10;
    }
    void digitsOutsideOneToTenOrUnchangedAreIgnored() {
        QFETCH(int, asked);
        QFETCH(int, digits);
        TDigit digit;
        // Starting from five cells makes an ignored request visible: asking for 0, 11 or -1 has to
        // leave five.
        digit.SetDigits(5);
        digit.SetValue(123);
        digit.SetDigits(asked);
        QCOMPARE(digit.Digits(), digits);
        QCOMPARE(digit.size(), QSize(digits * CellWidth, CellHeight));
        // The text is seven blanks and 123, so its last characters give the cells: 3 for one cell,
        // 123 for three, two blanks and 123 for five.
        QCOMPARE(Grab(digit), ExpectedCells(QStringLiteral("       123").right(digits)));
        // Nothing from outside stretches the cells.
        digit.resize(300, 60);
        QCOMPARE(digit.size(), QSize(digits * CellWidth, CellHeight));
    }

    void switchedOffIsDarkAndOnAgainShowsTheValue() {
        TDigit digit;
        digit.SetDigits(5);
        digit.SetValue(90);
        digit.SetDisplayOn(false);
        QCOMPARE(digit.ShownText(), QString(10, u' '));
        QCOMPARE(Grab(digit), ExpectedCells(QStringLiteral("     ")));
        // A value set while dark is kept but not shown.
        digit.SetValue(77);
        QCOMPARE(digit.Value(), 77);
        QCOMPARE(Grab(digit), ExpectedCells(QStringLiteral("     ")));
        digit.SetDisplayOn(true);
        QCOMPARE(digit.ShownText(), QStringLiteral("        77"));
        QCOMPARE(Grab(digit), ExpectedCells(QStringLiteral("   77")));
    }

    void aNewValueRedrawsOnlyTheCellsThatChange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("redrawn");
        QTest::addColumn<QString>("cells");
        QTest::newRow("last figure") << 89 << 88 << QList<int>{4} << "   88";
        QTest::newRow("two figures") << 90 << 89 << QList<int>{3, 4} << "   89";
        // From 10 to 9, cell 3 goes from 1 to blank and cell 4 from 0 to 9, so both are redrawn.
        QTest::newRow("a figure goes dark") << 10 << 9 << QList<int>{3, 4} << "    9";
        QTest::newRow("two cells apart") << 909 << 808 << QList<int>{2, 4} << "  808";
        QTest::newRow("the same value") << 88 << 88 << QList<int>{} << "   88";
        QTest::newRow("only the sign") << 42 << -42 << QList<int>{} << "   42";
        // The figures that differ, 1 and 9, lie left of the five cells, which show 23456 both
        // times.
        QTest::newRow("only a figure left of the cells")
            << 123456 << 923456 << QList<int>{} << "23456";
    }
    void aNewValueRedrawsOnlyTheCellsThatChange() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, redrawn);
        QFETCH(QString, cells);
        DigitOnScreen screen;
        screen.digit.SetDigits(5);
        screen.digit.SetValue(from);
        QVERIFY(QTest::qWaitForWindowExposed(&screen.host));
        // The first flush uses up the painting caused by showing the window, resizing and the
        // first value; without it those redraws could count as the second value's.
        QVERIFY(screen.Flush());
        screen.digit.SetValue(to);
        QVERIFY(screen.Flush());
        QCOMPARE(screen.CellsDrawn(), redrawn);
        QCOMPARE(screen.OnScreen(), ExpectedCells(cells));
    }

    void onlyALeftClickReleasedOnTheFiguresCounts_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << QPoint(30, 14) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << QPoint(30, 14) << 0;
        QTest::newRow("released off the figures") << int(Qt::LeftButton) << QPoint(80, 14) << 0;
    }
    void onlyALeftClickReleasedOnTheFiguresCounts() {
        QFETCH(int, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(int, clicks);
        DigitOnScreen screen;
        // Five cells are 70 wide, so the release at x = 80 is off the figures; with the ten they
        // start with, 140 wide, it would be on them.
        screen.digit.SetDigits(5);
        int seen = 0;
        screen.digit.OnClick([&] { ++seen; });
        QTest::mousePress(&screen.digit, Qt::MouseButton(button), {}, QPoint(10, 14));
        QTest::mouseRelease(&screen.digit, Qt::MouseButton(button), {}, releasedAt);
        QCOMPARE(seen, clicks);
        // Without anybody listening a click does nothing.
        screen.digit.OnClick(nullptr);
        QTest::mouseClick(&screen.digit, Qt::LeftButton, {}, QPoint(10, 14));
    }
};

QTEST_MAIN(DigitTest)
#include "qtest_digit.moc"

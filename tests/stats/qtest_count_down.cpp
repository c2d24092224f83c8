// SPDX-License-Identifier: GPL-3.0-or-later
// The count-down window: where it stands, what it shows, what a click and a close do.
#include "digit_cells.h"
#include "settings/language.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_stats_store.h"
#include "windows/count_down/digit.h"
#include "windows/count_down/frm_count_down.h"

#include <QDir>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QtTest>

using namespace tessalume;

namespace {

// Five cells of 14 by 28 with a margin of 10 on each side: 10 + 70 + 10 wide and 10 + 28 + 10
// high.
constexpr QSize ClientSize(90, 48);
const QRect FiguresRect(10, 10, 70, 28);

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so a row
// starts with a store and a game window of its own and sees nothing an earlier row saved.
class CountDownTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempStore> temp;
    // Never shown, so its frame is its client rectangle.
    std::unique_ptr<QWidget> game;

    // Call this before the window is constructed, since its position is compared right after
    // construction. The keys are the ones the closing test reads back.
    void Store(const QRect& r) {
        TSysComp& store = temp->Store();
        store.SaveRegInt("CountDown", "Links", r.x());
        store.SaveRegInt("CountDown", "Oben", r.y());
        store.SaveRegInt("CountDown", "Breite", r.width());
        store.SaveRegInt("CountDown", "Höhe", r.height());
    }

private slots:
    // Closing the last visible window would otherwise ask the application to quit, and these tests
    // close windows and go on running event loops.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // LanguageOffset is a global that the hint test changes, so it goes back to 0 here before a
    // row builds its window.
    void init() {
        LanguageOffset = 0;
        temp = std::make_unique<TempStore>();
        game = std::make_unique<QWidget>();
        game->setGeometry(100, 50, 300, 400);
    }
    void cleanup() {
        game.reset();
        temp.reset();
    }

    void placedAndSizedForTheFigures_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QRect>("storedRect");
        QTest::addColumn<QPoint>("position");
        // The expected x is 10 past the game window's right edge, 100 + 300 + 10 = 410, and the
        // expected y is 40 above its top, 50 - 40 = 10.
        QTest::newRow("nothing stored: right of the game window")
            << false << QRect() << QPoint(410, 10);
        // Of a stored rectangle the position counts and the size does not: 300 by 200 here and 20
        // by 10 below both have to give 90 by 48.
        QTest::newRow("stored with another size")
            << true << QRect(60, 70, 300, 200) << QPoint(60, 70);
        QTest::newRow("stored smaller than the figures")
            << true << QRect(5, 600, 20, 10) << QPoint(5, 600);
    }
    void placedAndSizedForTheFigures() {
        QFETCH(bool, stored);
        QFETCH(QRect, storedRect);
        QFETCH(QPoint, position);
        if (stored)
            Store(storedRect);
        TfrmCountDown window(temp->Store(), *game);
        QCOMPARE(window.pos(), position);
        QCOMPARE(window.size(), ClientSize);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), ClientSize);
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        // The desktop is asked for a caption and a close button only, which leaves the caption
        // the room of the others where it honours that.
        QCOMPARE(window.windowFlags() &
                     (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        QCOMPARE(window.findChild<TDigit*>(QStringLiteral("Figures"))->geometry(), FiguresRect);
        QCOMPARE(window.findChild<TDigit*>(QStringLiteral("Figures"))->Digits(), 5);
        // No seconds have been given yet, so the display is off; the dark row of looks() relies on
        // this.
        QCOMPARE(window.findChild<TDigit*>(QStringLiteral("Figures"))->DisplayOn(), false);
    }

    void closingOnlyHidesAndTheNextWindowOpensThere() {
        QWidget owner;
        // The owner frees the window at the end of the test. The QPointer turns null if the window
        // is deleted earlier, which is how the test tells hiding from deleting.
        QPointer<TfrmCountDown> window = new TfrmCountDown(temp->Store(), *game, &owner);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->ShowSeconds(42);
        window->move(321, 123);
        QVERIFY(window->close());
        // A window deleted on close would go through a deferred delete, which waits in the event
        // queue. Delivering those now makes the check of the pointer below mean something.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(window->isHidden());
        QCOMPARE(window->findChild<TDigit*>(QStringLiteral("Figures"))->ShownText(),
                 QStringLiteral("        42"));
        TSysComp& store = temp->Store();
        // The default of -1 differs from each expected value, so a key that close() did not write
        // fails the comparison.
        QCOMPARE(store.ReadRegInt("CountDown", "Links", -1), 321);
        QCOMPARE(store.ReadRegInt("CountDown", "Oben", -1), 123);
        QCOMPARE(store.ReadRegInt("CountDown", "Breite", -1), ClientSize.width());
        QCOMPARE(store.ReadRegInt("CountDown", "Höhe", -1), ClientSize.height());

        TfrmCountDown next(store, *game);
        QCOMPARE(QRect(next.pos(), next.size()), QRect(QPoint(321, 123), ClientSize));
    }

    void aLeftClickOnMarginOrFiguresAsksForAPauseOnce_data() {
        QTest::addColumn<bool>("onFigures");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<int>("calls");
        QTest::newRow("margin") << false << int(Qt::LeftButton) << QPoint(3, 3) << 1;
        // (35, 14) is the middle of the 70 by 28 figures, in their own coordinates. The count of 1
        // also rules out that the window counts a click the figures have already handled.
        QTest::newRow("figures") << true << int(Qt::LeftButton) << QPoint(35, 14) << 1;
        QTest::newRow("margin, right button") << false << int(Qt::RightButton) << QPoint(3, 3) << 0;
        QTest::newRow("figures, right button")
            << true << int(Qt::RightButton) << QPoint(35, 14) << 0;
        QTest::newRow("margin, released outside")
            << false << int(Qt::LeftButton) << QPoint(120, 3) << 0;
    }
    void aLeftClickOnMarginOrFiguresAsksForAPauseOnce() {
        QFETCH(bool, onFigures);
        QFETCH(int, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(int, calls);
        TfrmCountDown window(temp->Store(), *game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int seen = 0;
        window.OnSuspend([&] { ++seen; });
        QWidget* target =
            onFigures ? static_cast<QWidget*>(window.findChild<TDigit*>(QStringLiteral("Figures")))
                      : &window;
        // The point is in the target's coordinates: on the window (3, 3) is margin, as the figures
        // begin at (10, 10). Press and release are sent apart so that the release can fall
        // elsewhere, such as at x = 120, beyond the width of 90.
        QTest::mousePress(target, Qt::MouseButton(button), {}, QPoint(3, 3));
        QTest::mouseRelease(target, Qt::MouseButton(button), {}, releasedAt);
        QCOMPARE(seen, calls);
        // Without anybody listening, a click does nothing.
        window.OnSuspend(nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
    }

    void captionTheSameInEveryLanguageHintOfTheLanguage_data() {
        QTest::addColumn<int>("offset");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1000;
        QTest::newRow("French") << 2000;
    }
    void captionTheSameInEveryLanguageHintOfTheLanguage() {
        QFETCH(int, offset);
        TfrmCountDown window(temp->Store(), *game);
        // The window is built at offset 0, so it starts with the German hint and the later change
        // has to come from RefreshTexts.
        QCOMPARE(window.toolTip(), QStringLiteral("Für eine Spielpause hier klicken..."));
        LanguageOffset = offset;
        window.RefreshTexts();
        QCOMPARE(window.windowTitle(), QStringLiteral("Count down"));
        QCOMPARE(window.toolTip(), Text(TextId::CountDownHint));
        // Two empty texts would pass the comparison above.
        QVERIFY(!window.toolTip().isEmpty());
        // The figures show the window's hint too.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint at(20, 14);
        QHelpEvent help(QEvent::ToolTip, at,
                        window.findChild<TDigit*>(QStringLiteral("Figures"))->mapToGlobal(at));
        QApplication::sendEvent(window.findChild<TDigit*>(QStringLiteral("Figures")), &help);
        QTRY_COMPARE(QToolTip::text(), window.toolTip());
        // The tooltip is shared by the whole application, so it is put away before the next row
        // looks at its text.
        QToolTip::hideText();
    }

    // Green figures on black: the window at 90, 9 and 0 seconds and dark. With TESSALUME_SHOTS
    // set to a folder, each picture is saved there.
    void looks_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("cells");
        QTest::newRow("90") << 90 << "   90";
        QTest::newRow("9") << 9 << "    9";
        QTest::newRow("0") << 0 << "    0";
        // -1 stands for no call of ShowSeconds at all, so the window is pictured as it was
        // created.
        QTest::newRow("dark") << -1 << "     ";
    }
    void looks() {
        QFETCH(int, seconds);
        QFETCH(QString, cells);
        TfrmCountDown window(temp->Store(), *game);
        if (seconds >= 0)
            window.ShowSeconds(seconds);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = Grab(window);
        QCOMPARE(shot.size(), ClientSize);
        QCOMPARE(shot.copy(FiguresRect), ExpectedCells(cells));
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (!FiguresRect.contains(x, y) && shot.pixel(x, y) != qRgb(0, 0, 0))
                    QFAIL(qPrintable(QStringLiteral("margin not black at %1,%2").arg(x).arg(y)));
            }
        }
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QVERIFY(shot.save(folder + QStringLiteral("/countdown-%1.png")
                                           .arg(QString::fromUtf8(QTest::currentDataTag()))));
        }
    }
};

// The class is declared in a source file, so its moc output has to be included below for the slots
// to be found.
QTEST_MAIN(CountDownTest)
#include "qtest_count_down.moc"

#include "app/first_paint_exit.h"
#include "app/program_entry.h"
#include "support_game_home.h"
#include "ui/speed_button.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace tessalume;
using namespace window_test;

namespace {

// The edge lengths of the square pictures an icon holds, smallest first.
QList<int> IconSizes(const QIcon& icon) {
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes()) {
        sizes << size.width();
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

} // namespace

class ProgramEntryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void ApplicationCarriesTitleAndIcon() {
        SetUpApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tessalume!"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.varnholt.Tessalume"));
        QVERIFY(!QApplication::windowIcon().isNull());
        // The desktop platforms append a display name of its own to the title of every window
        // that does not end with it: message boxes must read "Fehler", not "Fehler — …". With
        // no display name of its own, the display name follows the application name.
        QCoreApplication::setApplicationName(QStringLiteral("Probe"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
    }

    void TheLargeIconSizesComeAfterTheFirstPaint() {
        SetUpApplication();
        QCOMPARE(IconSizes(QApplication::windowIcon()), (QList<int>{16, 22, 32, 48}));
        GameHome home;
        const auto frm = home.StartGame();
        FinishAfterFirstPaint(*frm);
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const QList<int> all{16, 22, 32, 48, 64, 128, 256};
        QTRY_COMPARE(IconSizes(QApplication::windowIcon()), all);
        QCOMPARE(IconSizes(frm->windowIcon()), all);
        QCOMPARE(IconSizes(ProgramIcon()), all);
    }

    void TheStatisticsWindowIsMadeAfterTheFirstPaint() {
        GameHome home;
        TfrmGame frm;
        FinishAfterFirstPaint(frm);
        QCOMPARE(frm.StatsWindow(), nullptr);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QTRY_VERIFY(frm.StatsWindow() != nullptr);
        QVERIFY(!frm.StatsWindow()->isVisible());
        frm.InfoButton()->click();
        QVERIFY(frm.StatsWindow()->isVisible());
    }

    void FirstPaintIsToldOnceWhenTheFieldIsOnTheScreen() {
        GameHome home;
        const auto frm = home.StartGame();
        QSignalSpy told(frm.get(), &TfrmGame::FirstPaintShown);
        QRgb fieldMiddle = 0;
        connect(frm.get(), &TfrmGame::FirstPaintShown, this, [&] {
            const QImage& canvas = frm->FieldBox()->Canvas();
            fieldMiddle = canvas.pixel(canvas.width() / 2, canvas.height() / 2);
        });
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QTRY_COMPARE(told.count(), 1);
        // The canvas is white until the field's first paint draws the stones into it.
        QVERIFY(fieldMiddle != qRgb(255, 255, 255));

        frm->bttStartClick();
        frm->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);
    }

    void ATimedStartEndsAfterItsFirstPaint() {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ExitAfterFirstPaintVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        environment.insert(QStringLiteral("HOME"), home.filePath("home"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(TESSALUME_PROGRAM), {});
        QVERIFY(game.waitForStarted());
        // Without the variable the game would run on until it is closed.
        QVERIFY2(game.waitForFinished(30000), "the game did not end by itself");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // It went through its whole start: the store holds the layout marker of the first one.
        QVERIFY(QFileInfo::exists(home.filePath("config/Varnholt/Tessalume/store.sqlite")));
    }
};

QTEST_MAIN(ProgramEntryTest)
#include "qtest_program_entry.moc"

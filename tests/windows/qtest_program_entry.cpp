// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_paint_exit.h"
#include "app/program_entry.h"
#include "settings/store.h"
#include "support/store_processes.h"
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
#include <csignal>
#include <filesystem>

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

// The journals of kept writes beside the store.
QStringList Journals(const QString& storeFile) {
    const QFileInfo store(storeFile);
    QStringList names = store.dir().entryList({store.fileName() + QStringLiteral("-kept-*")});
    names.removeIf([](const QString& name) { return name.endsWith(QStringLiteral(".new")); });
    return names;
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

    // The session ends while another program holds the store: the game ends as a closed window
    // does, and what it could not write is found by the next start.
    void EndsOnSignalKeepingTheWritesHeldBack_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void EndsOnSignalKeepingTheWritesHeldBack() {
        QFETCH(int, signal);
        QTemporaryDir home;
        const QString storeFile = home.filePath("config/Varnholt/Tessalume/store.sqlite");
        const std::filesystem::path file = storeFile.toStdString();
        {
            // Not a first start: the game's language is then the one value it writes.
            TSysComp store(file);
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegInt("", "Version", 3);
        }
        LockingProcess holder(file, LockingProcess::Lock::Writing);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
        environment.insert(QStringLiteral("HOME"), home.filePath("home"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(TESSALUME_PROGRAM), {});
        QVERIFY(game.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!Journals(storeFile).isEmpty(), 20000);

        QCOMPARE(kill(static_cast<pid_t>(game.processId()), signal), 0);
        QVERIFY2(game.waitForFinished(20000), "the game did not end on the signal");
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QCOMPARE(Journals(storeFile).size(), 1);
        QVERIFY(holder.Release());

        TSysComp next(file);
        next.SetProgRoot(TessalumeRoot);
        QVERIFY(next.ReadRegInt("", "Sprache", -1) != -1);
        QVERIFY(Journals(storeFile).isEmpty());
    }
};

QTEST_MAIN(ProgramEntryTest)
#include "qtest_program_entry.moc"

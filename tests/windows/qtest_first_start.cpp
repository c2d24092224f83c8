// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_hooks.h"
#include "settings/store.h"
#include "support_game_home.h"
#include "ui/speed_button.h"
#include "windows/about/frm_about.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace tessalume;

using namespace window_test;

namespace {

// Shows the game window as the program does and waits until it is active, which is when it
// looks at the first start.
void ShowGame(TfrmGame& frm) {
    frm.show();
    frm.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frm));
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The very first start opens the About window once; coming back to the game window does not
    // open it again, and the next start on the same store opens it no more.
    void emptyStoreOpensTheAboutWindowOnce() {
        GameHome home;
        {
            const auto frm = home.StartGame();
            QCOMPARE(AboutWindow(), nullptr);
            ShowGame(*frm);
            QVERIFY(AboutWindow() != nullptr);
            QVERIFY(AboutWindow()->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(AboutWindow()));

            QTest::mouseClick(AboutWindow()->findChild<QPushButton*>(QStringLiteral("bttOK")),
                              Qt::LeftButton);
            QVERIFY(AboutWindow()->isHidden());
            frm->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frm.get()));
            frm->FormActivate();
            QVERIFY(AboutWindow()->isHidden());
        }
        QCOMPARE(AboutWindow(), nullptr);

        const auto again = home.StartGame();
        QVERIFY(!again->SysComp().FirstStart());
        ShowGame(*again);
        QCOMPARE(AboutWindow(), nullptr);
    }

    // A store of an older layout is no first start: the game tells of the change, but opens no
    // About window.
    void changedVersionOpensNoAboutWindow() {
        GameHome home;
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegInt("", "Version", 2);
        }
        const auto frm = home.StartGame();
        QVERIFY(frm->VersionChanged());
        QVERIFY(!frm->SysComp().FirstStart());
        ShowGame(*frm);
        frm->FormActivate();
        QCOMPARE(AboutWindow(), nullptr);
    }

    // The tool bar and the statistics window open one and the same window, which keeps its
    // portrait and its flashing step while it is closed.
    void everyAboutButtonOpensTheSameWindow() {
        GameHome home;
        const auto frm = home.StartGame();
        QTest::mouseClick(frm->AboutButton(), Qt::LeftButton);
        TfrmAbout* about = AboutWindow();
        QVERIFY(about != nullptr);
        QVERIFY(about->isVisible());
        about->ProgramIconClick();
        about->timerMainTimer();
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(about->isHidden());
        const int tick = about->BlinkTick();
        QVERIFY(tick > 0);

        QTest::mouseClick(frm->StatsWindow()->findChild<TSpeedButton*>(QStringLiteral("bttAbout")),
                          Qt::LeftButton);
        QCOMPARE(AboutWindow(), about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->PortraitTurns(), 1);
        QCOMPARE(int(about->BlinkTick()), tick);
    }
};

QTEST_MAIN(FirstStartTest)
#include "qtest_first_start.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module (and SDL with it) is loaded only while sounds are on: not at the first paint
// of a game without sounds, but as soon as a game with sounds begins. A program of its own: the
// module, once loaded, stays loaded for the rest of the process.
#include "settings/store.h"
#include "sound/play_wave.h"
#include "support_game_home.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace tessalume;
using namespace window_test;

namespace {

bool SoundModuleMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libtessalume_sound");
}

} // namespace

class SoundModuleLoadTest : public QObject {
    Q_OBJECT
private slots:
    void LoadedWhenSoundsAreSwitchedOnNotBefore() {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(!SoundModuleMapped());
        GameHome home({{"Klänge", false}});
        const auto frm = home.StartGame();
        QSignalSpy painted(frm.get(), &TfrmGame::FirstPaintShown);
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QTRY_COMPARE(painted.count(), 1);
        // What follows the first paint has run: the module would be loading by now.
        QTest::qWait(200);
        WaitForWaveOutput();
        QVERIFY(!SoundModuleMapped());

        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegBool("Konfiguration", "Klänge", true);
        }
        frm->bttStartClick();
        QTRY_VERIFY_WITH_TIMEOUT(SoundModuleMapped(), 20000);
    }
};

QTEST_MAIN(SoundModuleLoadTest)
#include "qtest_sound_module_load.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the field, heard through SDL's disk driver: the sound of the move reaches the
// output byte for byte, and nothing does with sounds off or without the sound module, where the
// move is played all the same.

#include "core/game.h"
#include "settings/store.h"
#include "sound/sound_module_loader.h"
#include "tests/sound/disk_audio.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <optional>

using namespace tessalume;

using namespace disk_audio;

namespace {

// The first present normal stone that has (or has not) a present neighbour of its colour.
std::optional<int> FindStone(const Board& board, bool inGroup) {
    for (int cell = 0; cell < board.TotalStones; ++cell) {
        const Stone& stone = board.Stones[static_cast<std::size_t>(cell)];
        if (!stone.Present || stone.Kind != StoneKind::Normal) {
            continue;
        }
        const std::array<std::int32_t, 4> around = board.Neighbours(cell);
        const bool grouped = std::any_of(around.begin(), around.end(), [&](int n) {
            return n >= 0 && board.Stones[n].Present && board.Stones[n].Colour == stone.Colour;
        });
        if (grouped == inGroup) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

class SoundEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void ClickPlaysItsSoundIntoTheOutput_data() {
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<bool>("animations");
        QTest::addColumn<bool>("onGroup");
        QTest::addColumn<bool>("module");
        QTest::addColumn<QString>("expected"); // empty: nothing is played
        QTest::newRow("group without animations") << true << false << true << true << "SND_HIT";
        QTest::newRow("group with animations") << true << true << true << true << "SND_HITANI";
        QTest::newRow("lone stone") << true << false << false << true << "SND_NOHIT";
        QTest::newRow("group with sounds off") << false << false << true << true << "";
        QTest::newRow("group without sound module") << true << true << true << false << "";
    }
    void ClickPlaysItsSoundIntoTheOutput() {
        QFETCH(bool, sounds);
        QFETCH(bool, animations);
        QFETCH(bool, onGroup);
        QFETCH(bool, module);
        QFETCH(QString, expected);
        UseSoundModule(module ? SoundModuleCandidates() : std::vector<std::filesystem::path>{});
        const auto restore = qScopeGuard([] { UseSoundModule(SoundModuleCandidates()); });

        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("HOME", home.filePath("home").toUtf8());
        // The first start writes its desktop launcher there.
        QDir().mkpath(home.filePath("home/Desktop"));
        const std::filesystem::path storeFile = TSysComp::DefaultStorePath();
        {
            TSysComp store(storeFile);
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegBool("Konfiguration", "Klänge", sounds);
            store.SaveRegBool("Konfiguration", "Animationen", animations);
            store.SaveRegBool("Konfiguration", "Actions", false);
        }
        const DiskOutput output;
        TfrmGame frm(storeFile);
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        QVERIFY(frm.CurrentGame() != nullptr);

        const Board& board = frm.CurrentGame()->GetBoard();
        const std::optional<int> cell = FindStone(board, onGroup);
        const FieldGeometry& field = *frm.CurrentField();
        if (!cell) {
            QSKIP("this random field has no such stone");
        }
        const int stonesBefore = board.StonesLeft;
        QTest::mouseClick(frm.FieldBox(), Qt::LeftButton, {},
                          QPoint(field.CellLeft(*cell) + field.StoneWidth / 2,
                                 field.CellTop(*cell) + field.StoneHeight / 2));
        QCOMPARE(board.StonesLeft < stonesBefore, onGroup);

        // The device opens on the worker: the sound is there once it is done.
        const bool played = WaitForWaveOutput();
        if (expected.isEmpty()) {
            QVERIFY(!WaveOutputSpec().has_value());
            return;
        }
        QVERIFY(played);
        QVERIFY(WaveOutputSpec().has_value());
        const Bytes sound = ConvertedSound(expected.toLatin1().constData(), *WaveOutputSpec());
        QVERIFY(!sound.empty());
        QVERIFY(Contains(output.Heard(), sound));
    }
};

QTEST_MAIN(SoundEndToEndTest)
#include "qtest_sound_e2e.moc"

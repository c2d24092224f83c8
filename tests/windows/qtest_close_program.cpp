// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own way of ending: the main loop runs, the window is closed in the middle of an
// animated move, and the main loop must return with the move finished.
#include "core/game.h"
#include "support_game_home.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace tessalume;

using namespace window_test;

// Ends the program as a player would: the event loop runs, a click starts a move, the close
// arrives while that move is still being shown, and the loop has to return by itself. The checks
// after exec then tell whether the move was completed or dropped.
class CloseProgramTest : public QObject {
    Q_OBJECT
private slots:
    void ClosingDuringAnAnimationEndsTheMainLoop() {
        QApplication::setQuitOnLastWindowClosed(true);
        GameHome home({{"Animationen", true},
                       {"Klänge", false},
                       {"Ani-Interval Delete", 300},
                       {"Ani-Interval MoveStone", 300},
                       {"Ani-Interval MoveRow", 300}});
        auto frm = home.StartGame();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const Game* game = frm->CurrentGame();
        const Board& board = game->GetBoard();
        std::optional<int> cell;
        for (int index = 0; index < board.TotalStones; ++index) {
            const Stone& stone = board.Stones[static_cast<std::size_t>(index)];
            // A stone with no neighbour of its colour has no group to remove, so clicking it would
            // start no move to interrupt.
            if (stone.Present && stone.SameColourNeighbours > 0) {
                cell = index;
                break;
            }
        }
        QVERIFY(cell.has_value());
        const FieldGeometry& field = *frm->CurrentField();
        const QPoint at(field.CellLeft(*cell) + field.StoneWidth / 2,
                        field.CellTop(*cell) + field.StoneHeight / 2);
        bool moveRan = false;
        // Both timers are set before exec and so fire inside the main loop: the click at once, the
        // close 50 ms later, with the animation intervals set to 300.
        QTimer::singleShot(0, frm.get(), [&] {
            QTest::mouseClick(frm->FieldBox(), Qt::LeftButton, {}, at);
            moveRan = true;
        });
        QTimer::singleShot(50, frm.get(), [&] { frm->close(); });
        QApplication::exec();
        QVERIFY(moveRan);
        QVERIFY(frm->Closing());
        QVERIFY(!frm->Director().Busy());
        QVERIFY(board.StonesLeft < board.TotalStones);
        // The window goes before the file is read, so the check sees what the ended program leaves
        // on disk.
        frm.reset();
        QCOMPARE(ReadRootValue(home.StoreFile(), "Version").Data, QStringLiteral("3"));
    }
};

QTEST_MAIN(CloseProgramTest)
#include "qtest_close_program.moc"

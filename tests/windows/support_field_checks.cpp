// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_field_checks.h"

#include "core/board.h"
#include "core/game.h"
#include "support/board_check.h"

using namespace tessalume;

namespace tessalume::window_test {

// Gives window tests the means to compare a field with its board and to find where to click. The
// two checks return an empty QString when there is nothing to report, so a test can print the
// result as its message, while the cell helpers turn a stone into its index and an index into a
// pixel.
QString Inconsistency(const Board& board) {
    return QString::fromStdString(BoardInconsistency(board));
}

QString FirstDifference(const QImage& shown, const QImage& repainted) {
    if (shown == repainted) {
        return {};
    }
    if (shown.size() != repainted.size()) {
        return QStringLiteral("the repaint has another size");
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != repainted.pixel(x, y)) {
                return QStringLiteral("pixel (%1, %2) shows %3, a full repaint %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(repainted.pixel(x, y), 8, 16);
            }
        }
    }
    // Reached when the images compare unequal though each pixel reads the same, as with two pixel
    // formats; that counts as no difference.
    return {};
}

bool IsPlayable(const Stone& stone) {
    return stone.Present && (IsActionStone(stone.Kind) ||
                             (stone.Kind == StoneKind::Normal && stone.SameColourNeighbours > 0));
}

QPoint CellCentre(const Game& game, int cell) {
    // The window draws the game's cells at the configured stone size.
    const GameSettings& settings = game.Settings();
    const CellPos at = game.GetBoard().CellOfIndex(cell);
    // Columns and rows count from 1: column 3 with stones 20 wide gives 2 * 20 + 10 = 50.
    return {(at.Column - 1) * settings.StoneWidth + settings.StoneWidth / 2,
            (at.Row - 1) * settings.StoneHeight + settings.StoneHeight / 2};
}

int CellOf(const Board& board, const Stone& stone) {
    // The stone must be an element of this board's own Stones, since its index is a pointer
    // difference; a copy has none.
    return static_cast<int>(&stone - board.Stones.data());
}

} // namespace tessalume::window_test

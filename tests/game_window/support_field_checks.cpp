/*
 * Test helpers that judge a board's state and a picture of its field. The two checks return a text
 * naming the first fault they meet, or an empty string, so a test can print the reason when it
 * fails. The others tell whether a stone counts as playable and where its middle lies.
 */
#include "support_field_checks.h"

#include "core/board.h"

namespace window_test {

QString Inconsistency(const Board& board) {
    for (int column = 1; column <= board.ColumnCount; ++column) {
        bool gapBelow = false;
        for (int row = board.RowCount; row >= 1; --row) {
            const bool present = board.Stones[board.IndexOfCell(row, column)].Present;
            // Rows are walked from the bottom up, so present, empty, present is reported at the
            // third cell.
            if (present && gapBelow) {
                return QStringLiteral("stone above a gap in column %1, row %2")
                    .arg(column)
                    .arg(row);
            }
            gapBelow = gapBelow || !present;
        }
        // Comparing neighbours is enough, as the first filled column after an empty one has it
        // directly to its left.
        if (column > 1 && !board.ColumnEmpty(column) && board.ColumnEmpty(column - 1)) {
            return QStringLiteral("column %1 filled right of an empty one").arg(column);
        }
    }
    // The recount works on a copy, so the board under test keeps the counters it is compared by.
    Board fresh = board;
    fresh.RecountBoard(true);
    if (fresh.StonesLeft != board.StonesLeft || fresh.GroupStones != board.GroupStones ||
        fresh.ActionStones != board.ActionStones) {
        return QStringLiteral("counters %1/%2/%3, recount %4/%5/%6")
            .arg(board.StonesLeft)
            .arg(board.GroupStones)
            .arg(board.ActionStones)
            .arg(fresh.StonesLeft)
            .arg(fresh.GroupStones)
            .arg(fresh.ActionStones);
    }
    for (std::size_t i = 0; i < board.Stones.size(); ++i) {
        if (fresh.Stones[i].SameColourNeighbours != board.Stones[i].SameColourNeighbours) {
            return QStringLiteral("neighbour count of cell %1").arg(i);
        }
    }
    return {};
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
    // Reached when the images compare unequal though their pixel values match, as two formats can;
    // that counts as no difference.
    return {};
}

// An action stone can be played alone; a normal one needs a neighbour of its colour.
bool IsPlayable(const Stone& stone) {
    return stone.Present && (IsActionStone(stone.Kind) ||
                             (stone.Kind == StoneKind::Normal && stone.SameColourNeighbours > 0));
}

QPoint CellCentre(const Board& board, const Stone& stone) {
    return {stone.Left + board.StoneWidth / 2, stone.Top + board.StoneHeight / 2};
}

} // namespace window_test

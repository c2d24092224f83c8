// SPDX-License-Identifier: GPL-3.0-or-later
// The board numbers of the statistics window: the one of the game being played, and those of
// the best-list entries, which a double click plays again.
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "windows/stats/frm_stats.h"
#include "windows/stats/text_column.h"

#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

namespace tessalume {

void TfrmStats::ShowBoardNumber(const QString& text) {
    lblTitle->setToolTip(text);
    panelScore->setToolTip(text);
}

std::optional<BoardNumber> TfrmStats::BoardAt(QObject* column, int y) const {
    const auto* list = static_cast<const TTextColumn*>(column);
    const int line = y / list->LineHeight();
    if (y < 0 || line >= BestListSize) {
        return std::nullopt;
    }
    const BoardNumber board = state_.List[static_cast<std::size_t>(line)].Board;
    return board != 0 ? std::optional<BoardNumber>(board) : std::nullopt;
}

bool TfrmStats::BestListEvent(QObject* watched, QEvent* event) {
    if (watched != listNms && watched != listNames && watched != listPts) {
        return false;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<BoardNumber> board = BoardAt(watched, help->pos().y());
        // Entries without a board show the list's own tooltip.
        QToolTip::showText(help->globalPos(),
                           board ? Text(TextId::BestEntryBoardHint).arg(*board)
                                 : panelNames->toolTip(),
                           static_cast<QWidget*>(watched));
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<BoardNumber> board =
            BoardAt(watched, static_cast<int>(mouse->position().y()));
        if (board && playBoard_) {
            playBoard_(*board);
            return true;
        }
    }
    return false;
}

} // namespace tessalume

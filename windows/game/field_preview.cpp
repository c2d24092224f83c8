// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/field_preview.h"

#include "midend/game_director.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "windows/game/field_geometry.h"
#include "windows/game/field_overlay.h"

#include <algorithm>

namespace tessalume {

namespace {

// The message line's words for the group: its stones, and in High-Score mode its points.
QString TextOf(const ClickPreview& preview, bool lowScore) {
    const auto stones = static_cast<qlonglong>(preview.Cells.size());
    if (stones == 0) {
        return {};
    }
    if (lowScore) {
        return Text(stones == 1 ? TextId::PreviewOneStone : TextId::PreviewStones).arg(stones);
    }
    // arg fills the lowest numbered place still open, so the count goes in first and the points
    // second.
    return Text(stones == 1 ? TextId::PreviewOneStonePoints : TextId::PreviewStonesPoints)
        .arg(stones)
        .arg(preview.Points);
}

} // namespace

void FieldPreview::SetOn(bool on) {
    on_ = on;
    Refresh();
}

void FieldPreview::PointerMoved(int x, int y) {
    const QPoint at(x, y);
    // Qt repeats the place where the pointer rests when the window under it changes; only a
    // real move hides the cursor.
    if (pointer_ == at) {
        return;
    }
    pointer_ = at;
    const std::optional<int> cell =
        LiveGame() != nullptr ? surface_.InputField()->CellAt(x, y) : std::nullopt;
    // pointerCell_ is what the last Refresh found. Moving about inside one cell with the cursor
    // hidden changes nothing shown, so the game need not be asked again and a hint stays.
    if (!cursorShown_ && cell == pointerCell_) {
        return;
    }
    cursorShown_ = false;
    hint_.reset();
    Refresh();
}

void FieldPreview::PointerLeft() {
    pointer_.reset();
    Refresh();
}

void FieldPreview::MoveCursor(int columns, int rows) {
    const Game* game = LiveGame();
    if (game == nullptr) {
        return;
    }
    const Board& board = game->GetBoard();
    hint_.reset();
    if (!cursorShown_) {
        cursorShown_ = true;
        if (pointerCell_) {
            cursor_ = board.CellOfIndex(*pointerCell_);
        }
    } else {
        // Rows and columns count from 1. clamp needs an upper bound no lower than 1, so the board
        // must have at least one cell.
        cursor_.Column = std::clamp(cursor_.Column + columns, 1, board.ColumnCount);
        cursor_.Row = std::clamp(cursor_.Row + rows, 1, board.RowCount);
    }
    Refresh();
}

std::optional<QPoint> FieldPreview::TakeCursorClick() {
    const Game* game = LiveGame();
    if (game == nullptr) {
        return std::nullopt;
    }
    if (!cursorShown_) {
        // A step of nothing shows the cursor by the path an arrow key takes, so it too starts on
        // the pointer's cell.
        MoveCursor(0, 0);
        return std::nullopt;
    }
    const FieldGeometry& field = *surface_.InputField();
    // With stones 32 wide, column 3 gives 2 * 32 + 16 = 80, which CellAt turns back into (80 - 1)
    // / 32 = 2, the third column counted from 0.
    return QPoint((cursor_.Column - 1) * field.StoneWidth + field.StoneWidth / 2,
                  (cursor_.Row - 1) * field.StoneHeight + field.StoneHeight / 2);
}

const Game* FieldPreview::LiveGame() const {
    const Game* game = director_.CurrentGame();
    if (game == nullptr || surface_.InputField() == nullptr || director_.GamePaused() ||
        !game->GameRunning()) {
        return nullptr;
    }
    return game;
}

void FieldPreview::ShowHint(int cell) {
    hint_ = cell;
    Refresh();
}

void FieldPreview::Refresh() {
    FieldOverlay overlay;
    ClickPreview preview;
    QString text;
    // Worked out afresh below from pointer_, as the board or the stone size may have changed under
    // a resting pointer; without a live game it stays empty, while pointer_ is kept for the next
    // Refresh.
    pointerCell_.reset();
    const Game* game = LiveGame();
    if (game == nullptr || director_.Busy()) {
        hint_.reset();
    }
    if (game != nullptr) {
        const Board& board = game->GetBoard();
        const FieldGeometry& field = *surface_.InputField();
        // A new game may have a smaller board.
        cursor_.Column = std::clamp(cursor_.Column, 1, board.ColumnCount);
        cursor_.Row = std::clamp(cursor_.Row, 1, board.RowCount);
        const int cursorCell = board.IndexOfCell(cursor_.Row, cursor_.Column);
        if (pointer_) {
            pointerCell_ = field.CellAt(pointer_->x(), pointer_->y());
        }
        // A hint goes before the cursor, the cursor before the pointer. With none of them subject
        // is empty, and nothing is outlined.
        const std::optional<int> subject = hint_ ? hint_ : cursorShown_ ? cursorCell : pointerCell_;
        // The hint is outlined even without the setting "Vorschau": the player asked for it.
        if ((on_ || hint_) && subject && !director_.Busy()) {
            preview = game->PreviewClick(*subject);
            AddGroupOutline(field, preview.Cells, overlay);
            text = TextOf(preview, game->Settings().LowScore);
        }
        if (cursorShown_) {
            AddCellFrame(field, cursorCell, overlay);
        }
    }
    // Reached on every path: an empty overlay and an empty text take away what the last Refresh
    // showed.
    surface_.ShowOverlay(std::move(overlay));
    surface_.ShowPreviewText(text);
    shown_ = std::move(preview);
}

} // namespace tessalume

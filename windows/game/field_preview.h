// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"
#include "core/game.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace tessalume {

struct FieldOverlay;
class GameDirector;
struct FieldGeometry;

// Where the preview shows, and the field it reads the cells of.
class PreviewSurface {
public:
    // The field of the game that takes the player's input, as drawn; null while none does (no
    // game, or one being set up).
    virtual const FieldGeometry* InputField() const = 0;
    // The outline and the cursor over the field.
    virtual void ShowOverlay(FieldOverlay overlay) = 0;
    // The words for the group, on the message line.
    virtual void ShowPreviewText(const QString& text) = 0;

protected:
    ~PreviewSurface() = default;
};

// The group a click would take, outlined over the field and told on the message line, for the
// cell under the pointer or under the keyboard cursor; and that cursor. The outline shows only
// while the game runs and no move is being shown; the cursor only while the game runs.
class FieldPreview {
public:
    // Both must outlive it.
    FieldPreview(const GameDirector& director, PreviewSurface& surface)
        : director_(director), surface_(surface) {}

    // The setting "Vorschau": without it there is no outline and no text, the cursor stays.
    void SetOn(bool on);
    bool On() const { return on_; }

    // The pointer moved over the field to (x, y) in field pixels, or left it. A move to another
    // place hides the keyboard cursor.
    void PointerMoved(int x, int y);
    void PointerLeft();
    // An arrow key: the first one shows the cursor (on the cell under the pointer, if any, else
    // where it was last), every further one moves it by one cell; it stops at the edges.
    void MoveCursor(int columns, int rows);
    // Space and Enter: the point of the field they click, the middle of the cursor's cell. None
    // while the cursor is hidden; the key then shows it.
    std::optional<QPoint> TakeCursorClick();

    bool CursorShown() const { return cursorShown_; }
    CellPos Cursor() const { return cursor_; }
    // What the outline and the text show now; no cells when nothing is shown.
    const ClickPreview& Shown() const { return shown_; }

    // The game, its board or what the window shows changed: outline, cursor and text follow.
    void Refresh();
    // The hint's move: outlined in place of the pointer's group until the pointer moves to
    // another cell, the cursor moves, a move is shown or the game ends.
    void ShowHint(int cell);
    void ClearHint() { hint_.reset(); }
    std::optional<int> Hint() const { return hint_; }

private:
    // The game whose field takes keys and shows the preview; null when none runs.
    const Game* LiveGame() const;

    const GameDirector& director_;
    PreviewSurface& surface_;
    bool on_ = true;
    std::optional<QPoint> pointer_;
    std::optional<int> pointerCell_;
    bool cursorShown_ = false;
    CellPos cursor_{1, 1};
    std::optional<int> hint_;
    ClickPreview shown_;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace tessalume {

// What the game window's keys reach: the window's commands, and whether undo and the pause
// apply now.
class KeyCommands {
public:
    virtual void bttStartClick() = 0;
    virtual void bttUndoClick() = 0;
    virtual void RedoPressed() = 0;
    virtual void bttInfoClick() = 0;
    virtual void bttCfgClick() = 0;
    virtual void bttAboutClick() = 0;
    virtual void bttHelpClick() = 0;
    virtual void ShowHintsWindow() = 0;
    virtual void HintPressed() = 0;
    virtual void ShowAnalysisWindow() = 0;
    virtual void AskForLauncher() = 0;
    virtual void CopyBoardNumber() = 0;
    virtual void AskBoardNumber() = 0;
    virtual void MoveFieldCursor(int columns, int rows) = 0;
    virtual void PlayCursorCell() = 0;
    virtual void ReturnToConfiguredSize() = 0;
    // Escape: the window poses as a word-processor document and goes to the task bar; a running
    // auto-drop game is paused.
    virtual void BossKey() = 0;
    // Ctrl+Q: the program ends as a close of the window ends it.
    virtual void Quit() = 0;
    // Pauses or resumes a running auto-drop game.
    virtual void Suspend() = 0;
    virtual bool UndoEnabled() const = 0;
    // An auto-drop game with its count-down, which the pause stops.
    virtual bool Pausable() const = 0;

protected:
    ~KeyCommands() = default;
};

// The game window's keys. The window sees every key before the part of it that has the focus
// and leaves the key to that part afterwards. Letters count whatever the modifiers, so Ctrl+N
// starts a new game like N; a key that several rows know runs all of them, in their order. Only
// the combinations of redo (Ctrl+Y, Ctrl+Shift+Z), of the board number (Ctrl+C copies it,
// Ctrl+G asks for one) and Ctrl+Q, which ends the program, mean something else than their
// letter.
void FormKeyDown(KeyCommands& window, int key, Qt::KeyboardModifiers modifiers);

} // namespace tessalume

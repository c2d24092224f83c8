// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace tessalume {

class TfrmGame;

// The game window's keys. The window sees every key before the part of it that has the focus
// and leaves the key to that part afterwards. Letters count whatever the modifiers, so Ctrl+N
// starts a new game like N; a key that several rows know runs all of them, in their order. Only
// the combinations of redo (Ctrl+Y, Ctrl+Shift+Z), of the board number (Ctrl+C copies it,
// Ctrl+G asks for one) and Ctrl+Q, which ends the program, mean something else than their
// letter.
void FormKeyDown(TfrmGame& window, int key, Qt::KeyboardModifiers modifiers);

// Escape: the window poses as a word-processor document and goes to the task bar; a running
// auto-drop game is paused.
void BossKey(TfrmGame& window);
// The window has been minimised, by the boss key or by its button: a running auto-drop game
// pauses.
void OnMinimize(TfrmGame& window);
// The window has been restored. After a boss key in this run it drops the disguise and goes on
// with a paused game; without one, a paused game stays paused.
void OnMaximize(TfrmGame& window);

} // namespace tessalume

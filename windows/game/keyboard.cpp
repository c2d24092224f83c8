// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/keyboard.h"

#include <array>

namespace tessalume {

namespace {

struct KeyRow {
    std::array<int, 2> Keys;
    bool (*Applies)(KeyCommands&);
    void (*Act)(KeyCommands&);
};

bool Always(KeyCommands&) {
    return true;
}

// Tested one after the other; S both shows the statistics and pauses an auto-drop game.
const std::array<KeyRow, 19> KeyTable{{
    {{Qt::Key_S, Qt::Key_S}, Always, [](KeyCommands& w) { w.bttInfoClick(); }},
    {{Qt::Key_N, Qt::Key_N}, Always, [](KeyCommands& w) { w.bttStartClick(); }},
    {{Qt::Key_C, Qt::Key_C}, Always, [](KeyCommands& w) { w.bttCfgClick(); }},
    {{Qt::Key_A, Qt::Key_A}, Always, [](KeyCommands& w) { w.bttAboutClick(); }},
    {{Qt::Key_F1, Qt::Key_F1}, Always, [](KeyCommands& w) { w.bttHelpClick(); }},
    {{Qt::Key_Z, Qt::Key_Backspace},
     [](KeyCommands& w) { return w.UndoEnabled(); },
     [](KeyCommands& w) { w.bttUndoClick(); }},
    {{Qt::Key_P, Qt::Key_S},
     [](KeyCommands& w) { return w.Pausable(); },
     [](KeyCommands& w) { w.Suspend(); }},
    {{Qt::Key_H, Qt::Key_H}, Always, [](KeyCommands& w) { w.ShowHintsWindow(); }},
    {{Qt::Key_T, Qt::Key_T}, Always, [](KeyCommands& w) { w.HintPressed(); }},
    {{Qt::Key_B, Qt::Key_B}, Always, [](KeyCommands& w) { w.ShowAnalysisWindow(); }},
    {{Qt::Key_L, Qt::Key_L}, Always, [](KeyCommands& w) { w.AskForLauncher(); }},
    {{Qt::Key_Escape, Qt::Key_Escape}, Always, [](KeyCommands& w) { w.BossKey(); }},
    // Play without a mouse: a cursor over the field, and its cell played as a left click.
    {{Qt::Key_Left, Qt::Key_Left}, Always, [](KeyCommands& w) { w.MoveFieldCursor(-1, 0); }},
    {{Qt::Key_Right, Qt::Key_Right}, Always, [](KeyCommands& w) { w.MoveFieldCursor(1, 0); }},
    {{Qt::Key_Up, Qt::Key_Up}, Always, [](KeyCommands& w) { w.MoveFieldCursor(0, -1); }},
    {{Qt::Key_Down, Qt::Key_Down}, Always, [](KeyCommands& w) { w.MoveFieldCursor(0, 1); }},
    {{Qt::Key_Space, Qt::Key_Return}, Always, [](KeyCommands& w) { w.PlayCursorCell(); }},
    {{Qt::Key_Enter, Qt::Key_Enter}, Always, [](KeyCommands& w) { w.PlayCursorCell(); }},
    // A grown or shrunk window back to the size the settings give the field.
    {{Qt::Key_0, Qt::Key_0}, Always, [](KeyCommands& w) { w.ReturnToConfiguredSize(); }},
}};

struct Combination {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    void (*Act)(KeyCommands&);
};

// Tested before the letters; a combination found is the key's only meaning.
const std::array<Combination, 5> Combinations{{
    {Qt::Key_Y, Qt::ControlModifier, [](KeyCommands& w) { w.RedoPressed(); }},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, [](KeyCommands& w) { w.RedoPressed(); }},
    {Qt::Key_C, Qt::ControlModifier, [](KeyCommands& w) { w.CopyBoardNumber(); }},
    {Qt::Key_G, Qt::ControlModifier, [](KeyCommands& w) { w.AskBoardNumber(); }},
    {Qt::Key_Q, Qt::ControlModifier, [](KeyCommands& w) { w.Quit(); }},
}};

} // namespace

void FormKeyDown(KeyCommands& window, int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's flag says where a key lies, not what it means.
    modifiers &= ~Qt::KeypadModifier;
    for (const Combination& combination : Combinations) {
        if (key == combination.Key && modifiers == combination.Modifiers) {
            combination.Act(window);
            return;
        }
    }
    for (const KeyRow& row : KeyTable) {
        if ((key == row.Keys[0] || key == row.Keys[1]) && row.Applies(window)) {
            row.Act(window);
        }
    }
}

} // namespace tessalume

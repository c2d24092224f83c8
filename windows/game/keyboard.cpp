// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/keyboard.h"

#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "ui/speed_button.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <array>

namespace tessalume {

namespace {

constexpr const char* DisguiseTitle = "Microsoft Word - Document 1";

struct KeyRow {
    std::array<int, 2> Keys;
    bool (*Applies)(TfrmGame&);
    void (*Act)(TfrmGame&);
};

bool Always(TfrmGame&) {
    return true;
}

bool AutoDropPausable(TfrmGame& window) {
    const GameSettings* settings = window.CurrentSettings();
    return settings != nullptr && settings->AutoDrop && window.CountDownWindow() != nullptr;
}

// Tested one after the other; S both shows the statistics and pauses an auto-drop game.
const std::array<KeyRow, 19> KeyTable{{
    {{Qt::Key_S, Qt::Key_S}, Always, [](TfrmGame& w) { w.bttInfoClick(); }},
    {{Qt::Key_N, Qt::Key_N}, Always, [](TfrmGame& w) { w.bttStartClick(); }},
    {{Qt::Key_C, Qt::Key_C}, Always, [](TfrmGame& w) { w.bttCfgClick(); }},
    {{Qt::Key_A, Qt::Key_A}, Always, [](TfrmGame& w) { w.bttAboutClick(); }},
    {{Qt::Key_F1, Qt::Key_F1}, Always, [](TfrmGame& w) { w.bttHelpClick(); }},
    {{Qt::Key_Z, Qt::Key_Backspace},
     [](TfrmGame& w) { return w.UndoButton()->isEnabled(); },
     [](TfrmGame& w) { w.bttUndoClick(); }},
    {{Qt::Key_P, Qt::Key_S}, AutoDropPausable, [](TfrmGame& w) { w.Suspend(); }},
    {{Qt::Key_H, Qt::Key_H}, Always, [](TfrmGame& w) { w.ShowHintsWindow(); }},
    {{Qt::Key_T, Qt::Key_T}, Always, [](TfrmGame& w) { w.HintPressed(); }},
    {{Qt::Key_B, Qt::Key_B}, Always, [](TfrmGame& w) { w.ShowAnalysisWindow(); }},
    {{Qt::Key_L, Qt::Key_L}, Always, [](TfrmGame& w) { w.AskForLauncher(); }},
    {{Qt::Key_Escape, Qt::Key_Escape}, Always, BossKey},
    // Play without a mouse: a cursor over the field, and its cell played as a left click.
    {{Qt::Key_Left, Qt::Key_Left}, Always, [](TfrmGame& w) { w.MoveFieldCursor(-1, 0); }},
    {{Qt::Key_Right, Qt::Key_Right}, Always, [](TfrmGame& w) { w.MoveFieldCursor(1, 0); }},
    {{Qt::Key_Up, Qt::Key_Up}, Always, [](TfrmGame& w) { w.MoveFieldCursor(0, -1); }},
    {{Qt::Key_Down, Qt::Key_Down}, Always, [](TfrmGame& w) { w.MoveFieldCursor(0, 1); }},
    {{Qt::Key_Space, Qt::Key_Return}, Always, [](TfrmGame& w) { w.PlayCursorCell(); }},
    {{Qt::Key_Enter, Qt::Key_Enter}, Always, [](TfrmGame& w) { w.PlayCursorCell(); }},
    // A grown or shrunk window back to the size the settings give the field.
    {{Qt::Key_0, Qt::Key_0}, Always, [](TfrmGame& w) { w.ReturnToConfiguredSize(); }},
}};

struct Combination {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    void (*Act)(TfrmGame&);
};

// Tested before the letters; a combination found is the key's only meaning.
const std::array<Combination, 5> Combinations{{
    {Qt::Key_Y, Qt::ControlModifier, [](TfrmGame& w) { w.RedoPressed(); }},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, [](TfrmGame& w) { w.RedoPressed(); }},
    {Qt::Key_C, Qt::ControlModifier, [](TfrmGame& w) { w.CopyBoardNumber(); }},
    {Qt::Key_G, Qt::ControlModifier, [](TfrmGame& w) { w.AskBoardNumber(); }},
    {Qt::Key_Q, Qt::ControlModifier, [](TfrmGame& w) { w.close(); }},
}};

void ShowAs(TfrmGame& window, const QString& title, const QIcon& icon) {
    window.setWindowTitle(title);
    window.setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

bool IsAutoDropGame(TfrmGame& window) {
    const GameSettings* settings = window.CurrentSettings();
    return settings != nullptr && settings->AutoDrop;
}

} // namespace

void FormKeyDown(TfrmGame& window, int key, Qt::KeyboardModifiers modifiers) {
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

void BossKey(TfrmGame& window) {
    // Whatever fails here, the steps before keep their effect and the player hears nothing.
    try {
        QIcon disguise(QPixmap::fromImage(ResourceImage(PictureName::WordIcon)));
        disguise.addPixmap(QPixmap::fromImage(DoubleSizeImage(PictureName::WordIcon)));
        ShowAs(window, QString::fromLatin1(DisguiseTitle), disguise);
        window.SetBossKeyActive();
        window.showMinimized();
        if (AutoDropPausable(window) && !window.Director().GamePaused()) {
            window.Suspend();
        }
    } catch (...) {
    }
}

void OnMinimize(TfrmGame& window) {
    try {
        if (!window.Director().GamePaused() && IsAutoDropGame(window)) {
            window.Suspend();
        }
    } catch (...) {
    }
}

void OnMaximize(TfrmGame& window) {
    if (!window.BossKeyActive()) {
        return;
    }
    try {
        ShowAs(window, QString::fromLatin1(TfrmGame::Caption), window.ProgramIcon());
        if (window.Director().GamePaused()) {
            window.Suspend();
        }
    } catch (...) {
    }
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_hooks.h"

#include "app/desktop_launcher.h"
#include "app/program_entry.h"
#include "windows/about/frm_about.h"
#include "windows/config/frm_cfg.h"
#include "windows/game/frm_game.h"
#include "windows/help/help_viewer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

namespace tessalume {

namespace {

// Routes the game window's signals to the program's other windows and services. The About window
// and the configuration dialog are made on first request and shown again after that. These
// pointers carry them from call to call; a QPointer turns null when its window is destroyed, so
// the next request makes a new one. ConnectProgramWindows has to run before the game window emits
// a request, or that request goes unheard.
QPointer<TfrmAbout> aboutWindow;
QPointer<TfrmCfg> configWindow;

// The game window among the program's windows; the statistics window is not its child.
TfrmGame* GameWindow(QWidget* parent) {
    if (auto* game = qobject_cast<TfrmGame*>(parent->window()))
        return game;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* game = qobject_cast<TfrmGame*>(top))
            return game;
    return nullptr;
}

} // namespace

void ConnectProgramWindows(TfrmGame& game) {
    QObject::connect(&game, &TfrmGame::AboutWanted, &game, &ShowAboutWindow);
    QObject::connect(&game, &TfrmGame::ConfigurationWanted, &game, &ShowConfigWindow);
    QObject::connect(&game, &TfrmGame::HelpWanted, &game, &OpenHelpTopic);
    QObject::connect(&game, &TfrmGame::LauncherWanted, &game, [](QWidget* from, bool asked) {
        CreateDesktopLauncher(from, asked ? LauncherRequest::Asked : LauncherRequest::Automatic);
    });
    // The function is handed over, not a finished icon, so the game window decides when the
    // pictures are decoded.
    game.SetProgramIcon(&ProgramIcon);
}

void ShowAboutWindow(QWidget* parent) {
    if (aboutWindow.isNull()) {
        aboutWindow = new TfrmAbout(parent->window());
    }
    aboutWindow->show();
    // For a window already open behind others show() changes nothing; raising and activating bring
    // it forward.
    aboutWindow->raise();
    aboutWindow->activateWindow();
}

TfrmAbout* AboutWindow() {
    return aboutWindow.data();
}

void ShowConfigWindow(QWidget* parent, bool countModePage) {
    if (configWindow.isNull()) {
        TfrmGame* game = GameWindow(parent);
        if (game == nullptr)
            return;
        configWindow = new TfrmCfg(game->SysComp(), game);
        // Wired once, as the dialog is made; later calls reuse it with its callbacks.
        WireConfigDialog(*configWindow, *game);
    }
    if (countModePage)
        configWindow->ShowCountModePage();
    configWindow->show();
    configWindow->raise();
    configWindow->activateWindow();
}

void WireConfigDialog(TfrmCfg& dialog, TfrmGame& game) {
    // Both callbacks hold the game window by reference, so it must outlive their use by the
    // dialog.
    dialog.OnSaved([&game](const GameSettings& saved) { game.ConfigurationSaved(saved); });
    dialog.OnHintsWanted([&game] { game.ShowHintsWindow(); });
}

TfrmCfg* ConfigWindow() {
    return configWindow.data();
}

void OpenHelpTopic(QWidget* parent, int contextNumber) {
    ShowHelpTopic(parent, HelpFileCandidates(QCoreApplication::applicationDirPath()),
                  contextNumber);
}

} // namespace tessalume

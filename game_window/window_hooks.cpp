/*
 * Passes the game window's requests on to the About window and the help viewer.
 */
#include "game_window/window_hooks.h"

#include "game_window/help_viewer.h"
#include "stats/ui/frm_about.h"

#include <QCoreApplication>
#include <QPointer>

namespace tessalume {

namespace {

// Becomes null by itself when the window is destroyed, for instance together with its parent, so
// the next request builds a new one.
QPointer<TfrmAbout> aboutWindow;

} // namespace

void ShowAboutWindow(QWidget* parent) {
    if (aboutWindow.isNull()) {
        aboutWindow = new TfrmAbout(parent->window());
    }
    aboutWindow->show();
    aboutWindow->raise();
    aboutWindow->activateWindow();
}

TfrmAbout* AboutWindow() {
    return aboutWindow.data();
}

void ShowConfigWindow(QWidget*) {}
void OpenHelpTopic(QWidget* parent, int contextNumber) {
    ShowHelpTopic(parent, HelpFileCandidates(QCoreApplication::applicationDirPath()),
                  contextNumber);
}

} // namespace tessalume

#include "game_window/window_hooks.h"

#include "stats/ui/frm_about.h"

#include <QPointer>

namespace tessalume {

namespace {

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
void OpenHelpTopic(QWidget*, int) {}
void CreateDesktopLauncher() {}
void FormKeyDown(int, Qt::KeyboardModifiers) {}
void OnMinimize() {}
void OnMaximize() {}

} // namespace tessalume

#include "game_window/window_hooks.h"

#include "game_window/help_viewer.h"

#include <QCoreApplication>

namespace tessalume {

void ShowAboutWindow(QWidget*) {}
void ShowConfigWindow(QWidget*) {}
void OpenHelpTopic(QWidget* parent, int contextNumber) {
    ShowHelpTopic(parent, HelpFileCandidates(QCoreApplication::applicationDirPath()),
                  contextNumber);
}
void CreateDesktopLauncher() {}
void FormKeyDown(int, Qt::KeyboardModifiers) {}
void OnMinimize() {}
void OnMaximize() {}

} // namespace tessalume

#include "game_window/window_hooks.h"

namespace tessalume {

void ShowAboutWindow(QWidget*) {}
void ShowConfigWindow(QWidget*) {}
void OpenHelpTopic(QWidget*, int) {}

} // namespace tessalume

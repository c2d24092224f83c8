#include "game_window/window_hooks.h"

void ShowAboutWindow(QWidget*) {}
void ShowConfigWindow(QWidget*) {}
void OpenHelpTopic(QWidget*, int) {}
void CreateDesktopLauncher() {}
void StartCountDown() {}
void StopCountDown() {}
void ResumeCountDown() {}
bool CountDownPresent() {
    return false;
}
bool HintsVisible() {
    return false;
}
void ShowHintsFor(QWidget*, int) {}
void ShowStoneInfo(int) {}
void RampPaint() {}
void DropTheStoneClick(int, int) {}
void FormKeyDown(int, Qt::KeyboardModifiers) {}
void OnMinimize() {}
void OnMaximize() {}

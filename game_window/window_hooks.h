#pragma once

#include <Qt>

class QWidget;

// The places where the game window hands over to windows and services that are not built yet.
// Each does nothing for now; the piece that fills it in replaces its body.

// The About window (created on first use, not modal).
void ShowAboutWindow(QWidget* parent);
// The configuration dialog (created on first use, not modal).
void ShowConfigWindow(QWidget* parent);
// The help viewer at the topic of that context number.
void OpenHelpTopic(QWidget* parent, int contextNumber);
// The desktop launcher that starts this program.
void CreateDesktopLauncher();
// The count-down of an auto-drop game: started at the first paint of the field, stopped at its
// end, resumed when a finished game is re-opened.
void StartCountDown();
void StopCountDown();
void ResumeCountDown();
bool CountDownPresent();
// The hints window that describes a stone and its group.
bool HintsVisible();
void ShowHintsFor(QWidget* parent, int index);
void ShowStoneInfo(int index);
// The stones on the ramp of an auto-drop game and a click on them.
void RampPaint();
void DropTheStoneClick(int x, int y);
// The keyboard, the boss key and the reaction to minimising and restoring.
void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
void OnMinimize();
void OnMaximize();

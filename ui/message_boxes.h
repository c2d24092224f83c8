// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tessalume {

// The game's message boxes and its prompt for a line of text, in the game's language: the
// titles from the string table, the buttons the toolkit's own in its translation for that
// language (see FollowLanguageInToolkit). Only the text asked or told is the caller's.

// A warning with the buttons Yes and No. True only when Yes was pressed; Escape or closing the
// box is No.
bool AskYesNo(QWidget* parent, const QString& text);

// An error with the one button OK.
void ShowError(QWidget* parent, const QString& text);

// A plain message under the program's title, with the one button OK.
void ShowMessage(QWidget* parent, const QString& text);

// An information box with the one button OK.
void ShowInformation(QWidget* parent, const QString& text);

// A line of at most maxLength characters to fill in, offered with the given text, and the
// buttons OK and Cancel. The line as entered, or nothing when the prompt was cancelled.
std::optional<QString> AskForText(QWidget* parent, const QString& title, const QString& label,
                                  const QString& offered, int maxLength);

} // namespace tessalume

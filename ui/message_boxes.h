#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tessalume {

// The game's message boxes and its prompt for a line of text. Titles and buttons are German
// whatever the language, in every window alike; only the text asked or told is the caller's.

// A warning "Warnung" with the buttons "&Ja" and "&Nein". True only when "&Ja" was pressed;
// Escape or closing the box is "&Nein".
bool AskYesNo(QWidget* parent, const QString& text);

// An error "Fehler" with the one button "OK".
void ShowError(QWidget* parent, const QString& text);

// A plain message under the program's title, with the one button "OK".
void ShowMessage(QWidget* parent, const QString& text);

// A line to fill in, offered with the given text, and the buttons "OK" and "Abbrechen". The line
// as entered, or nothing when the prompt was cancelled.
std::optional<QString> AskForText(QWidget* parent, const QString& title, const QString& label,
                                  const QString& offered);

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_boxes.h"

#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/title_bar.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

namespace tessalume {

namespace {

// Builds each dialog on the stack and blocks in exec() until the user answers. The boxes that only
// tell something share ShowBox, differing in icon and title, and drop the result. The yes/no
// question and the text prompt run their own dialogs, since their answers go back to the caller.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, Text(TextId::BoxWarningTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, Text(TextId::BoxErrorTitle), text);
}

void ShowMessage(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::NoIcon, Text(TextId::ProductName), text);
}

void ShowInformation(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Information, Text(TextId::BoxInformationTitle), text);
}

std::optional<QString> AskForText(QWidget* parent, const QString& title, const QString& label,
                                  const QString& offered, int maxLength) {
    QInputDialog prompt(parent);
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setWindowTitle(title);
    prompt.setLabelText(label);
    // The limit is set on the dialog's inner line edit, which also cuts the offered text below if
    // it is longer.
    if (auto* line = prompt.findChild<QLineEdit*>()) {
        line->setMaxLength(maxLength);
    }
    prompt.setTextValue(offered);
    // Sized to its line and label alone, the prompt can be narrower than its own title.
    const QSize fitted = prompt.sizeHint();
    // With a hint 180 wide and a title needing 240, the prompt becomes 240 wide.
    prompt.resize(std::max(fitted.width(), TitleBarWidth(title)), fitted.height());
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // An accepted empty line returns an empty string, distinct from the nullopt of a cancelled
    // prompt.
    return prompt.textValue();
}

} // namespace tessalume

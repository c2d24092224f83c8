/*
 * Builds modal Qt dialogs on the stack, runs each with exec and turns the user's choice into a
 * plain return value. Buttons are added with own captions instead of Qt's standard ones, whose
 * text could follow a translation.
 */
#include "ui/message_boxes.h"

#include "ui/title_bar.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace tessalume {

namespace {

const QString WarningTitle = QStringLiteral("Warnung");
const QString ErrorTitle = QStringLiteral("Fehler");
const QString ProgramTitle = QStringLiteral("Tessalume!");
const QString YesCaption = QStringLiteral("&Ja");
const QString NoCaption = QStringLiteral("&Nein");
const QString OkCaption = QStringLiteral("OK");
const QString CancelCaption = QStringLiteral("Abbrechen");

} // namespace

bool AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, WarningTitle, text, QMessageBox::NoButton, parent);
    const QPushButton* yes = box.addButton(YesCaption, QMessageBox::YesRole);
    // The role matters: with no reject button, Qt lets Escape and closing press the single NoRole
    // button, so the comparison below yields false.
    box.addButton(NoCaption, QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

void ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ErrorTitle, text, QMessageBox::NoButton, parent);
    // As the only button it also answers Escape.
    box.addButton(OkCaption, QMessageBox::AcceptRole);
    box.exec();
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle, text, QMessageBox::NoButton, parent);
    box.addButton(OkCaption, QMessageBox::AcceptRole);
    box.exec();
}

std::optional<QString> AskForText(QWidget* parent, const QString& title, const QString& label,
                                  const QString& offered) {
    QInputDialog prompt(parent);
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setWindowTitle(title);
    prompt.setLabelText(label);
    prompt.setTextValue(offered);
    prompt.setOkButtonText(OkCaption);
    prompt.setCancelButtonText(CancelCaption);
    // Sized to its line and label alone, the prompt can be narrower than its own title.
    const QSize fitted = prompt.sizeHint();
    prompt.resize(std::max(fitted.width(), TitleBarWidth(title)), fitted.height());
    if (prompt.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // An empty line that was accepted comes back as an empty string, distinct from the nullopt of
    // a cancelled prompt.
    return prompt.textValue();
}

} // namespace tessalume

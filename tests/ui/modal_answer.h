// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace tessalume {

// Answers the next modal dialog that opens: notes what it shows, types the given line (if any)
// into an input prompt, and presses the button of the given caption, or Escape for an empty
// caption. A dialog without that button is rejected, so a test fails on what it noted instead of
// waiting for ever.
class ModalAnswer {
public:
    explicit ModalAnswer(QString caption, std::optional<QString> typed = std::nullopt)
        : caption_(std::move(caption)), typed_(std::move(typed)) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Answer(); });
        poll_.start();
    }

    bool Seen = false;
    QString Title;
    // The message of a box, the label of a prompt.
    QString Text;
    // What a prompt offered in its line, and how many characters the line takes.
    QString Offered;
    int MaxLength = 0;
    // The captions of its buttons, sorted.
    QStringList Captions;
    int Icon = QMessageBox::NoIcon;

private:
    void Answer() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll_.stop();
        Seen = true;
        Title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            Text = box->text();
            Icon = box->icon();
        } else if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
            Text = prompt->labelText();
            Offered = prompt->textValue();
            if (const auto* line = prompt->findChild<QLineEdit*>()) {
                MaxLength = line->maxLength();
            }
            if (typed_) {
                prompt->setTextValue(*typed_);
            }
        }
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) {
                continue;
            }
            Captions << button->text();
            if (button->text() == caption_) {
                chosen = button;
            }
        }
        Captions.sort();
        if (caption_.isEmpty()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &escape);
        } else if (chosen != nullptr) {
            chosen->click();
        } else {
            dialog->reject();
        }
    }

    QString caption_;
    std::optional<QString> typed_;
    QTimer poll_;
};

} // namespace tessalume

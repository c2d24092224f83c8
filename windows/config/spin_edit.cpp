// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/config/spin_edit.h"

#include <QLineEdit>
#include <algorithm>

namespace tessalume {

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int TSpinEdit::Settled(const QString& text, int minimum, int maximum) {
    bool number = false;
    const qlonglong typed = text.trimmed().toLongLong(&number);
    if (!number)
        return minimum;
    return static_cast<int>(std::clamp<qlonglong>(typed, minimum, maximum));
}

void TSpinEdit::Settle() {
    setValue(Settled(lineEdit()->text(), minimum(), maximum()));
    // setValue leaves the text alone when the value itself did not change.
    lineEdit()->setText(textFromValue(value()));
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
    const QValidator::State inRange = QSpinBox::validate(input, pos);
    // Anything may be typed; only leaving the edit decides what it comes to.
    return inRange == QValidator::Acceptable ? inRange : QValidator::Intermediate;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    Settle();
    QSpinBox::focusOutEvent(event);
}

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

namespace tessalume {

// A spin edit of the configuration dialog. While the player types, any text stays as typed, even
// a number outside the range; when the edit loses the focus, a number goes to the nearer bound
// and text that is no number becomes the minimum.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    // What the typed text comes to when the edit loses the focus.
    static int Settled(const QString& text, int minimum, int maximum);
    // The typed text settled at once, as leaving the edit would.
    void Settle();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tessalume

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace tessalume {

// One column of the best list: lines of text on the button face, one above the other, without
// frame, caret or focus. Lines are never wrapped.
class TTextColumn : public QWidget {
    Q_OBJECT
public:
    TTextColumn(Qt::Alignment alignment, QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }
    void SetTextColour(const QColor& colour);
    void SetLineHeight(int pixels);
    int LineHeight() const { return lineHeight_; }
    // The widest line in pixels with the column's font.
    int WidestLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
    Qt::Alignment alignment_;
    QColor colour_;
    int lineHeight_ = 14;
};

} // namespace tessalume

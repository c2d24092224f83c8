// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/stats/text_column.h"

#include <QPainter>

namespace tessalume {

// Paints strings one below the other at a fixed row height; the setters store their value and
// request a repaint, and paintEvent works out the layout from whatever is stored then.
TTextColumn::TTextColumn(Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), alignment_(alignment), colour_(palette().color(QPalette::WindowText)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TTextColumn::SetLines(const QStringList& lines) {
    lines_ = lines;
    update();
}

void TTextColumn::SetTextColour(const QColor& colour) {
    colour_ = colour;
    update();
}

// Must not be zero, since TfrmStats::BoardAt divides by this height to turn a mouse position into
// a row.
void TTextColumn::SetLineHeight(int pixels) {
    lineHeight_ = pixels;
    update();
}

int TTextColumn::WidestLine() const {
    int widest = 0;
    for (const QString& line : lines_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return widest;
}

void TTextColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour_);
    const int flags = int(alignment_ | Qt::AlignVCenter) | Qt::TextSingleLine;
    for (int i = 0; i < lines_.size(); ++i) {
        // With a height of 14, row 2 starts at y = 28; BoardAt relies on this same spacing.
        const QRect line(0, i * lineHeight_, width(), lineHeight_);
        const int advance = fontMetrics().horizontalAdvance(lines_[i]);
        if (advance <= width()) {
            painter.drawText(line, flags, lines_[i]);
            continue;
        }
        // A name of wide letters is squeezed to the column rather than cut off.
        painter.save();
        painter.translate(line.topLeft());
        // An advance of 120 in a 90-pixel column gives 0.75, so the 120-wide rectangle below fills
        // exactly 90.
        painter.scale(double(width()) / advance, 1.0);
        painter.drawText(QRect(0, 0, advance, lineHeight_), flags, lines_[i]);
        // Drops the shift and scale, which would otherwise carry over to the next row.
        painter.restore();
    }
}

} // namespace tessalume

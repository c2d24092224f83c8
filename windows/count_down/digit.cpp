// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/count_down/digit.h"

#include "resources/picture_names.h"
#include "resources/resource_lookup.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

namespace tessalume {

namespace {

// Draws a number as a row of picture cells and reports left clicks on it. shown_ holds the text on
// display, padded on the left to MaxDigits, and the digits_ cells show its right end. SetValue,
// SetDigits and SetDisplayOn update this state and request repaints; paintEvent only reads it. The
// value is remembered while the display is off.
constexpr int DarkCell = 10;

QString TextOf(std::int32_t value) {
    // Widened first: the magnitude of the most negative value does not fit 32 bits.
    const std::int64_t magnitude = std::llabs(std::int64_t{value});
    return QString::number(magnitude).rightJustified(TDigit::MaxDigits, u' ');
}

QString BlankText() {
    return QString(TDigit::MaxDigits, u' ');
}

} // namespace

TDigit::TDigit(QWidget* parent) : QWidget(parent), shown_(BlankText()) {
    for (int figure = 0; figure <= DarkCell; ++figure) {
        const char* name =
            figure == DarkCell ? PictureName::DigitDark : PictureName::DigitFigures[figure];
        pictures_[figure] = DensityPicture(ResourceImage(name), DoubleSizeImage(name));
    }
    // Fixed, so that no layout or resize can stretch the cells.
    setFixedSize(digits_ * CellWidth, CellHeight);
}

// Repaints only cells whose character differs: going from 42 to 43 touches just the last one. The
// sign is not shown.
void TDigit::SetValue(std::int32_t value) {
    value_ = value;
    if (!displayOn_)
        return;
    const QString text = TextOf(value);
    for (int cell = 0; cell < digits_; ++cell) {
        // Counts from the right end, so with three cells 42 appears as a dark cell, 4 and 2, and
        // higher figures that do not fit are cut off.
        const int at = MaxDigits - digits_ + cell;
        if (text[at] != shown_[at])
            update(CellRect(cell));
    }
    shown_ = text;
}

// shown_ needs no rebuilding, because it has the full width whatever the number of cells.
void TDigit::SetDigits(int digits) {
    if (digits < 1 || digits > MaxDigits || digits == digits_)
        return;
    digits_ = digits;
    setFixedSize(digits_ * CellWidth, CellHeight);
    update();
}

void TDigit::SetDisplayOn(bool on) {
    if (on == displayOn_)
        return;
    displayOn_ = on;
    // Built from value_, so a value set while the display was off appears now.
    shown_ = on ? TextOf(value_) : BlankText();
    update();
}

QRect TDigit::CellRect(int cell) const {
    return QRect(cell * CellWidth, 0, CellWidth, CellHeight);
}

QChar TDigit::CellChar(int cell) const {
    return shown_[MaxDigits - digits_ + cell];
}

void TDigit::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (int cell = 0; cell < digits_; ++cell) {
        const QRect rect = CellRect(cell);
        if (!event->region().intersects(rect))
            continue;
        const QChar c = CellChar(cell);
        painter.drawPixmap(rect, pictures_[c.isDigit() ? c.digitValue() : DarkCell].For(ratio));
    }
}

void TDigit::mousePressEvent(QMouseEvent* event) {
    // The press belongs to the figures: the window under them must not see half a click.
    event->accept();
}

void TDigit::mouseReleaseEvent(QMouseEvent* event) {
    // Having accepted the press, the widget also gets a release outside its area; such a release
    // does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && click_)
        click_();
}

} // namespace tessalume

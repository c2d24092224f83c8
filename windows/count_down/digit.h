// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/density_picture.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace tessalume {

// A number shown in cells of digit pictures, as on a seven-segment display: the magnitude of
// Value right-aligned in Digits cells, a dark cell for every blank in front of it. A number with
// more figures than cells loses its leftmost figures.
class TDigit : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 14;
    static constexpr int CellHeight = 28;
    static constexpr int MaxDigits = 10;

    // Ten lit cells showing 0.
    explicit TDigit(QWidget* parent = nullptr);

    std::int32_t Value() const { return value_; }
    // While the display is on, redraws only the cells whose character changes.
    void SetValue(std::int32_t value);
    int Digits() const { return digits_; }
    // A count outside 1 to MaxDigits is ignored.
    void SetDigits(int digits);
    bool DisplayOn() const { return displayOn_; }
    // Off, every cell is dark; on, the cells show Value again.
    void SetDisplayOn(bool on);

    // The characters last drawn in the MaxDigits cell positions: the magnitude of the value shown,
    // right-aligned with blanks in front, or all blanks while the display is off. The cells show
    // its rightmost Digits characters.
    QString ShownText() const { return shown_; }

    // A left click released on the figures; none: nobody listens.
    void OnClick(std::function<void()> click) { click_ = std::move(click); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect CellRect(int cell) const;
    // The character of the shown text that the cell shows.
    QChar CellChar(int cell) const;

    std::function<void()> click_;
    std::int32_t value_ = 0;
    int digits_ = MaxDigits;
    bool displayOn_ = true;
    QString shown_;
    // The figures 0 to 9, then the dark cell.
    std::array<DensityPicture, 11> pictures_;
};

} // namespace tessalume

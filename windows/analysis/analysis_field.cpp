// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/analysis/analysis_field.h"

#include <QPainter>
#include <algorithm>

namespace tessalume {

namespace {

// Paints a copy of a board scaled to the widget, then outlines a group of cells on top. Show
// stores the board and the group and asks for a repaint; paintEvent derives the cell side and the
// origin anew each time, so a change of the widget's size needs no stored layout. Stones are drawn
// before the outline, since their fill would cover it.
const QColor Ground(0x40, 0x40, 0x40);
const QColor ActionStoneColour(0xF0, 0xF0, 0xF0);
const QColor RockColour(0x80, 0x80, 0x80);
const QColor Mark(0x10, 0x10, 0x10);

// The lowest byte is red, the next green, the third blue: 0xFF8040 gives red 0x40, green 0x80 and
// blue 0xFF.
QColor ColourOf(ColourValue value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// A bomb a dot, a rocket an arrow where it flies, a rock a gray stone with a dark frame.
void DrawSpecial(QPainter& painter, const QRect& cell, StoneKind kind) {
    painter.fillRect(cell, kind == StoneKind::Rock ? RockColour : ActionStoneColour);
    painter.setPen(Mark);
    painter.setBrush(Mark);
    const QPointF c = QRectF(cell).center();
    // A third of the cell to each side of the middle: in a cell 12 pixels wide the mark reaches 4
    // pixels each way.
    const double r = cell.width() / 3.0;
    switch (kind) {
    case StoneKind::Bomb:
        painter.drawEllipse(c, r, r);
        break;
    case StoneKind::RocketRight:
        // The first point is the tip, the other two the base behind it; the other rockets mirror
        // or turn the same triangle.
        painter.drawPolygon(
            QPolygonF({c + QPointF(r, 0), c + QPointF(-r, -r), c + QPointF(-r, r)}));
        break;
    case StoneKind::RocketLeft:
        painter.drawPolygon(QPolygonF({c + QPointF(-r, 0), c + QPointF(r, -r), c + QPointF(r, r)}));
        break;
    case StoneKind::RocketDown:
        painter.drawPolygon(
            QPolygonF({c + QPointF(0, r), c + QPointF(-r, -r), c + QPointF(r, -r)}));
        break;
    case StoneKind::Rock:
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height. In a cell 12
        // wide the rectangle starts at 1 and is 9 wide, so the frame covers 1 to 10 and leaves one
        // pixel free on both sides.
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
        break;
    case StoneKind::Normal:
        break;
    }
}

} // namespace

AnalysisField::AnalysisField(QWidget* parent) : QWidget(parent) {}

void AnalysisField::Show(const Board& board, std::vector<std::int32_t> outlined) {
    board_ = board;
    outlined_ = std::move(outlined);
    update();
}

int AnalysisField::CellSide() const {
    // A board without columns or rows would divide by zero below; paintEvent takes 0 as nothing to
    // draw.
    if (board_.ColumnCount <= 0 || board_.RowCount <= 0) {
        return 0;
    }
    // The tighter direction decides: 20 columns by 10 rows in 292 x 118 give min(14, 11) = 11, and
    // Origin then returns (36, 4). At least 1, so a tiny widget is not mistaken for an empty
    // board.
    return std::max(1, std::min(width() / board_.ColumnCount, height() / board_.RowCount));
}

QPoint AnalysisField::Origin(int side) const {
    return {(width() - side * board_.ColumnCount) / 2, (height() - side * board_.RowCount) / 2};
}

void AnalysisField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int side = CellSide();
    if (side == 0) {
        return;
    }
    const QPoint origin = Origin(side);
    painter.fillRect(QRect(origin, QSize(side * board_.ColumnCount, side * board_.RowCount)),
                     Ground);
    const auto cellRect = [&](int index) {
        // Columns and rows count from 1, pixels from 0, hence the - 1.
        const CellPos at = board_.CellOfIndex(index);
        return QRect(origin.x() + (at.Column - 1) * side, origin.y() + (at.Row - 1) * side, side,
                     side);
    };
    for (int i = 0; i < board_.TotalStones; ++i) {
        const Stone& stone = board_.Stones[static_cast<std::size_t>(i)];
        if (!stone.Present) {
            continue;
        }
        // The right and bottom pixel lines are left out, so the ground shows as a grid between
        // stones.
        const QRect cell = cellRect(i).adjusted(0, 0, -1, -1);
        if (stone.Kind == StoneKind::Normal) {
            painter.fillRect(cell, ColourOf(stone.Colour));
        } else {
            DrawSpecial(painter, cell, stone.Kind);
        }
    }
    // Each edge of the group towards a cell outside it: the dark line inside, the light one on
    // the edge.
    std::vector<bool> inGroup(static_cast<std::size_t>(board_.TotalStones), false);
    for (const std::int32_t cell : outlined_) {
        // The check keeps an index outside the board from writing past inGroup.
        if (board_.Contains(cell)) {
            inGroup[static_cast<std::size_t>(cell)] = true;
        }
    }
    const auto outside = [&](int neighbour) {
        // A negative neighbour means the field ends there, which counts as an edge of the group.
        return neighbour < 0 || !inGroup[static_cast<std::size_t>(neighbour)];
    };
    for (const std::int32_t cell : outlined_) {
        if (!board_.Contains(cell)) {
            continue;
        }
        const QRect r = cellRect(cell);
        const std::array<std::int32_t, 4> n = board_.Neighbours(cell);
        // Edges and inward steps are in the slot order of Neighbours: above, left, right, below. A
        // change of one order needs the same change in the others.
        const std::array<QRect, 4> edges{
            QRect(r.left(), r.top(), side, 1), QRect(r.left(), r.top(), 1, side),
            QRect(r.right(), r.top(), 1, side), QRect(r.left(), r.bottom(), side, 1)};
        const std::array<QPoint, 4> inward{QPoint(0, 1), QPoint(1, 0), QPoint(-1, 0),
                                           QPoint(0, -1)};
        for (int slot = 0; slot < 4; ++slot) {
            if (!outside(n[static_cast<std::size_t>(slot)])) {
                continue;
            }
            const QRect edge = edges[static_cast<std::size_t>(slot)];
            const QPoint in = inward[static_cast<std::size_t>(slot)];
            // Two dark lines inside the light one: for a top edge at y = 20 they lie at 21 and 22.
            painter.fillRect(edge.translated(in), Qt::black);
            painter.fillRect(edge.translated(in * 2), Qt::black);
            painter.fillRect(edge, Qt::white);
        }
    }
}

} // namespace tessalume

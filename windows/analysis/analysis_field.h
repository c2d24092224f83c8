// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"

#include <QWidget>
#include <cstdint>
#include <vector>

namespace tessalume {

// A copy of the field, drawn as plain coloured stones as large as the widget allows, with the
// group of one move outlined the way the game window's preview outlines it: a light line on
// every edge of the group and a dark one along its inside.
class AnalysisField : public QWidget {
    Q_OBJECT
public:
    explicit AnalysisField(QWidget* parent = nullptr);

    void Show(const Board& board, std::vector<std::int32_t> outlined);
    const Board& Shown() const { return board_; }
    const std::vector<std::int32_t>& Outlined() const { return outlined_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The side of a cell and where the top left cell begins, the field centred in the widget.
    int CellSide() const;
    QPoint Origin(int side) const;

    Board board_;
    std::vector<std::int32_t> outlined_;
};

} // namespace tessalume
